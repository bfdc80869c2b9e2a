/*
 * Provides the battle's services, then registers the functions that build its two scenes, followed
 * by its maps and templates.
 */
#include "battle/look/battle_layouts.h"

#include "battle/scenes/arena.h"

namespace Vorn {

void RegisterBattle() {
    ProvideBattleServices();
    World::Get<Scenes>().Register("Loading", BuildLoadingScene);
    World::Get<Scenes>().Register("Arena", BuildArenaScene);
    RegisterMaps();
    RegisterFighterTemplates();
    RegisterAmmoTemplates();
}

}  // namespace Vorn
