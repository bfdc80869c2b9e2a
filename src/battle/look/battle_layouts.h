#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// Registers the scenes "Loading" and "Arena", the maps, and every template that a match spawns.
void RegisterBattle();

void BuildLoadingScene(Layout scene);
void BuildArenaScene(Layout scene);
void RegisterMaps();
void RegisterFighterTemplates();
void RegisterAmmoTemplates();

}  // namespace Vorn
