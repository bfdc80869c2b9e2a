/*
 * Carries out developer requests by changing levels, chests and missions directly. Unit levels are
 * moved along the chain of table rows, while player levels and chests go through the same
 * functions as the normal rules. A request names one kind of change for units, but may combine
 * level, crown and rainbow steps for the player.
 */
#include "server/rules/developer.h"

#include "server/rules/collecting_chests.h"
#include "server/rules/levels.h"
#include "server/rules/quests.h"
#include "server/rules/units.h"

namespace Vorn::Server {
namespace {

using Change = DevUnitReq::ChangeType;

// MoveLevel stops at the end of a chain, so this only has to exceed the number of levels in it.
constexpr int ALL_THE_WAY = 1000;

// Each level of a unit is a row of its own, so moving a level replaces the unit's id. Negative
// steps follow the links backwards.
void MoveLevel(const Tables& tables, UnitInfo& unit, int steps) {
    auto link = steps > 0 ? &UnitData::NextId : &UnitData::PreviousId;
    for (int step = 0; step < std::abs(steps); ++step) {
        int id = ById(tables.UnitData, unit.UnitId).*link;
        // An id of zero or less ends the chain, and the unit keeps the last level it reached.
        if (id <= 0) return;
        unit.UnitId = id;
    }
}

int Step(DevUserReq::ModType change) {
    if (change == DevUserReq::ModType::Up) return 1;
    return change == DevUserReq::ModType::Down ? -1 : 0;
}

void Nudge(Player& player, ChestInfo& chest, int step) {
    if (step == 0) return;
    // The remaining time is cleared and settled first, so that the chest is past its rest when the
    // step is collected.
    chest.UnLockLeft = 0;
    SettleCollectingChests(player);
    Collect(player, chest, step);
}

}  // namespace

DevRefreshRes Answer(Player& player, const DevRefreshReq&) {
    return {GameData(player.tables)};
}

DevUnitRes Answer(Player& player, const DevUnitReq& request) {
    auto moveOne = [&](int steps) { MoveLevel(player.tables, Owned(player.state.UnitInfo, request.Seq), steps); };
    auto moveAll = [&](int steps) {
        for (const auto& unit : player.state.UnitInfo) MoveLevel(player.tables, *unit, steps);
    };
    switch (request.Type) {
        case Change::Upgrade: moveOne(1); break;
        case Change::Downgrade: moveOne(-1); break;
        case Change::MaxLevel: moveOne(ALL_THE_WAY); break;
        case Change::InitLevel: moveOne(-ALL_THE_WAY); break;
        case Change::MaxLevelAll: moveAll(ALL_THE_WAY); break;
        case Change::InitialLevelAll: moveAll(-ALL_THE_WAY); break;
        case Change::GetAll:
            for (const auto& row : player.tables.UnitData) AddCards(player, row->Group, 0);
            break;
        default: throw Refusal("NOT_FOUND");
    }
    return {};
}

DevUserRes Answer(Player& player, const DevUserReq& request) {
    // A step of zero has to skip SetLevel, which would reset the experience even at an unchanged
    // level.
    if (int step = Step(request.Level)) SetLevel(player, player.User().Level + step);
    Nudge(player, *player.state.CrownInfo, Step(request.Crown));
    Nudge(player, *player.state.RainbowInfo, Step(request.Rainbow));
    return {};
}

DevMissionRes Answer(Player& player, const DevMissionReq&) {
    CompleteMission(player);
    return {};
}

}  // namespace Vorn::Server
