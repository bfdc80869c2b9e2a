#pragma once

namespace Vorn {

// "DevFight", "DevUnit", "DevTower" and "DevTreasure".
void RegisterViewerScenes();

}  // namespace Vorn
