// The operating-system layer: everything the engine asks of Linux goes through these functions.
#pragma once

#include <string>

namespace lumora
{
namespace platform
{
// $XDG_DATA_HOME, or ~/.local/share when that is unset or empty; empty when neither can be found.
std::string GetUserDataBase();
// Creates one folder; an existing folder is success.
bool CreateDirectory(const std::string& path);
// Creates a folder and any missing parents.
bool CreateDirectories(const std::string& path);
// The running executable's full path from /proc/self/exe; empty when unknown.
std::string GetExecutablePath();

// Writes title and text to standard error, then, when an X display answers, shows them in a small modal
// window with an OK button and returns once it is dismissed (OK, Enter, Escape or closing the window).
// With QUORVANE_NO_MODAL set to anything but "0" or empty, or without a display, it only prints, so
// nothing ever waits for a click nobody can give.
void ShowErrorBox(const std::string& title, const std::string& text);

// True when an X display answers on $DISPLAY; the window library aborts the process when it cannot open one.
// Once it has answered, one idle connection is kept open so the server does not reset before the window
// opens.
bool IsDisplayAvailable();

// When the X server goes away the process ends with status 1 (the window library cannot go on); handler
// runs first, to leave a last word in the log. False when the X library cannot be reached.
bool SetDisplayLostHandler(void (*handler)());

// Hands the address to xdg-open (no shell involved). False when it could not be started or reported failure.
bool OpenUrl(const std::string& url);

// One line in the shape "type=Linux <machine>;;version=<major>.<minor>;;build=<kernel version string>;;
// servicepack=<patch>.0", from uname(): version holds the kernel release's first two numbers, servicepack
// its third.
std::string GetOperatingSystemInfo();

// Today's date in the local time zone as "YYYY-MM-DD"; empty when the clock cannot be read.
std::string GetLocalDate();

// The terminal is the utility mode's console: make standard output unbuffered and keep the C++ streams in
// step with stdio, so console text and log text arrive in order.
void PrepareConsole();
// True when standard input is a terminal, i.e. somebody can press a key.
bool IsInputTerminal();
// Waits for one key press on the terminal (raw mode, no echo). Returns at once with false when standard
// input is not a terminal (a pipe, /dev/null, CI), so it never blocks unattended.
bool WaitForKey();
} // namespace platform
} // namespace lumora
