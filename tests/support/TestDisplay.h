// Gives display tests an X server: the one in DISPLAY when it answers, else a private Xvfb.
#pragma once

namespace lumora_test
{
// Returns true when an X display is usable; starts Xvfb (once per process) when none is.
// The server is stopped when the process exits. In sanitizer builds the process is checked for leaks
// on the first call, and not at its end.
bool EnsureDisplay();
} // namespace lumora_test
