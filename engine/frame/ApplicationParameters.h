// The command line as received by main; switches match whole arguments in any letter case.
#pragma once

namespace lumora
{
class ApplicationParameters
{
public:
    // argv is kept, not copied: it lives for the whole process.
    ApplicationParameters(int argc, char** argv);
    virtual ~ApplicationParameters() = default;

    // True when any argument after the program name equals name, ignoring case.
    bool Has(const char* name) const;
    // True when the argument is one of the program's switches ("/window", "/fontconvert", ...), ignoring
    // case. Anything else that starts with '/' is an absolute path.
    static bool IsKnownSwitch(const char* argument);
    bool HasHelp() const { return Has("/help"); }
    bool HasPause() const { return Has("/pause"); }
    bool HasNoSound() const { return Has("/nosound"); }
    bool HasWindow() const { return Has("/window"); }
    bool Has720() const { return Has("/720"); }

    // The argument after the first name (a file for "/replay"); null when name is absent, last, or followed
    // by another switch.
    const char* GetOperand(const char* name) const;

    int GetCount() const { return argc; }
    // Null outside 0..count-1.
    const char* GetArgument(int index) const;

    // Both write to the event log's stream.
    void PrintHelp() const;
    void PrintParameters() const;

private:
    int argc;
    char** argv;
};
} // namespace lumora
