// Utility mode's batch commands: "/fontconvert" and "/spriteconvert" with their operands.
#pragma once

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

private:
    BatchUtilities() = default;
};
} // namespace lumora
