/*
 * Sizes and places objects in rows, columns and grids. Each enabled LayoutStep registers with
 * LayoutSystem, which sorts the steps by depth and applies them in OnLayout. Groups first measure
 * their children through WidthOf and HeightOf, then share out the room and set each child's
 * anchors, size and position. Sizes are asked for from the inside out but handed down from the
 * outside in, so the order of the steps matters.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/world.h"

namespace Vorn {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

// The length that nothing may change, or AUTO.
float FixedLength(const Object& object, int axis) {
    // A LayoutElement has the last word, even when it says AUTO. Callers take a negative answer to
    // mean "measure or stretch", so an AUTO object without measurable content comes out as 0 along
    // the group.
    if (const auto* element = object.Get<LayoutElement>()) return element->preferred[axis];
    return object.Get<IMeasurable>() ? LayoutElement::AUTO : object.Size()[axis];
}

float WidthOf(const Object& object) {
    if (const float fixed = FixedLength(object, X); fixed >= 0) return fixed;
    auto* content = object.Get<IMeasurable>();
    return content ? content->PreferredWidth() : 0;
}

float HeightOf(const Object& object, float width) {
    if (const float fixed = FixedLength(object, Y); fixed >= 0) return fixed;
    auto* content = object.Get<IMeasurable>();
    return content ? content->PreferredHeight(width) : 0;
}

float LengthAcross(const Object& object, int axis, float available) {
    const float fixed = FixedLength(object, axis);
    return fixed >= 0 ? fixed : available;
}

int DepthOf(const Object& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

// Outer objects come first, and an object gets its size before it places its children.
int RankOf(const LayoutStep& step) {
    // At depth 2 a fitter ranks 4 and a group 5, ahead of anything at depth 3, which starts at 6.
    return 2 * DepthOf(step.GetObject()) + (dynamic_cast<const LayoutGroup*>(&step) ? 1 : 0);
}

class LayoutSystem : public System {
public:
    void Add(LayoutStep& step) {
        // A step switched off and on again between two layouts is still in the list, and must not
        // run twice.
        if (std::ranges::none_of(steps, [&](const Entry& entry) { return entry.step == &step; }))
            steps.push_back({step});
    }

private:
    struct Entry {
        Handle<LayoutStep> step;
        int rank = 0;
    };

    void OnLayout() override {
        // Steps that stopped running drop out here; OnEnabled adds them again.
        std::erase_if(steps, [](const Entry& entry) { return !entry.step || !entry.step->IsRunning(); });
        // Ranks are worked out anew each time, because a change of parent changes the depth.
        for (Entry& entry : steps) entry.rank = RankOf(*entry.step);
        std::ranges::sort(steps, {}, &Entry::rank);
        for (const Entry& entry : steps) entry.step->Apply();
    }

    std::vector<Entry> steps;
};

}  // namespace

void LayoutStep::OnEnabled() {
    World::Get<LayoutSystem>().Add(*this);
}

void ContentFitter::Apply() {
    Object& object = GetObject();
    const Anchors& anchors = object.GetAnchors();
    Vec2 delta = object.SizeDelta();
    // Equal anchors mean that the size delta alone decides the length; on a stretched axis the
    // parent does, and the delta stays as it was.
    if (anchors.min.x == anchors.max.x) delta.x = WidthOf(object);
    // The height is measured at the width about to be set: at 100 wide, a delta that goes from 100
    // to 160 gives 160.
    if (anchors.min.y == anchors.max.y) delta.y = HeightOf(object, object.Size().x + delta.x - object.SizeDelta().x);
    object.SetSizeDelta(delta);
}

void LayoutGroup::Apply() {
    Arrange(padding.Shrink(Rect::FromCorners(Vec2{0}, GetObject().Size())));
}

const std::vector<Object*>& LayoutGroup::Members() {
    members.clear();
    for (Object* child : GetObject().Children()) {
        if (!child->IsActive()) continue;
        const auto* element = child->Get<LayoutElement>();
        if (!element || !element->ignored) members.push_back(child);
    }
    return members;
}

void LayoutGroup::Place(Object& child, const Rect& rect) {
    const Vec2 pivot = child.GetAnchors().pivot;
    // With both anchors on one point, the size delta is the whole size. The position is that of
    // the pivot: a 100x50 rectangle at (10, 20) with a centred pivot goes to (60, 45).
    child.SetAnchors({Vec2{0}, Vec2{0}, pivot});
    child.SetSizeDelta(rect.Size());
    child.SetLocalPosition(rect.Min() + rect.Size() * pivot);
}

float StackGroup::MeasureSlots(float innerWidth) {
    slots.clear();
    float total = 0;
    for (Object* child : Members()) {
        const auto* element = child->Get<LayoutElement>();
        // A column needs each child's width before its height, since the text in a label may wrap.
        const float length = direction == Row ? WidthOf(*child) : HeightOf(*child, LengthAcross(*child, X, innerWidth));
        total += length + (slots.empty() ? 0 : spacing);
        slots.push_back(
            {child, length, element ? element->flex : 0, FixedLength(*child, direction == Row ? X : Y) >= 0});
    }
    return total;
}

float StackGroup::Distribute(float spare) {
    float totalFlex = 0;
    // Flexible children give up their own lengths to the pool. With 220 spare and two of them 50
    // and 30 long, 300 is shared; flexes of 1 and 3 make that 75 and 225.
    float flexRoom = spare;
    for (const Slot& slot : slots) {
        totalFlex += slot.flex;
        if (slot.flex > 0) flexRoom += slot.length;
    }
    if (totalFlex > 0) {
        for (Slot& slot : slots) {
            if (slot.flex > 0) slot.length = std::max(flexRoom, 0.0f) * slot.flex / totalFlex;
        }
        // A negative pool means that the others overflow even with the flexible ones at 0; that
        // shortage goes on to the shrinking below.
        spare = std::min(flexRoom, 0.0f);
    }

    float shrinkable = 0;
    for (const Slot& slot : slots) shrinkable += slot.fixed ? 0 : slot.length;
    if (spare >= 0 || shrinkable <= 0) return spare;
    const float taken = std::min(-spare, shrinkable);
    // All shrink by the same factor: 60 missing from lengths of 80 and 40 leaves 40 and 20. Fixed
    // slots keep theirs.
    for (Slot& slot : slots) slot.length *= slot.fixed ? 1 : 1 - taken / shrinkable;
    return spare + taken;
}

float StackGroup::PreferredWidth() {
    // A row's slots ignore the inner width, so 0 will do.
    if (direction == Row) return MeasureSlots(0) + padding.Total().x;
    float widest = 0;
    for (const Object* child : Members()) widest = std::max(widest, WidthOf(*child));
    return widest + padding.Total().x;
}

float StackGroup::PreferredHeight(float width) {
    const float innerWidth = width - padding.Total().x;
    const float total = MeasureSlots(innerWidth);
    if (direction == Column) return total + padding.Total().y;

    // The widths must be final before the heights are asked for, because a narrowed label may need
    // more lines.
    Distribute(innerWidth - total);
    float tallest = 0;
    for (const Slot& slot : slots) tallest = std::max(tallest, HeightOf(*slot.object, slot.length));
    return tallest + padding.Total().y;
}

void StackGroup::Arrange(const Rect& area) {
    const int along = direction == Row ? X : Y;
    const int across = 1 - along;
    const float spare = Distribute(area.Size()[along] - MeasureSlots(area.width));

    // Y points up, so a column starts at the top edge and its cursor moves down. With 100 left
    // over and an alignment of 0.5, it starts 50 below the top.
    float cursor = direction == Row ? area.x + spare * alignment.x : area.Max().y - spare * (1 - alignment.y);
    for (const Slot& slot : slots) {
        Vec2 size{slot.length};
        size[across] = LengthAcross(*slot.object, across, area.Size()[across]);
        Vec2 corner = area.Min() + (area.Size() - size) * alignment;
        corner[along] = direction == Row ? cursor : cursor - slot.length;
        Place(*slot.object, {corner.x, corner.y, size.x, size.y});
        cursor += (slot.length + spacing) * (direction == Row ? 1.0f : -1.0f);
    }
}

int GridGroup::ColumnsIn(float innerWidth) const {
    // The extra spacing on both sides accounts for the last cell having no gap after it: 320 wide,
    // with cells of 100 and gaps of 10, gives 330 / 110 = 3 columns.
    return columns > 0 ? columns : std::max(1, FloorToInt((innerWidth + spacing.x) / (cellSize.x + spacing.x)));
}

Vec2 GridGroup::SizeOfCells(int columnCount) {
    const int count = static_cast<int>(Members().size());
    if (count == 0) return Vec2{0};
    // Seven children in 3 columns make (7 - 1) / 3 + 1 = 3 rows.
    const Vec2 cells{std::min(count, columnCount), (count - 1) / columnCount + 1};
    return cells * (cellSize + spacing) - spacing;
}

float GridGroup::PreferredWidth() {
    return SizeOfCells(std::max(columns, 1)).x + padding.Total().x;
}

float GridGroup::PreferredHeight(float width) {
    return SizeOfCells(ColumnsIn(width - padding.Total().x)).y + padding.Total().y;
}

void GridGroup::Arrange(const Rect& area) {
    const int columnCount = ColumnsIn(area.width);
    const Vec2 extent = SizeOfCells(columnCount);
    // The lower left corner of the top left cell; later rows step down from it.
    const Vec2 first = area.Min() + (area.Size() - extent) * alignment + Vec2{0, extent.y - cellSize.y};
    int index = 0;
    for (Object* child : Members()) {
        const Vec2 corner = first + Vec2{index % columnCount, -(index / columnCount)} * (cellSize + spacing);
        Place(*child, {corner.x, corner.y, cellSize.x, cellSize.y});
        ++index;
    }
}

// Uses the same order as the system, but leaves its list alone.
void ApplyLayouts(Object& root) {
    auto steps = root.GetAllInChildren<LayoutStep>();
    std::ranges::sort(steps, {}, [](const LayoutStep* step) { return RankOf(*step); });
    for (LayoutStep* step : steps) step->Apply();
}

}  // namespace Vorn
