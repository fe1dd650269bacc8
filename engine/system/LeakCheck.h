// Runs the leak checker of sanitizer builds at the end of main instead of after the process's teardown.
#pragma once

namespace lumora
{
// In builds with LeakSanitizer: checks for leaks now and ends the process with an error when there are
// any; the usual check at exit is then skipped. Elsewhere it does nothing.
//
// Called at the end of main, while every library the program loaded is still in place: at exit the
// OpenGL driver is unloaded before the checker runs, and memory only the driver still pointed to would
// then be reported as a leak of an unknown module, which no suppression can name.
void CheckForLeaksNow();
} // namespace lumora
