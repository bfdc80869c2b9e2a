/*
 * Lays a hand, a frame and four masks around a hole on a canvas of their own, and keeps that hole
 * over a target. Create joins the pieces, then Setup sizes the hole and turns the masks on or off.
 * After that, each late frame moves the root to the target's centre.
 */
#include "lobby/hub/arrow_guide.h"

#include "lobby/hub/sort_orders.h"

namespace Vorn {
namespace {

constexpr float FAR = 4000;

Handle<Object> BuildMask(Layout guide, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    const Layout mask = guide.Box("Mask").With<ColorFill>(Theme::BACKDROP.WithAlpha(0.55f)).With<PointerTarget>();
    mask->SetAnchors({anchorMin, anchorMax});
    mask->SetOffsets(offsetMin, offsetMax);
    return mask;
}

}  // namespace

ArrowGuide& ArrowGuide::Create(Object& parent, Object& target) {
    // One that points into a window has to lie over that window.
    const int sortOrder = std::max(SortOrder::GUIDE, parent.GetInParents<Canvas>()->sortOrder + 1);
    // A parent on a window at 20 gives 21, and one on a page at 0 gives 10. The parent has to lie
    // under a canvas.
    const auto root = Layout{parent}.Canvas("ArrowGuide", sortOrder).Pin(Anchor::CENTER);
    auto& guide = root.Add<ArrowGuide>();
    guide.canvas = root;
    guide.target = target;
    // Each mask is anchored to an edge of the root, so resizing the root is enough to reshape the
    // hole. The upper and lower masks also cover the corners.
    guide.masks = {BuildMask(root, {0, 0}, {0, 1}, {-FAR, 0}, {0, 0}),
                   BuildMask(root, {1, 0}, {1, 1}, {0, 0}, {FAR, 0}),
                   BuildMask(root, {0, 1}, {1, 1}, {-FAR, 0}, {FAR, FAR}),
                   BuildMask(root, {0, 0}, {1, 0}, {-FAR, -FAR}, {FAR, 0})};
    root.Image("Target", "UI/lobby/guide_frame").Fill().With<Pulse>();
    const Layout hand = root.Box("Hand").Size(104).Pin(Anchor::CENTER, {44, -24}).With<Hover>(12, 0.8f);
    guide.handImg = hand.Image("Pressing", "UI/icon/ico_hand");
    guide.handUpImg = hand.Image("Lifted", "UI/icon/ico_hand_up");
    return guide;
}

void ArrowGuide::Setup(int width, int height, bool block) {
    GetObject().SetSizeDelta({width, height});
    for (Object* mask : masks) mask->SetActive(block);
    Click();
}

void ArrowGuide::ShowHand(bool pressing) {
    handImg->SetActive(pressing);
    handUpImg->SetActive(!pressing);
}

void ArrowGuide::OnLateFrame(float) {
    if (!target) return;
    GetObject().SetPosition({target->WorldRect().Center(), 0});
}

}  // namespace Vorn
