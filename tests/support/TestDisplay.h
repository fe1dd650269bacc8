// Gives display tests an X server: the one in DISPLAY when it answers, else a private Xvfb.
#pragma once

namespace lumora_test
{
// Returns true when an X display is usable; starts Xvfb (once per process) when none is.
// The server is stopped when the process exits. The software renderer is kept to the calling thread,
// so that the leak checker can stop the process to scan it.
bool EnsureDisplay();
} // namespace lumora_test
