/*
 * Gathers the static tables in one record, so that GameDataRes and DevRefreshRes can each carry
 * them as a single member.
 */
#pragma once

#include "protocol/tables/constants.h"
#include "protocol/tables/progress.h"
#include "protocol/tables/shops.h"
#include "protocol/tables/skills.h"
#include "protocol/tables/stages.h"
#include "protocol/tables/towers.h"
#include "protocol/tables/units.h"

namespace Vorn {
// Being inline, the namespace lets a type be named both as Vorn::GameData and as
// Protocols::GameData.
inline namespace Protocols {

// All static tables.
struct GameData {
    // The only table that is one record instead of a list of rows. The member hides the type of
    // the same name inside the struct, so the type has to be qualified.
    Ref<Protocols::ConstantsData> ConstantsData;
    List<Ref<Protocols::AdventureData>> AdventureData;
    List<Ref<Protocols::CashData>> CashData;
    List<Ref<Protocols::UserLevelData>> UserLevelData;
    List<Ref<Protocols::BoosterData>> BoosterData;
    List<Ref<Protocols::ChallengeData>> ChallengeData;
    List<Ref<Protocols::LeagueData>> LeagueData;
    List<Ref<Protocols::MoneyData>> MoneyData;
    List<Ref<Protocols::QuestData>> QuestData;
    List<Ref<Protocols::RegionData>> RegionData;
    List<Ref<Protocols::RewardData>> RewardData;
    List<Ref<Protocols::SkillData>> SkillData;
    List<Ref<Protocols::StageData>> StageData;
    List<Ref<Protocols::UnitData>> UnitData;
    List<Ref<Protocols::TowerData>> TowerData;
    List<Ref<Protocols::TowerAttribData>> TowerAttribData;
    List<Ref<Protocols::TreasureData>> TreasureData;
    List<Ref<Protocols::TreasureSlotData>> TreasureSlotData;
    List<Ref<Protocols::ShopSlotData>> ShopSlotData;
    List<Ref<Protocols::SeasonRewardData>> SeasonRewardData;
    List<Ref<Protocols::KeyChanceData>> KeyChanceData;
    List<Ref<Protocols::MissionData>> MissionData;
    List<Ref<Protocols::ChallengeMatchData>> ChallengeMatchData;
    // Needs no qualifier, as the row type and the member have different names. It stays last
    // because declaration order is wire order.
    List<Ref<UnitPrice>> UnitPriceData;
};

}  // namespace Protocols
}  // namespace Vorn
