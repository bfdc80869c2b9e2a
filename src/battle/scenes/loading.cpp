/*
 * Fills the battle's object pools behind the loading screen, then enters the arena. Loading::Load
 * drives the sequence and awaits Loading::Preload, which starts a BattlePreloader on the same
 * object and polls it each frame. The preloader's own routine spreads the work over several frames
 * and sets its completed flag last. The static Preload functions turn table rows into templates
 * and amounts, and all of them end in PreloadTemplate.
 */
#include "battle/scenes/loading.h"

#include "battle/match/battle_pools.h"
#include "battle/match/battlefield.h"
#include "battle/match/decks.h"
#include "battle/scenes/arena.h"
#include "battle/skills/ammo.h"
#include "battle/units/unit.h"
#include "frame/extensions.h"
#include "frame/global.h"
#include "frame/pool_mgr.h"
#include "frame/scene_mgr.h"
#include "puzzle/look/puzzle_layout.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

constexpr float START_DELAY = 0.5f;
// Long enough to see the badge complete and to read who the opponent is.
constexpr float COMPLETED_DELAY = 1;
constexpr int NUMBER_AMOUNT = 300;
// Used for each skill of a tower: its projectile, the projectile's model and impact, and the
// target effect.
constexpr int TOWER_SHOT_AMOUNT = 2;
// A side never fields more bodies than this, so a table that asks for more would only fill the memory.
constexpr int MAX_UNIT_AMOUNT = Battlefield::MAX_LIVE_UNITS;

// The first amount that is asked for a template holds.
void PreloadTemplate(const char* poolName, const Template* recipe, int amount) {
    SpawnPool& pool = BattlePool(poolName);
    // A null recipe is skipped, so callers can pass the result of a failed lookup.
    if (recipe && !pool.FindTemplate(recipe->name)) pool.Preload(*recipe, amount);
}

// Only a projectile knows its model and its impact, so one of those that wait in the pool is asked.
const Ammo* WaitingAmmo(const Template& projectile) {
    // Cuts the folder off: "Ammo/Arrow" becomes "Arrow". Without a slash rfind gives npos, and
    // npos + 1 wraps to 0, which keeps the whole name.
    const std::string name = projectile.name.substr(projectile.name.rfind('/') + 1);
    const Object* waiting = BattlePool(POOL_SKILL).GetObject().Find(name);
    return waiting ? waiting->Get<Ammo>() : nullptr;
}

}  // namespace

void BattlePreloader::PreloadBattle() {
    auto& templates = World::Get<Templates>();
    for (const char* name : {UNIT_TEMPLATE, BLUE_BAR_TEMPLATE, RED_BAR_TEMPLATE})
        PreloadTemplate(POOL_BATTLE, templates.Find(name), UNITOBJECT_AMOUNT);
    PreloadTemplate(POOL_BATTLE, templates.Find(NUMBER_TEMPLATE), NUMBER_AMOUNT);
}

void BattlePreloader::PreloadPuzzle() {
    PreloadPuzzlePool();
}

void BattlePreloader::PreloadUnit(int unitId) {
    const auto unit = DataMgr::Instance()->GetUnitData(unitId);
    if (!unit) return;
    const int byCost = TruncateToInt(Extensions::Remap(static_cast<float>(unit->Cost), 5, 22, 10, 16));
    // The sum is 64-bit so that a large SpawnCount cannot overflow. With SpawnCount 4, byCost 10
    // and Capacity 3 this is 14 / 3 = 4. A Capacity of zero or less asks for none instead of
    // dividing by it.
    const int64_t wanted = unit->Capacity > 0 ? (int64_t{unit->SpawnCount} + byCost) / unit->Capacity : 0;
    const auto amount = static_cast<int>(std::clamp<int64_t>(wanted, 0, MAX_UNIT_AMOUNT));
    PreloadTemplate(POOL_UNIT, FindUnitModel(unit->ModelName), amount);
    // Each skill gets two copies per pooled body: 4 bodies ask for 8.
    for (const int skillId : unit->SkillIDs) PreloadSkill(skillId, 2 * amount);
}

void BattlePreloader::PreloadTower(int towerId) {
    if (const auto tower = DataMgr::Instance()->GetTowerData(towerId)) {
        for (const int skillId : tower->SkillIds) PreloadSkill(skillId, TOWER_SHOT_AMOUNT);
    }
}

void BattlePreloader::PreloadSkill(int skillId, int count) {
    const auto skill = DataMgr::Instance()->GetSkillData(skillId);
    if (const Template* projectile = FindBattleTemplate(Global::RES_AMMO, skill->Projectile)) {
        PreloadTemplate(POOL_SKILL, projectile, count);
        // Has to follow the preload of the projectile, which puts the instance there to be asked.
        // If none waits, the model and the impact are left out.
        if (const Ammo* ammo = WaitingAmmo(*projectile)) {
            PreloadTemplate(POOL_AMMO, ammo->projectileTemplate, count);
            PreloadTemplate(POOL_EFFECT, ammo->impactTemplate, count);
        }
    }
    PreloadTemplate(POOL_EFFECT, FindBattleTemplate(Global::RES_EFFECT, skill->TargetEffect), count);
}

void BattlePreloader::Preload() {
    // The exchange sets the flag and yields its old value, so only the first call starts the
    // routine.
    if (!std::exchange(started, true)) StartRoutine(this, PreloadAll());
}

Routine BattlePreloader::PreloadAll() {
    PreloadBattle();
    PreloadPuzzle();
    for (const char* name : {POOL_UNIT, POOL_SKILL, POOL_AMMO, POOL_EFFECT}) BattlePool(name);
    co_await NextFrame{};
    co_await PreloadDeck(SessionMgr::Instance()->PlayerDeck);
    co_await NextFrame{};

    const auto session = SessionMgr::Instance()->battleSession;
    if (session.battleInfo) co_await PreloadDeck(session.battleInfo->UserDeck);
    if (session.stageData) co_await PreloadSide(session.stageData->Units, session.stageData->TowerId);
    // Loading::Preload waits for this flag, so it may only be set after the last side is done.
    completed = true;
}

Routine BattlePreloader::PreloadDeck(const Ref<UserDeckInfo>& deck) {
    // A plain function, not a coroutine: the deck is read during the call, and the routine keeps
    // only its own copies.
    return PreloadSide(UnitIdsOf(*deck), deck->TowerInfo->TowerId);
}

// The ids are taken by value because the routine outlives the caller's temporary list across its
// pauses.
Routine BattlePreloader::PreloadSide(std::vector<int> unitIds, int towerId) {
    for (size_t i = 0; i < unitIds.size(); ++i) {
        PreloadUnit(unitIds[i]);
        // Pauses after the second and the fourth unit, so five units are spread as two, two, and
        // one with the tower.
        if (i == 1 || i == 3) co_await NextFrame{};
    }
    PreloadTower(towerId);
}

Routine Loading::Load() {
    SceneMgr* scenes = SceneMgr::Instance();
    co_await Seconds{START_DELAY};
    while (!scenes->IsLoaded()) co_await NextFrame{};
    scenes->ChangeScene("Arena", false);
    while (!scenes->IsLoadingCompleted()) co_await NextFrame{};
    onProgress.Fire();

    // Runs between ChangeScene and Activate, so the pools are full before the arena is entered.
    co_await Preload();
    onCompleted.Fire();
    co_await Seconds{COMPLETED_DELAY};

    scenes->Activate();
    if (!SessionMgr::Instance()->IsLoggedIn()) co_return;
    // Additive, so that the map joins the arena instead of replacing it.
    World::Get<Scenes>().Load(BattleMapName(), LoadMode::Additive);
    Log::Info("Map loaded");
}

Routine Loading::Preload() {
    auto& preloader = GetObject().GetOrAdd<BattlePreloader>();
    Log::Info("Start preloading");
    preloader.Preload();
    // If the preloader has already finished, the loop is skipped and onProgress does not fire
    // here.
    while (!preloader.IsCompleted()) {
        co_await NextFrame{};
        Log::Info("{}", preloader.IsCompleted() ? "End preloading" : "Preloading");
        onProgress.Fire();
    }
}

}  // namespace Vorn
