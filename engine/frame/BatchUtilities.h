// Utility mode's batch commands: "/fontconvert" and "/spriteconvert" with their operands.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumora
{
class ApplicationParameters;

class BatchUtilities
{
public:
    static BatchUtilities& Get();
    virtual ~BatchUtilities() = default;

    // Runs the commands in argument order; the first failure stops the rest. True when every command
    // succeeded, also when there was none.
    bool Run(const ApplicationParameters& parameters);

    // A command of the game's own: "name" followed by operandCount operands, run in argument order with
    // the others. run gets the operands and answers whether it succeeded (and says why not in the log).
    using Command = std::function<bool(const std::vector<std::string>& operands)>;
    void AddCommand(const std::string& name, int operandCount, Command run);

private:
    BatchUtilities() = default;
    struct GameCommand
    {
        std::string name;
        int operandCount;
        Command run;
    };
    std::vector<GameCommand> commands;
};
} // namespace lumora
