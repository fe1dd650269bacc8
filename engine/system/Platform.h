// The operating-system layer: everything the engine asks of Linux goes through these functions.
#pragma once

#include <string>

namespace lumora
{
namespace platform
{
// $XDG_DATA_HOME, or ~/.local/share when that is unset or empty; empty when neither can be found.
std::string GetUserDataBase();
} // namespace platform
} // namespace lumora
