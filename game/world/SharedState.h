// The one instance of a state class. States hold no data, so every entity in a state points at the same
// object; it is made on first use and destroyed at exit, like the game's other singletons.
#pragma once

// A state class derives from SharedState<itself, its base> to get its Instance(); the class keeps its own
// name.
template <class State, class Base> class SharedState : public Base
{
public:
    static State& Instance()
    {
        static State instance;
        return instance;
    }
};
