#pragma once

#include "frame/singleton.h"

namespace Vorn {

// The root of the "Arena" scene. When it goes, everything that the match took from the pools goes back.
class Arena : public SceneObject<Arena> {
public:
    // For the session: whether a competitive fight is running, and for how long it has.
    bool BattleSession = false;
    float BattleTime = 0;

    void Stop();

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

// Gives the session its way into the battle.
void ProvideBattleServices();

// The scene of the coming battle's map; a known one in place of one that the game does not have.
std::string BattleMapName();

}  // namespace Vorn
