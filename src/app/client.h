#pragma once

#include "frame/app.h"

namespace Vorn {

// Runs the game in a window, and answers the program's exit status.
int RunClient(int argc, const char* const* argv, const BuildSettings& settings, const Action& registerExtras = nullptr);

}  // namespace Vorn
