/*
 * Ranks accounts by trophies in numbered weekly seasons. EnterStandings files a profile under the
 * account's current season, Ranks merges those profiles with the shipped opponents, and
 * SettleSeason closes the season the account last played before moving it to the present one.
 * Nothing runs when a week ends; closing waits until the account is settled again.
 */
#include "server/rules/seasons.h"

#include "server/rules/deck.h"
#include "server/rules/levels.h"
#include "server/rules/mail.h"

namespace Vorn::Server {
namespace {

using Ranking = SeasonRewardData::SeasonRewardType;

constexpr double SEASON_SECONDS = 7 * 24 * 60 * 60;
constexpr int REWARD_GROUP = 1;
constexpr size_t RANKS_SHOWN = 100;

// The shipped opponents take part, so that there is somebody to overtake.
List<Ref<RankInfo>> Ranks(const Player& player, int season, std::optional<int> region = {}) {
    List<Ref<UserDetailInfo>> entrants = player.store.Standings(season);
    for (const auto& row : player.tables.Opponents) entrants.push_back(UserDetailInfo{row->UserInfo, row->UserDeck});
    // The sort is stable and the shipped opponents were added last, so on equal trophies a stored
    // account ranks ahead of them.
    std::ranges::stable_sort(entrants, std::greater(),
                             [](const auto& each) { return each->CachedUserInfo->TrophyPoint; });
    List<Ref<RankInfo>> ranks = EMPTY_LIST;
    for (const auto& entrant : entrants) {
        const UserInfo& user = *entrant->CachedUserInfo;
        if (region && user.RegionId != *region) continue;
        // Places count only the entrants let through, so a region's ranks start at 1 without gaps.
        // Equal trophies still get separate places: 500, 500 and 400 become 1, 2 and 3.
        ranks.push_back(RankInfo{static_cast<int>(ranks.size()) + 1, entrant, user.TrophyPoint, user.LeagueId});
    }
    return ranks;
}

Ref<RankInfo> OwnRank(const Player& player, const List<Ref<RankInfo>>& ranks) {
    for (const auto& rank : ranks) {
        if (rank->UserDetailInfo->CachedUserInfo->Uid == player.Uid()) return rank;
    }
    return nullptr;
}

void MailRankReward(Player& player, Ranking ranking, const std::string& subject, const Ref<RankInfo>& own) {
    // A row's Rank is the last place it rewards, and the narrowest row that still covers the
    // player's place wins. With rows for 1, 10 and 100, place 7 gets the reward of row 10.
    auto bands = Where(player.tables.SeasonRewardData, [&](const SeasonRewardData& row) {
        return row.Type == ranking && row.Group == REWARD_GROUP && row.Rank >= own->Rank;
    });
    if (!own || bands.empty()) return;
    SendMail(player, subject, std::ranges::min(bands, {}, &SeasonRewardData::Rank)->Rewards, std::to_string(own->Rank));
}

void CloseSeason(Player& player) {
    UserInfo& user = player.User();
    Ref<RankInfo> own = OwnRank(player, Ranks(player, user.CurrentSeason));
    MailRankReward(player, Ranking::Global, "season", own);
    MailRankReward(player, Ranking::Local, "region", OwnRank(player, Ranks(player, user.CurrentSeason, user.RegionId)));
    user.PrevRank = own->Rank;
    user.PrevRankTrophy = own->Score;
    user.CurrentWin = 0;
    // Trophies are only ever lowered: a reset of 4000 takes 4600 to 4000 and leaves 3500 as it is.
    if (int reset = player.League().InitTrophy; reset > 0) SetTrophies(player, std::min(reset, user.TrophyPoint));
}

}  // namespace

void SettleSeason(Player& player) {
    // Whole weeks since the Unix epoch, with the grace second added, so season 10 begins at
    // 6047999 rather than 6048000.
    int season = static_cast<int>((player.now + Player::GRACE_SECONDS) / SEASON_SECONDS);
    UserInfo& user = player.User();
    // A clock that is set back must not end the same season twice.
    if (player.state.SeasonDescInfo && season <= user.CurrentSeason) return;
    // This must come before CurrentSeason changes, since it reads the standings of the season that
    // ended. After an absence of several weeks only the last season played is closed.
    if (player.state.SeasonDescInfo) CloseSeason(player);
    user.CurrentSeason = season;
    player.state.SeasonDescInfo = SeasonDescInfo{.Seq = season,
                                                 .LeftTime = (season + 1) * SEASON_SECONDS,
                                                 .GlobalRewardGroupId = REWARD_GROUP,
                                                 .LocalRewardGroupId = REWARD_GROUP};
}

void EnterStandings(Player& player) {
    if (player.User().TrophyRecord > 0) player.store.SetStanding(player.User().CurrentSeason, ProfileOf(player));
}

RankRes Answer(Player& player, const RankReq& request) {
    int season = player.User().CurrentSeason - (request.Type == RankReq::RankType::Previous ? 1 : 0);
    List<Ref<RankInfo>> ranks = Ranks(player, season);
    // Looked up before the list is cut, so a player in place 250 still learns their rank.
    Ref<RankInfo> own = OwnRank(player, ranks);
    ranks.resize(std::min(ranks.size(), RANKS_SHOWN));
    return {ranks, own};
}

}  // namespace Vorn::Server
