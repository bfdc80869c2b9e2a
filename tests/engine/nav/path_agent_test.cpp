/*
 * Sends an agent across a 9 by 5 grid of unit cells, from the middle of the left side to the
 * middle of the right, and reads the row it takes past tagged or penalised cells. The NodeMark
 * tests check when a mark writes and resets the tag of a node.
 */
#include "engine/nav/path_agent.h"

#include <gtest/gtest.h>

namespace Vorn {
namespace {

constexpr int WALL = 1;

struct Paths : testing::Test {
    World world;
    PathGrid& grid = Object::Create("Grid").Add<PathGrid>(Rect{0, 0, 9, 5}, 1.0f);
    const Vec3 start{0.5f, 0, 2.5f};
    const Vec3 goal{8.5f, 0, 2.5f};

    PathGrid::Node& NodeAt(float x, float z) { return grid.At(grid.Nearest({x, 0, z})); }

    // The z at which the agent crosses the middle of the grid.
    float Crossing(const PathAgent& agent) const {
        Vec3 position = start;
        // The step limit ends the walk of an agent that never gets there, which the check below
        // then reports.
        for (int step = 0; step < 500 && position.x < 4.5f; ++step) position += agent.Direction(position, goal) * 0.05f;
        EXPECT_GE(position.x, 4.5f);
        return position.z;
    }
};

TEST_F(Paths, AnAgentGoesRoundTheTagsItMayNotTraverse) {
    for (const float z : {0, 1, 2, 3}) NodeAt(4, z).tag = WALL;
    EXPECT_GT(Crossing({.traversableTags = ~(1u << WALL)}), 4);
    EXPECT_EQ(Crossing({}), 2.5f);

    NodeAt(4, 4).tag = WALL;
    EXPECT_EQ(Crossing({.traversableTags = ~(1u << WALL)}), 2.5f) << "with no way it heads straight on";
}

TEST_F(Paths, APenaltyIsAvoidedOnlyWhileTheDetourIsCheaper) {
    const auto crossedRow = [&] {
        return grid.PositionOf(grid.FindPath(grid.Nearest(start), grid.Nearest(goal), ~0u)[3]).z;
    };
    // Only row 0 is free, and the detour to it costs less than 5000. At 500 the middle row is
    // cheaper than the detour.
    for (const float z : {1, 2, 3, 4}) NodeAt(4, z).penalty = 5000;
    EXPECT_EQ(crossedRow(), 0.5f);
    NodeAt(4, 2).penalty = 500;
    EXPECT_EQ(crossedRow(), 2.5f);
}

TEST_F(Paths, AMarkLeavesItsOldNodeAndOutlivesItsGrid) {
    NodeMark mark{&PathGrid::Node::tag};
    mark.Set({1, 0, 1}, WALL);
    // Far outside the grid, the nearest node is the corner (8, 0).
    mark.Set({99, 0, -99}, WALL);
    EXPECT_EQ(NodeAt(1, 1).tag, 0);
    EXPECT_EQ(NodeAt(8, 0).tag, WALL);

    grid.GetObject().Destroy();
    world.Step(0);
    mark.Clear();
}

TEST_F(Paths, AMarkThatStaysOnItsNodeWritesNothing) {
    NodeMark first{&PathGrid::Node::tag};
    NodeMark second{&PathGrid::Node::tag};
    first.Set({1, 0, 1}, WALL);
    second.Set({1.2f, 0, 1.3f}, WALL);
    first.Clear();
    // Still node (1, 1), so nothing is written and the tag stays 0, as the first mark left it;
    // only the move to another node writes again.
    second.Set({1.4f, 0, 1.1f}, WALL);
    EXPECT_EQ(NodeAt(1, 1).tag, 0) << "the node that both stood on is open";

    second.Set({2, 0, 1}, WALL);
    EXPECT_EQ(NodeAt(2, 1).tag, WALL);
}

}  // namespace
}  // namespace Vorn
