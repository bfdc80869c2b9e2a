#include "battle/look/battle_layouts.h"

namespace Vorn {

void RegisterBattle() {
    World::Get<Scenes>().Register("Loading", BuildLoadingScene);
    World::Get<Scenes>().Register("Arena", BuildArenaScene);
    RegisterMaps();
    RegisterFighterTemplates();
    RegisterAmmoTemplates();
}

}  // namespace Vorn
