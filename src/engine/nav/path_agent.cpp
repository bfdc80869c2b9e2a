/*
 * Works out which way an agent should walk on level ground. Direction flattens both points and
 * asks Waypoint for a place to head for: the target itself if the way ahead is clear, else a node
 * of the path found.
 */
#include "engine/nav/path_agent.h"

namespace Vorn {

Vec3 PathAgent::Direction(Vec3 position, Vec3 target) const {
    position.y = target.y = 0;
    const PathGrid* grid = PathGrid::Active();
    return Normalized((grid ? Waypoint(*grid, position, target) : target) - position);
}

Vec3 PathAgent::Waypoint(const PathGrid& grid, Vec3 position, Vec3 target) const {
    // Only the near part of the line is tested: 3 units for a target 10 away, 2 for one 2 away.
    const float sight = std::min(LOOK_AHEAD, glm::distance(position, target));
    if (grid.IsClear(position, position + Normalized(target - position) * sight, traversableTags)) return target;

    const auto path = grid.FindPath(grid.Nearest(position), grid.Nearest(target), traversableTags);
    // No way at all, or one whose only node is the goal; the exact target then serves better than
    // a node's centre.
    if (path.size() < 2) return target;
    // Heading for the farthest node in plain sight takes the staircase out of the path.
    Vec3 waypoint = grid.PositionOf(path.front());
    for (const int node : path | std::views::drop(1)) {
        const Vec3 next = grid.PositionOf(node);
        // The first node is taken untested, so there is a waypoint even when this stops at once.
        if (glm::distance(position, next) > LOOK_AHEAD || !grid.IsClear(position, next, traversableTags)) break;
        waypoint = next;
    }
    return waypoint;
}

}  // namespace Vorn
