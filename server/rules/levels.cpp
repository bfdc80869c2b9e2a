/*
 * Keeps level, experience, trophies and league consistent with the tables. CurrentExp counts from
 * the start of the current level, not from the beginning of the game.
 */
#include "server/rules/levels.h"

#include "server/rules/wallet.h"

namespace Vorn::Server {

void AddExp(Player& player, int amount) {
    UserInfo& user = player.User();
    user.CurrentExp += amount;
    // One amount may bring several levels. If level 1 needs 100, a player there with 120 reaches
    // level 2 and keeps 20.
    while (true) {
        int needed = Need(player.tables.UserLevelData, &UserLevelData::Level, user.Level).ReqExp;
        const UserLevelData* next = Find(player.tables.UserLevelData, &UserLevelData::Level, user.Level + 1);
        // At the last level experience stops at the amount needed.
        if (!next) user.CurrentExp = std::min(user.CurrentExp, needed);
        if (!next || user.CurrentExp < needed) return;
        user.CurrentExp -= needed;
        user.Level = next->Level;
        player.Announce(DisplayInfo::DisplayType::LevelUp, Grant(player, next->Rewards));
    }
}

void SetTrophies(Player& player, int trophies) {
    UserInfo& user = player.User();
    int before = user.LeagueId;
    user.TrophyPoint = std::max(0, trophies);
    user.LeagueId = player.tables.LeagueData.front()->Id;
    for (const auto& league : player.tables.LeagueData) {
        // The last match wins, so the leagues must be listed by rising minimum.
        if (user.TrophyPoint >= league->LeaguePointMin) user.LeagueId = league->Id;
    }
    // A league of 0 means none was set yet, which is no promotion.
    if (before != 0 && user.LeagueId > before) player.Announce(DisplayInfo::DisplayType::Promotion);
    user.TrophyRecord = std::max(user.TrophyRecord, user.TrophyPoint);
    user.LeagueRecord = std::max(user.LeagueRecord, user.LeagueId);
}

void SetLevel(Player& player, int level) {
    player.User().Level = std::clamp(level, 1, player.tables.UserLevelData.back()->Level);
    player.User().CurrentExp = 0;
}

}  // namespace Vorn::Server
