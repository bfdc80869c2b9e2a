#pragma once

#include "frame/app.h"

namespace Vorn {

// Registers every scene and template, creates the managers and asks for the first scene. The world and its device
// exist. `registerExtras` adds what only some builds have, such as the developer tools.
void StartGame(const BuildSettings& settings, const Action& registerExtras = nullptr);

}  // namespace Vorn
