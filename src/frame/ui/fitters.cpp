/*
 * Fits rectangles to the screen, their parent or a grid. Anchors are fractions of the parent, and
 * offsets are distances from those anchors.
 */
#include "frame/ui/fitters.h"

#include "engine/device/device.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"
#include "frame/global.h"

namespace Vorn {

void SafeAreaScaler::Fit() {
    const auto& device = World::Get<Device>();
    // At least 1, so that a screen without a size does not divide by zero.
    const Vec2 screen = glm::max(device.screenSize, Vec2{1});
    GetObject().SetAnchors({device.SafeArea().Min() / screen, device.SafeArea().Max() / screen});
    GetObject().SetOffsets(Vec2{0}, Vec2{0});
}

void FullArea::Apply() {
    Object& object = GetObject();
    const Vec2 screen = World::Get<Device>().screenSize;
    // The screen's corners in the parent's space. A parent that begins at 50 where the screen
    // begins at 0 gets the offset -50.
    const Vec2 min = object.Parent()->ToLocal(Vec3{0});
    const Vec2 max = object.Parent()->ToLocal({screen, 0});
    const Rect parent = object.Parent()->LocalRect();
    object.SetAnchors({Vec2{0}, Vec2{1}});
    object.SetOffsets(min - parent.Min(), max - parent.Max());
}

StretchRect::StretchRect() : referenceResolution{Global::DESIGN_WIDTH, Global::DESIGN_HEIGHT} {}

void StretchRect::OnFirstFrame() {
    // `self` is a parameter because a coroutine keeps its parameters, but not the captures of a
    // temporary lambda.
    StartRoutine(this, [](StretchRect* self) -> Routine {
        co_await EndOfFrame{};
        self->Stretch();
    }(this));
}

void StretchRect::Stretch() {
    Object& object = GetObject();
    const float y = object.LocalPosition().y;
    const Vec2 size = object.Size();
    const float parentHeight = object.Parent()->Size().y;
    // With heights of 1280 for reference and 1480 for the parent, a centred 1280 high rectangle
    // spans 100 to 1380; Top makes that 100 to 1480.
    const float below = stretchType == StretchType::Top ? parentHeight : referenceResolution.y;
    const float above = stretchType == StretchType::Bottom ? parentHeight : referenceResolution.y;

    object.SetAnchors({{0.5f, 0}, {0.5f, 1}});
    object.SetOffsets({-size.x / 2, below / 2 + y - size.y / 2}, {size.x / 2, y - above / 2 + size.y / 2});
}

void GridLayoutFilter::Setup() {
    if (!gridLayoutGroup) gridLayoutGroup = GetObject().Get<GridGroup>();
}

void GridLayoutFilter::Adjust() {
    // A count of zero would divide by zero below.
    if (!gridLayoutGroup || Row == 0 || Column == 0) return;
    gridLayoutGroup->cellSize =
        glm::max(GetObject().Size() - gridLayoutGroup->padding.Total(), Vec2{0}) / Vec2{Column, Row};
}

}  // namespace Vorn
