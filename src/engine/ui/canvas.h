#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace Vorn {

// The top of a tree of UI objects. A root canvas covers the window and scales its units to it. A canvas below another
// only gives its part of the tree a sort order of its own, and frees it from the masks above.
class Canvas : public Listed<Canvas, PaintedTree> {
public:
    // Expand makes the canvas at least as large as the reference on both axes, Shrink at most.
    enum class Match { Expand, Shrink };

    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    int sortOrder;  // Higher is in front.
    Vec2 referenceSize{720, 1280};
    Match match = Match::Expand;

    bool IsRoot() const { return !GetObject().Parent()->GetInParents<Canvas>(); }
    float PixelsPerUnit() const { return GetObject().Scale().x; }
    // Happens at the start of every frame; call it after changing the reference.
    void FitWindow();

private:
    void OnCreated() override;
};

// Fades, greys or disarms its object and all below it.
struct CanvasGroup : Component {
    float alpha = 1;
    bool grey = false;
    bool interactable = true;
    bool blocksRays = true;  // Off, the pointer goes through to what lies behind.
};

// Keeps its object's graphics and children, and their hit areas, within its rectangle; with a sprite, within that
// shape.
struct Mask : Component {
    Sprite sprite;
};

// Paints the canvases of the world: World::Get<Canvases>().
class Canvases : public System, public Overlay {
public:
    // An active UI object with what it inherits from above.
    struct Item {
        Object* object;
        const Canvas* canvas;
        const Mask* shape;
        Rect clip;
        float alpha;
        bool grey;
        bool blocksRays;
        int sequence;
    };

    Canvases();

    // From back to front. Good until the next call.
    std::span<const Item> Flatten();
    // The same without what an opaque full-window graphic hides.
    std::span<const Item> Uncovered();

private:
    void OnFrameStart() override;
    bool Prepare() override;
    void Paint(Painter& painter) override;
    void Visit(Object& object, Item item);

    std::vector<Item> items;
    std::span<const Item> prepared;
};

}  // namespace Vorn
