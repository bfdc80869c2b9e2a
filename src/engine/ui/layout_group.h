#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Vorn {

// A component whose content has a size of its own: a label, or a group of children.
class IMeasurable {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;

protected:
    ~IMeasurable() = default;
};

// What an object asks of the group it is in. Without one, an object that has no measurable content keeps its own size.
struct LayoutElement : Component {
    static constexpr float AUTO = -1;

    Vec2 preferred{AUTO};  // On an AUTO axis the object is measured along the group and stretched across it.
    float flex = 0;        // Its share of the room that the others leave along the group.
    bool ignored = false;  // It keeps its own anchors, like a badge on a corner.
};

// Something that is laid out once a frame, outer objects first.
class LayoutStep : public Component {
public:
    virtual void Apply() = 0;

private:
    void OnEnabled() override;
};

// Sizes an object that is in no group to its content, on each axis that neither its anchors nor its LayoutElement
// decide.
class ContentFitter : public LayoutStep {
public:
    void Apply() override;
};

// Places the active children of its object.
class LayoutGroup : public LayoutStep, public IMeasurable {
public:
    Edges padding;
    // Where the children sit in the room that is left: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 alignment{0.5f};

    void Apply() override;

protected:
    virtual void Arrange(const Rect& area) = 0;

    // The children that take part. The list is reused by the next call.
    const std::vector<Object*>& Members();
    // Gives a child its rectangle, measured from the bottom left of this object.
    static void Place(Object& child, const Rect& rect);

private:
    std::vector<Object*> members;
};

// A row from left to right, or a column from top to bottom. Measured children shrink when a row is too narrow.
class StackGroup : public LayoutGroup {
public:
    enum Direction { Row, Column };

    explicit StackGroup(Direction direction, float spacing = 0) : direction(direction), spacing(spacing) {}

    float PreferredWidth() override;
    float PreferredHeight(float width) override;

    Direction direction;
    float spacing;

private:
    struct Slot {
        Object* object;
        float length;
        float flex;
        bool fixed;
    };

    void Arrange(const Rect& area) override;
    // Fills `slots` with the children's own lengths along the group, and answers their total with the gaps.
    float MeasureSlots(float innerWidth);
    // Hands the spare room to the flexible children, or takes the missing room from those that can give. Answers what
    // is left.
    float Distribute(float spare);

    std::vector<Slot> slots;
};

// Cells of one size, filled row by row from the top left.
class GridGroup : public LayoutGroup {
public:
    float PreferredWidth() override;
    float PreferredHeight(float width) override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  // 0 for as many as fit.

private:
    void Arrange(const Rect& area) override;
    int ColumnsIn(float innerWidth) const;
    Vec2 SizeOfCells(int columnCount);
};

// Lays out the object and everything below it now, for code that needs their places in the frame that made them.
void ApplyLayouts(Object& root);

}  // namespace Vorn
