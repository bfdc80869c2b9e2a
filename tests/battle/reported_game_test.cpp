#include <gtest/gtest.h>

#include "battle/towers/tower.h"
#include "session/session_mgr.h"
#include "tests/staging/staged_match.h"

namespace Vorn {
namespace {

const StagedMatch::Setup STARTING_DECK{.deck = {101, 501, 1001, 1301, 1701}};

int CrownLead(const Battle& battle) {
    return battle.TowerOf(UnitSide::Player)->CurrentCrown() - battle.TowerOf(UnitSide::Opponent)->CurrentCrown();
}

TEST(ReportedGame, BeatsAPlayerWhoDoesNothing) {
    BattleInfo record;
    {
        StagedMatch match{STARTING_DECK};
        match.ChallengeRecord(0);
        const Battle& battle = match.Enter();
        match.PlayOut();
        record = {.UserDeck = SessionMgr::Instance()->PlayerDeck, .Puzzle = battle.CreateBattleReport().PlayerPuzzle};
    }
    StagedMatch match{STARTING_DECK};
    SessionMgr::Instance()->battleSession.SetCompetitiveBattle(record, false);
    const Battle& battle = match.Enter();
    for (int second = 0; second < 120 && CrownLead(battle) == 0; ++second) match.world.Run(1);
    EXPECT_LT(CrownLead(battle), 0);
}

}  // namespace
}  // namespace Vorn
