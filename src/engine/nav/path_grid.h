#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/listed.h"

namespace Vorn {

// The path graph: square nodes over a rectangle of the ground, whose y is the world's z. Searches finish at once, so a
// node may be changed at any time.
class PathGrid : public Listed<PathGrid> {
public:
    struct Node {
        int tag = 0;      // From 0 to 31. A search enters only the nodes whose tag it may traverse.
        int penalty = 0;  // Added to the cost of entering it.
    };

    static constexpr float COST_PER_UNIT = 1000;
    static constexpr uint32_t ALL_TAGS = ~0u;

    PathGrid(Rect area, float nodeSize);

    // The grid that was enabled last, or null.
    static PathGrid* Active() { return Running().empty() ? nullptr : Running().back(); }

    int Nearest(Vec3 position) const;
    Vec3 PositionOf(int node) const;
    Node& At(int node) { return nodes[node]; }

    // The cheapest way as nodes, without the first. The goal counts as open whatever its tag. Empty when there is none.
    // Good until the next search.
    std::span<const int> FindPath(int start, int goal, uint32_t traversableTags) const;
    // Whether the straight line meets no closed or penalised node, apart from those at its two ends.
    bool IsClear(Vec3 from, Vec3 to, uint32_t traversableTags) const;

private:
    glm::ivec2 CellOf(int node) const { return {node % size.x, node / size.x}; }
    int NodeAt(glm::ivec2 cell) const { return cell.y * size.x + cell.x; }
    bool IsOpen(int node, uint32_t traversableTags) const { return traversableTags >> (nodes[node].tag & 31) & 1; }
    bool CanStep(glm::ivec2 from, glm::ivec2 to, int goal, uint32_t traversableTags) const;
    float Distance(int from, int to) const;

    Vec2 origin;
    float nodeSize;
    glm::ivec2 size;
    std::vector<Node> nodes;
    // By the cell that is as far from the corner in each direction.
    std::vector<float> distances;
};

// One agent's tag or penalty on the active grid. It stands on one node at a time.
class NodeMark {
public:
    explicit NodeMark(int PathGrid::Node::*field) : field(field) {}

    void Set(Vec3 position, int value);
    void Clear();

private:
    int PathGrid::Node::*field;
    Handle<PathGrid> grid;
    int node = 0;
};

}  // namespace Vorn
