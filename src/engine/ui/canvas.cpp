/*
 * Fits root canvases to the window and paints the UI as a flat list. Flatten walks each root's
 * active objects, handing clip, mask, fade and grey down from parent to child, and sorts the
 * result from back to front. Prepare keeps the part of that list from the frontmost covering item
 * on, and Paint draws it. The kept span points into `items`, so Flatten must not run between
 * Prepare and Paint.
 */
#include "engine/ui/canvas.h"

#include "engine/device/device.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen.h"

namespace Vorn {
namespace {

Rect WindowRect() {
    return Rect::FromCorners(Vec2{0}, World::Get<Device>().screenSize);
}

template <class Visitor>
void EachGraphic(const Object& object, Visitor visit) {
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsRunning()) visit(*graphic);
    }
}

// Climbs through nested canvases, since only the root is scaled to the window.
const Canvas& RootOf(const Canvas& canvas) {
    const Canvas* above = canvas.GetObject().Parent()->GetInParents<Canvas>();
    return above ? RootOf(*above) : canvas;
}

bool HidesWindow(const Canvases::Item& item) {
    // The inset of half a unit lets rounding leave a cover slightly short of the window's edge.
    const Rect inner = Edges::All(0.5f).Shrink(WindowRect());
    const Rect covered = item.object->WorldRect().Intersection(item.clip);
    if (item.alpha < 1 || item.shape || !covered.Contains(inner.Min()) || !covered.Contains(inner.Max())) return false;
    bool opaque = false;
    EachGraphic(*item.object, [&](const Graphic& graphic) { opaque |= graphic.IsOpaque(); });
    return opaque;
}

}  // namespace

void Canvas::OnCreated() {
    World::Get<Canvases>();
    FitWindow();
}

void Canvas::FitWindow() {
    if (!IsRoot()) return;
    // A window without size would give a scale of 0, by which the size is divided below.
    const Vec2 window = glm::max(World::Get<Device>().screenSize, Vec2{1});
    const Vec2 ratio = window / referenceSize;
    // A window of 1080x1600 against 720x1280 gives the ratios 1.5 and 1.25. Expand takes 1.25, for
    // a canvas of 864x1280; Shrink takes 1.5, for one of 720x1067.
    const float scale = match == Match::Expand ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    Object& object = GetObject();
    object.SetAnchors({});
    object.SetLocalPosition(window / 2.0f);
    object.SetLocalScale(scale);
    object.SetSizeDelta(window / scale);
}

Canvases::Canvases() {
    World::Get<Renderer>().overlay = this;
    World::Get<Pointer>();
    World::Get<Screens>();
}

void Canvases::OnFrameStart() {
    for (Canvas* canvas : Canvas::Running()) canvas->FitWindow();
}

std::span<const Canvases::Item> Canvases::Flatten() {
    items.clear();
    for (const Canvas* canvas : Canvas::Running()) {
        if (canvas->IsRoot()) Visit(canvas->GetObject(), {nullptr, canvas, nullptr, WindowRect(), 1, false, true, 0});
    }
    // The sequence number is unique, so items of equal sort order keep their tree order although
    // the sort itself is not stable.
    const auto order = [](const Item& item) { return std::pair{item.canvas->sortOrder, item.sequence}; };
    if (!std::ranges::is_sorted(items, {}, order)) std::ranges::sort(items, {}, order);
    return items;
}

// The item comes by value, so what an object changes reaches its children but not its siblings.
void Canvases::Visit(Object& object, Item item) {
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        const Component& running = *component;
        // Compares exact types: a class derived from one of these three would have no effect here.
        const auto& type = typeid(running);
        if (type == typeid(Canvas)) {
            item.canvas = static_cast<const Canvas*>(component.get());
            // Masks above are forgotten, but alpha, grey and ray blocking still carry over. This
            // also undoes a Mask that comes earlier among the same object's components.
            item.clip = WindowRect();
            item.shape = nullptr;
        } else if (type == typeid(CanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(*component);
            item.alpha *= group.alpha;
            item.grey |= group.grey;
            item.blocksRays &= group.blocksRays;
        } else if (type == typeid(Mask)) {
            const auto& mask = static_cast<const Mask&>(*component);
            item.clip = item.clip.Intersection(object.WorldRect());
            // An inner shape replaces the outer one, of which only the rectangle still clips.
            if (mask.sprite) item.shape = &mask;
        }
    }
    item.object = &object;
    item.sequence = static_cast<int>(items.size());
    items.push_back(item);
    for (Object* child : object.Children()) {
        if (child->IsActive()) Visit(*child, item);
    }
}

std::span<const Canvases::Item> Canvases::Uncovered() {
    const auto all = Flatten();
    const auto cover = std::find_if(all.rbegin(), all.rend(), HidesWindow);
    // The base of a reverse iterator is one past its element, so stepping back keeps the cover
    // itself as the first item.
    return cover == all.rend() ? all : std::span{cover.base() - 1, all.end()};
}

bool Canvases::Prepare() {
    prepared = Uncovered();
    return !prepared.empty() && HidesWindow(prepared.front());
}

void Canvases::Paint(Painter& painter) {
    const Mask* shape = nullptr;
    const Canvas* canvas = nullptr;
    float restingScale = 1;
    for (const Item& item : prepared) {
        if (item.alpha <= 0 || item.clip.IsEmpty()) continue;
        EachGraphic(*item.object, [&](Graphic& graphic) {
            // Done per graphic, so items that draw nothing cause no changes. The exchange has
            // already updated `canvas` when RootOf reads it.
            if (item.canvas != std::exchange(canvas, item.canvas)) restingScale = RootOf(*canvas).PixelsPerUnit();
            // The mask is set under its own object's matrix and the whole window, so the graphic's
            // state has to be assigned after it. Unmasked items in between leave `shape` alone,
            // and the same mask is not set twice in a row.
            if (item.shape && item.shape != std::exchange(shape, item.shape)) {
                painter.state = {shape->GetObject().WorldMatrix(), WindowRect(), 1, restingScale};
                painter.SetMask(shape->sprite, shape->GetObject().LocalRect());
            }
            painter.state = {item.object->WorldMatrix(), item.clip, item.alpha, restingScale, item.grey, false,
                             item.shape != nullptr};
            graphic.Paint(painter);
        });
    }
}

}  // namespace Vorn
