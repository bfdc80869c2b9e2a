#pragma once

#include "battle/match/battlefield.h"

namespace Vorn {

// A marker that glides after the player's leading unit, for the camera to look at.
class Frontier : public Component {
public:
    // How long it lingers where the last unit fell before it returns to the tower.
    static constexpr float FRONTIER_DELAY = 2;

    float followSpeed = 3;

    void Follow(const Battlefield& field, float dt);
    // From now on it stays at the origin.
    void Center() { centered = true; }

private:
    void ChooseTarget(const Battlefield& field, float dt);

    Target target;
    float delay = 0;
    bool centered = false;
};

}  // namespace Vorn
