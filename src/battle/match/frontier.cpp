/*
 * Each call picks the player's living unit with the greatest x, or the tower when none is ahead of
 * it, then moves the marker part of the way there.
 */
#include "battle/match/frontier.h"

#include "battle/towers/tower.h"
#include "battle/units/unit.h"

namespace Vorn {

void Frontier::Follow(const Battlefield& field, float dt) {
    if (centered) return GetObject().SetPosition(Vec3{0});
    ChooseTarget(field, dt);
    if (const IBattleObject* followed = target.Get())
        GetObject().SetPosition(glm::mix(GetObject().Position(), followed->Position(), Clamp01(followSpeed * dt)));
}

void Frontier::ChooseTarget(const Battlefield& field, float dt) {
    Tower* tower = field.TowerOf(UnitSide::Player);
    if (!tower) return;
    IBattleObject* leader = tower;
    for (Unit* unit : field.Units(UnitSide::Player)) {
        if (!unit->IsDead() && unit->Position().x > leader->Position().x) leader = unit;
    }
    // A unit in the lead is taken at once. The tower must lead until the summed dt exceeds two
    // seconds, and the old target stays meanwhile.
    if (leader != tower || delay > FRONTIER_DELAY) {
        target = leader;
        delay = 0;
    } else {
        delay += dt;
    }
}

}  // namespace Vorn
