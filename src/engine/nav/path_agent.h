#pragma once

#include "engine/nav/path_grid.h"

namespace Vorn {

// Finds the way over the active grid. It moves nothing itself. Without a grid, or without a way, it heads straight for
// its target.
class PathAgent {
public:
    // What stands farther off than this will have moved by the time the agent gets there.
    static constexpr float LOOK_AHEAD = 3;

    float speed = 1;
    uint32_t traversableTags = PathGrid::ALL_TAGS;

    // The level unit vector towards the next waypoint; zero on the target.
    Vec3 Direction(Vec3 position, Vec3 target) const;

private:
    Vec3 Waypoint(const PathGrid& grid, Vec3 position, Vec3 target) const;
};

}  // namespace Vorn
