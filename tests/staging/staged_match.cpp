/*
 * Stages a match without a login: it loads the real tables, writes the player and the opponent
 * directly into the session and connects to a server on this machine. The constructor does all of
 * this; Enter then loads the arena and finds the battle, and EnterFight also waits until the fight
 * has begun. Crowd and PlayOut work on the battle that Enter found, so one of the two must come
 * first.
 */
#include "tests/staging/staged_match.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "battle/look/battle_layouts.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "engine/net/network.h"
#include "engine/resources/resources.h"
#include "frame/game_audio.h"
#include "frame/global.h"
#include "frame/ui/frame_layouts.h"
#include "protocol/json.h"
#include "session/session_mgr.h"
#include "session/session_scenes.h"
#include "tests/staging/steady_player.h"

namespace Vorn {
namespace {

constexpr int FAMILIES = 20;
constexpr int IDS_A_FAMILY = 100;

// An empty GameData written as JSON supplies the names of the tables, and each value is then
// replaced by the file of that name. Each table therefore needs its file, as parsing one that
// cannot be opened throws.
GameData ShippedTables() {
    nlohmann::json tables = ToJson(GameData{});
    for (auto& [name, table] : tables.items())
        table = nlohmann::json::parse(std::ifstream{ProgramFolder() / "Tables" / (name + ".json")});
    return FromJson<GameData>(tables);
}

// Uses the unit's id as its Seq too, so ids should not repeat in a deck. The tower is looked up in
// DataMgr, which must have its tables by then.
UserDeckInfo DeckOf(const std::vector<int>& unitIds, int towerId) {
    UserDeckInfo deck{.TowerInfo = TowerInfo{.TowerId = towerId}};
    for (const int id : unitIds) deck.UnitInfos.push_back(UnitInfo{.Seq = id, .UnitId = id});
    for (const int group : DataMgr::Instance()->GetTowerData(towerId)->AttribGroups)
        deck.TowerInfo->Attribs.push_back(TowerAttribInfo{.Group = group, .Level = 1});
    return deck;
}

}  // namespace

StagedMatch::StagedMatch(const Setup& setup) : tables(ShippedTables()) {
    // A fixed seed, so that the random draws repeat from run to run.
    Random::Seed(1);
    World::Get<Logger>().sink = [](LogLevel, std::string_view) {};
    World::Get<Device>().screenSize = setup.screenSize;
    RegisterFrame();
    RegisterSession();
    RegisterBattle();
    DefineGameAudio();
    Global::Instance();
    DataMgr::Instance()->SessionGameData(tables);

    SessionMgr& session = *SessionMgr::Instance();
    session.sessionUserInfo = UserInfo{.Uid = 1, .Name = "Player"};
    session.PlayerDeck = DeckOf(setup.deck, setup.playerTower);
    session.battleSession.SetBattleType(BattleType::Competition, false);
    const BattleInfo opponent{.UserInfo = UserInfo{.Uid = 2, .Name = "Opponent"},
                              .UserDeck = DeckOf(setup.deck, setup.enemyTower),
                              .Map = setup.map};
    session.battleSession.SetCompetitiveBattle(opponent, false);
    Connect();
}

// A match stands still without a connection.
void StagedMatch::Connect() {
    SessionMgr::Instance()->Connect(fmt::format("ws://127.0.0.1:{}/vorn", server.Port()), nullptr, nullptr);
    // Waits up to 20 seconds for the network, then takes a step of no length, so that the match's
    // clock does not move.
    World::Get<Network>().AwaitAnswers(std::chrono::seconds{20});
    world.Step(0);
}

Battle& StagedMatch::Enter() {
    World::Get<Scenes>().Load("Arena");
    // The battle is looked up only after the scene has had a moment to load; `at` throws if there
    // is none.
    world.Run(0.1f);
    battle = World::Get<Scenes>().FindAll<Battle>().at(0);
    return *battle;
}

Battle& StagedMatch::EnterFight() {
    Enter();
    world.Run(Battle::BATTLE_READY_DELAY + 0.5f);
    return *battle;
}

void StagedMatch::Crowd(int count) {
    const auto units = [this](UnitSide side) { return battle->GetUnitCount(side); };
    while (units(UnitSide::Player) + units(UnitSide::Opponent) < count) {
        // As 7 and 20 share no factor, 20 summons in a row go through all the families: counting
        // from 0, the ids are 101, 801, 1501, 201 and so on.
        const auto row = DataMgr::Instance()->GetUnitData((summons * 7 % FAMILIES + 1) * IDS_A_FAMILY + 1);
        const int slot = summons++ % MAX_UNITS_PLAYER;
        // The side with fewer units gets the next one, and the player does on a tie, which keeps
        // the sides within one of each other if they start out even.
        const bool forPlayer = units(UnitSide::Player) <= units(UnitSide::Opponent);
        forPlayer ? battle->SpawnPlayerUnit(slot, row) : battle->SpawnEnemyUnit(slot, row);
    }
}

// Replaces the opponent set by the constructor with one from the file. A rank past the end throws.
void StagedMatch::ChallengeRecord(size_t rank) {
    const auto records = nlohmann::json::parse(std::ifstream{ProgramFolder() / "Tables/Opponents.json"});
    const auto& record = records.at(rank);
    SessionMgr::Instance()->battleSession.SetCompetitiveBattle(FromJson<BattleInfo>(record), false);
}

void StagedMatch::PlayOut() {
    while (!battle->IsBattleFinished()) {
        if (const auto move = SteadyPlayer::NextMove(*battle->puzzle)) {
            LockstepMgr::Instance()->AddInputEvent(move->from.row, move->from.col, move->to.row, move->to.col);
        }
        // Time runs on even when no move was found, so the board can settle or the match can end.
        // The limit below is held against the world's clock, not the time since this call.
        world.Run(SteadyPlayer::GLANCE);
        if (world.Time() > SteadyPlayer::LONGEST_MATCH) throw std::runtime_error("The match does not end");
    }
}

}  // namespace Vorn
