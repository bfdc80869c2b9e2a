#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/spawn_pool.h"
#include "protocol/state/collection.h"

namespace Vorn {

// Fills the pools before a match, a little each frame.
class BattlePreloader : public Component {
public:
    static constexpr int UNITOBJECT_AMOUNT = 100;

    // These make the two pools that last for the whole run, unless they exist.
    static void PreloadBattle();
    static void PreloadPuzzle();

    static void PreloadUnit(int unitId);
    static void PreloadTower(int towerId);
    static void PreloadSkill(int skillId, int count);

    void Preload();
    bool IsStarted() const { return started; }
    bool IsCompleted() const { return completed; }

private:
    Routine PreloadAll();
    static Routine PreloadSide(std::vector<int> unitIds, int towerId);
    static Routine PreloadDeck(const Ref<UserDeckInfo>& deck);

    bool started = false;
    bool completed = false;
};

// The root of the "Loading" scene: it prepares the arena and the pools, and then enters the arena with its map.
class Loading : public Component {
public:
    // For the badge.
    Event<> onProgress;
    Event<> onCompleted;

private:
    void OnFirstFrame() override { StartRoutine(this, Load()); }
    Routine Load();
    Routine Preload();
};

}  // namespace Vorn
