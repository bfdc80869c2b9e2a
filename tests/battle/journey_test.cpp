/*
 * Plays whole matches through the client and a server of its own: login, lobby, loading, arena and
 * back. The scripts given to Play drive the screens and let time pass, while the methods here send
 * the requests that start a match and wait for its stages. A match starts with a request, whose
 * response fills the battle session before the loading scene is opened. Then AwaitFight gives the
 * battle and AwaitResult its outcome.
 */
#include <gtest/gtest.h>

#include "battle/match/battle.h"
#include "battle/match/battle_pools.h"
#include "frame/gui_mgr.h"
#include "frame/scene_mgr.h"
#include "session/session_mgr.h"
#include "tests/battle/wound.h"
#include "tests/drive/commands.h"

namespace Vorn {
namespace {

// The whole game against its own server, from the lobby through a match and back.
struct Journey : testing::Test {
    // Each test starts in the lobby, logged in and with a second gone by. The driver is a member
    // and so is ready before this runs.
    Journey() { Play("server account trained\nlogin\nwait scene Lobby\nrun 1"); }

    void Play(const std::string& script) { Drive::Play(driver, script); }

    static void Load() { SceneMgr::Instance()->ChangeScene("Loading"); }

    void SearchOpponent() {
        SessionMgr& session = *SessionMgr::Instance();
        // The response comes after this call has returned. The lambda refers to the session
        // manager itself and not to a local, so it is still valid then.
        session.SendReq(&session, BattleSearchReq{}, [&session](const BattleSearchRes& res) {
            // The type and the opponent have to be set before Load, since the battle is built from
            // the session.
            session.battleSession.SetBattleType(BattleType::Competition, false);
            session.battleSession.SetCompetitiveBattle(res.Enemy, false);
            Load();
        });
        // Unlike the two starters below, this one returns only once the loading scene is there, so
        // a test can break off during loading.
        Play("wait scene Loading");
    }

    void StartStage(int id) {
        SessionMgr& session = *SessionMgr::Instance();
        // The id is captured by value, because the parameter is gone by the time the response
        // arrives.
        session.SendReq(&session, AdventureStartReq{id}, [&session, id] {
            session.battleSession.SetBattleType(BattleType::Stage, false);
            session.battleSession.SetStageBattle(DataMgr::Instance()->GetStageData(id));
            Load();
        });
    }

    void StartChallenge() {
        SessionMgr& session = *SessionMgr::Instance();
        // Takes the challenge that is current at the time of the call, so the lobby must have
        // received it before.
        const ChallengeStartReq request{session.GetChallengeInfo()->Seq};
        session.SendReq(&session, request, [&session](const ChallengeStartRes& res) {
            session.battleSession.SetBattleType(BattleType::Challenge, false);
            session.battleSession.SetCompetitiveBattle(res.Enemy, true);
            Load();
        });
    }

    Battle& AwaitFight() {
        Play("wait scene Arena\nrun 4");
        // Throws if there is no battle, instead of handing out a bad reference. The reference
        // holds only until the arena is left.
        return *World::Get<Scenes>().FindAll<Battle>().at(0);
    }

    BattleResult AwaitResult(const Battle& battle) {
        // The result is null until the match has been decided.
        driver.WaitUntil("the result", [&] { return battle.BattleResultInfo() != nullptr; });
        return battle.BattleResultInfo()->BattleResult;
    }

    Drive::Driver driver{{.seed = 1}};
};

TEST_F(Journey, TheServerAcceptsEachWayThatAStageOrARecordedMatchCanEnd) {
    struct Ending {
        UnitSide wounded;
        float share;
        BattleResult result;
        bool overtime;
    };
    Play("server set Level 5");
    for (const bool stage : {true, false}) {
        // The player's side loses when it alone is hurt and the time runs out. With nobody hurt
        // the match goes into overtime and ends in a draw. A share of 2 is more than the whole
        // health, so the opponent falls and the player wins without overtime.
        for (const Ending& ending : {Ending{UnitSide::Player, 0.4f, BattleResult::Lose, false},
                                     Ending{UnitSide::Player, 0, BattleResult::Draw, true},
                                     Ending{UnitSide::Opponent, 2, BattleResult::Win, false}}) {
            stage ? StartStage(101) : SearchOpponent();
            Battle& battle = AwaitFight();
            // Checked in each of the six rounds, so a map left over from the round before would
            // show.
            EXPECT_EQ(World::Get<Scenes>().LoadedCount(), 2u) << "the arena and one map";
            Wound(battle, ending.wounded, ending.share);
            // Shortens the normal time and the overtime, so that neither has to be played out.
            battle.SetBattleTime(1);
            battle.SetBattleExtTime(1);
            EXPECT_EQ(AwaitResult(battle), ending.result);
            EXPECT_EQ(battle.IsExtended(), ending.overtime);

            battle.ShowBattleResult();
            // The popup is what a refused report brings up, as the test with the stale match
            // shows, so its absence means that the server accepted this one.
            Play("run 0.5\nexpect scene Arena\nexpect gone UI/OkPopup");
            battle.GoToLobby();
            Play("wait scene Lobby\nrun 0.5");
        }
    }
}

TEST_F(Journey, AChallengeIsReportedAsOneAndOnlyAWinCompletesItsStep) {
    using Status = ChallengeInfo::ChallengeStatus;
    Play("server set Level 5");
    // The loss comes first, because it leaves the challenge open and the same one can be started
    // again for the win.
    for (const bool wins : {false, true}) {
        StartChallenge();
        Battle& battle = AwaitFight();
        Wound(battle, wins ? UnitSide::Opponent : UnitSide::Player, 2);
        EXPECT_EQ(AwaitResult(battle), wins ? BattleResult::Win : BattleResult::Lose);
        EXPECT_EQ(SessionMgr::Instance()->GetChallengeInfo()->Status, wins ? Status::Completed : Status::Processing);
        EXPECT_EQ(battle.UnitReward(), nullptr);
        Play("wait screen BattleResultWindow\nrun 1\ntap exitButton\nwait scene Lobby\nrun 1");
    }
}

TEST_F(Journey, ARefusedReportLeadsBackToTheLobby) {
    SearchOpponent();
    // Changed after the server has named the match but before the report is sent, so the report
    // carries a name that the server does not know.
    SessionMgr::Instance()->battleSession.battleInfo->BattleGuid = "stale";
    AwaitFight().TimeOver();
    Play("wait screen UI/OkPopup\ntap okButton\nwait scene Lobby");
}

TEST_F(Journey, ALostConnectionAtAnyMomentLeavesThePoolsFitForTheNextMatch) {
    const auto crowd = [](Battle& battle) {
        for (const int id : {201, 301, 601, 1001}) {
            // The remainder keeps the slot between 0 and 4. For these four ids it is 1 each time.
            battle.SpawnPlayerUnit(id % 5, DataMgr::Instance()->GetUnitData(id));
            battle.SpawnEnemyUnit(id % 5, DataMgr::Instance()->GetUnitData(id));
        }
    };
    // The moments follow the course of a match: on reaching the loading scene, further into it,
    // early in the arena, in a crowded fight, and just after the blow that decides the match.
    const std::vector<Action> moments{
        [] {},
        [&] { Play("run 0.9"); },
        [&] { Play("wait scene Arena\nrun 1"); },
        [&] {
            crowd(AwaitFight());
            Play("run 5");
        },
        [&] {
            Battle& battle = AwaitFight();
            crowd(battle);
            Wound(battle, UnitSide::Opponent, 2);
            Play("run 0.5");
        },
    };
    for (const Action& reachMoment : moments) {
        SearchOpponent();
        reachMoment();
        Play("disconnect\nwait screen UI/OkPopup\ntap okButton\nwait scene Logo");
        // The battle pool must have taken back all its objects, and the unit pool must be gone
        // altogether, or units of the broken match could turn up in the next.
        EXPECT_EQ(BattlePool(POOL_BATTLE).SpawnedCount(), 0u);
        EXPECT_EQ(SpawnPool::Find(POOL_UNIT), nullptr);
        Play("login\nwait scene Lobby\nrun 1");
    }

    // After five broken matches, a full one with a crowd still has to run to its win.
    SearchOpponent();
    Battle& battle = AwaitFight();
    crowd(battle);
    Play("run 6");
    Wound(battle, UnitSide::Opponent, 2);
    EXPECT_EQ(AwaitResult(battle), BattleResult::Win);
}

}  // namespace
}  // namespace Vorn
