#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// The model that shows a map in small: "Prop/arena_meadow" for "MapMeadow".
std::string DioramaOf(std::string_view map);

void BuildAdventureButton(Layout slot);
void BuildAdventureWindows(Layout ui);

}  // namespace Vorn
