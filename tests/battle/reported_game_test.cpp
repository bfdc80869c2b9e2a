/*
 * Plays whole matches from one fixed deck and puts their reports to use: first as the recorded
 * opponent of a later match, then as a log that the server's check has to accept. A report is
 * taken from a battle while its world still stands. The first test carries the record over into a
 * second staged match.
 */
#include <gtest/gtest.h>

#include "battle/towers/tower.h"
#include "server/rules/opponents.h"
#include "session/session_mgr.h"
#include "tests/staging/staged_match.h"
#include "tests/staging/steady_player.h"

namespace Vorn {
namespace {

const StagedMatch::Setup STARTING_DECK{.deck = {101, 501, 1001, 1301, 1701}};

// Positive when the player holds more crowns, negative when the opponent does, zero when they are
// level.
int CrownLead(const Battle& battle) {
    return battle.TowerOf(UnitSide::Player)->CurrentCrown() - battle.TowerOf(UnitSide::Opponent)->CurrentCrown();
}

TEST(ReportedGame, BeatsAPlayerWhoDoesNothing) {
    BattleInfo record;
    {
        // The inner scope ends the first match before the second is staged; the record declared
        // outside is all that outlives it.
        StagedMatch match{STARTING_DECK};
        match.ChallengeRecord(0);
        const Battle& battle = match.Enter();
        match.PlayOut();
        record = {.UserDeck = SessionMgr::Instance()->PlayerDeck, .Puzzle = battle.CreateBattleReport().PlayerPuzzle};
    }
    StagedMatch match{STARTING_DECK};
    SessionMgr::Instance()->battleSession.SetCompetitiveBattle(record, false);
    const Battle& battle = match.Enter();
    // The player makes no move here, so the wait ends with the first difference in crowns. If 120
    // seconds bring none, the lead is still 0 and the check below fails.
    for (int second = 0; second < 120 && CrownLead(battle) == 0; ++second) match.world.Run(1);
    EXPECT_LT(CrownLead(battle), 0);
}

// The server serves to others only a log of the shape that a match gives; every match that the game plays gives one.
TEST(ReportedGame, IsOneThatTheServerServesToOthers) {
    struct Played {
        const char* kind;
        size_t record;
        bool blitz;
        bool moves;
    };
    const Played matches[] = {{"a tower fallen early", 0, false, true},
                              {"regular time", 9, false, true},
                              {"overtime", 8, false, true},
                              {"blitz", 9, true, true},
                              {"blitz with overtime", 8, true, true},
                              {"no block cleared", 0, false, false}};
    for (const auto& [kind, record, blitz, moves] : matches) {
        SCOPED_TRACE(kind);
        StagedMatch match{STARTING_DECK};
        match.ChallengeRecord(record);
        auto& session = SessionMgr::Instance()->battleSession;
        // The record that was just chosen is set again with the blitz flag of this case.
        session.SetCompetitiveBattle(session.battleInfo, blitz);
        Battle& battle = match.Enter();
        // Without this call no block is cleared, and the loop below lets the match run out by
        // itself, one second at a time, up to the longest length a match may have.
        if (moves) match.PlayOut();
        while (!battle.IsBattleFinished() && match.world.Time() < SteadyPlayer::LONGEST_MATCH) match.world.Run(1);
        const BattleReportInfo report = battle.CreateBattleReport();
        EXPECT_TRUE(Server::IsMatchLog(*match.tables->ConstantsData, *report.PlayerPuzzle, blitz))
            << battle.TotalTime();
    }
}

}  // namespace
}  // namespace Vorn
