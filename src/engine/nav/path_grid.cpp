/*
 * Finds the cheapest way over a grid of nodes with an A* search, and tests straight lines by
 * sampling them. Positions become cells, and costs come from a table of distances plus the
 * penalties of the nodes entered. The searches share one working memory, in which each reached
 * node remembers where it was reached from, and the way is read back from the goal. Marks write an
 * agent's value into the node under it and reset it when they move on.
 */
#include "engine/nav/path_grid.h"

#include <limits>

#include "engine/scene/world.h"

namespace Vorn {
namespace {

constexpr int SAMPLES_PER_NODE = 4;
constexpr std::array<glm::ivec2, 8> STEPS{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

struct Visit {
    float cost = std::numeric_limits<float>::infinity();
    int cameFrom = -1;
    bool settled = false;
};

// The working memory of a search, which the next one uses again.
struct Search {
    std::vector<Visit> visits;
    std::vector<std::pair<float, int>> open;  // A heap of estimates and their nodes, the cheapest first.
    std::vector<int> path;

    // Resets each visit but keeps the memory. The start has cost 0 and no predecessor, which is
    // what ends TraceBack.
    void Begin(size_t nodeCount, int start) {
        visits.assign(nodeCount, {});
        visits[start].cost = 0;
        path.reserve(nodeCount);
        open.reserve(nodeCount);
        open.assign({{0, start}});
    }

    void Open(int node, float estimate) {
        open.emplace_back(estimate, node);
        // The standard heap puts the largest first; `greater` turns it round, and must be the same
        // in TakeCheapest.
        std::ranges::push_heap(open, std::greater{});
    }

    int TakeCheapest() {
        std::ranges::pop_heap(open, std::greater{});
        const int node = open.back().second;
        open.pop_back();
        return node;
    }

    // Stops at the node without a predecessor and leaves it out. An unreached goal has none
    // either, so the result is empty, as it is when start and goal are the same.
    const std::vector<int>& TraceBack(int goal) {
        path.clear();
        for (int node = goal; visits[node].cameFrom >= 0; node = visits[node].cameFrom) path.push_back(node);
        std::ranges::reverse(path);
        return path;
    }
};

}  // namespace

// Sizes round up, so the nodes cover the whole area: a width of 10 with nodes of 3 gives 4
// columns. There is at least one node each way.
PathGrid::PathGrid(Rect area, float nodeSize)
    : origin(area.Min()),
      nodeSize(nodeSize),
      size(std::max(1, CeilToInt(area.width / nodeSize)), std::max(1, CeilToInt(area.height / nodeSize))),
      nodes(static_cast<size_t>(size.x) * static_cast<size_t>(size.y)) {
    // A search asks for a distance at every step, and a grid has few different ones.
    distances.reserve(nodes.size());
    for (int node = 0; node < static_cast<int>(nodes.size()); ++node) {
        // The cell's own offset from the corner serves as the index. At a node size of 0.5, cell
        // (3, 4) holds 5 * 0.5 * 1000 = 2500, and Distance finds it for any two nodes that far
        // apart.
        distances.push_back(glm::length(Vec2{CellOf(node)}) * nodeSize * COST_PER_UNIT);
    }
}

int PathGrid::Nearest(Vec3 position) const {
    const Vec2 place = (Vec2{position.x, position.z} - origin) / nodeSize;
    // A position outside the area gets the closest border node, so the index is always valid.
    return NodeAt(glm::clamp(glm::ivec2{TruncateToInt(place.x), TruncateToInt(place.y)}, glm::ivec2{0}, size - 1));
}

Vec3 PathGrid::PositionOf(int node) const {
    const Vec2 place = origin + (Vec2{CellOf(node)} + 0.5f) * nodeSize;
    return {place.x, 0, place.y};
}

float PathGrid::Distance(int from, int to) const {
    return distances[NodeAt(glm::abs(CellOf(to) - CellOf(from)))];
}

bool PathGrid::CanStep(glm::ivec2 from, glm::ivec2 to, int goal, uint32_t traversableTags) const {
    if (to.x < 0 || to.y < 0 || to.x >= size.x || to.y >= size.y) return false;
    // The goal may be closed, since its tag is not asked. That exception does not reach the two
    // side nodes of a diagonal step below.
    if (NodeAt(to) != goal && !IsOpen(NodeAt(to), traversableTags)) return false;
    if (from.x == to.x || from.y == to.y) return true;
    // A diagonal step cuts no closed node's corner.
    return IsOpen(NodeAt({from.x, to.y}), traversableTags) && IsOpen(NodeAt({to.x, from.y}), traversableTags);
}

std::span<const int> PathGrid::FindPath(int start, int goal, uint32_t traversableTags) const {
    auto& search = World::Get<Search>();
    auto& visits = search.visits;
    search.Begin(nodes.size(), start);

    while (!search.open.empty()) {
        const int node = search.TakeCheapest();
        if (node == goal) break;
        // A node is opened again whenever a cheaper way to it turns up, and its older entries stay
        // in the heap. They are skipped here.
        if (std::exchange(visits[node].settled, true)) continue;
        const glm::ivec2 cell = CellOf(node);
        for (const glm::ivec2 step : STEPS) {
            if (!CanStep(cell, cell + step, goal, traversableTags)) continue;
            const int next = NodeAt(cell + step);
            const int penalty = next == goal ? 0 : nodes[next].penalty;
            const float cost = visits[node].cost + Distance(node, next) + static_cast<float>(penalty);
            if (visits[next].settled || cost >= visits[next].cost) continue;
            visits[next] = {cost, node};
            // The straight distance never exceeds the cost still to come as long as no penalty is
            // negative. Settled nodes are not looked at again, so the cheapest result depends on
            // that.
            search.Open(next, cost + Distance(next, goal));
        }
    }
    return search.TraceBack(goal);
}

bool PathGrid::IsClear(Vec3 from, Vec3 to, uint32_t traversableTags) const {
    const int first = Nearest(from);
    const int last = Nearest(to);
    // Four samples for each node's length: a line of 3 units over nodes of 1 is cut into 12 parts
    // and tested at the 11 points between. The cap bounds the work for ends far outside the grid.
    // Two equal points give no samples and count as clear.
    const int samples = std::min(CeilToInt(glm::distance(from, to) / nodeSize), size.x + size.y) * SAMPLES_PER_NODE;
    for (int i = 1; i < samples; ++i) {
        const int node = Nearest(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(samples)));
        if (node != first && node != last && (nodes[node].penalty > 0 || !IsOpen(node, traversableTags))) return false;
    }
    return true;
}

void NodeMark::Set(Vec3 position, int value) {
    // On the node that it holds already, it writes nothing: not even where another agent has cleared that node since.
    if (PathGrid* active = PathGrid::Active(); grid && grid.Get() == active && active->Nearest(position) == node)
        return;
    // The old node is released before the new one is written. With no active grid the mark then
    // stands nowhere.
    Clear();
    grid = PathGrid::Active();
    if (!grid) return;
    node = grid->Nearest(position);
    grid->At(node).*field = value;
}

void NodeMark::Clear() {
    // Writes 0, not what the node held before Set, so marks of the same field on one node do not
    // add up.
    if (grid) grid->At(node).*field = 0;
    grid = nullptr;
}

}  // namespace Vorn
