// The one instance of a state class. States hold no data, so every entity in a state points at the same
// object; it is made on first use and destroyed at exit, like the game's other singletons.
#pragma once

template <typename State> State& SharedInstance()
{
    static State instance;
    return instance;
}
