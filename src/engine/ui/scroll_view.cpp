/*
 * Turns drags, wheel notches and passing time into one scroll position and moves the content to
 * match. In each frame the finger comes first, then a glide's target, then the remaining velocity.
 * A press, a new drag, a glide and SetPosition each clear the velocity, so an old fling cannot
 * resume after them. Every change of position goes through MoveTo, which tells the listeners of
 * onScrolled.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace Vorn {
namespace {

constexpr float FRICTION = 3;        // How fast, a second, a fling loses its speed.
constexpr float SPRING = 16;         // How fast the content closes in on an end or a glide's target.
constexpr float OVERDRAG = 0.35f;    // The share of the finger's travel that the content follows past an end.
constexpr float RESTING_SPEED = 20;  // Units a second.
constexpr float WHEEL_STEP = 140;

float Approach(float from, float to, float dt) {
    // The gap shrinks by a factor that depends on time alone, so two half steps land where one
    // whole step does. At 60 frames a second about 77% of the gap is left after each frame.
    const float next = Lerp(to, from, std::exp(-SPRING * dt));
    // The curve never quite arrives, so the last half unit is skipped. The exact comparisons that
    // end a glide rely on this.
    return std::abs(next - to) < 0.5f ? to : next;
}

}  // namespace

ScrollView& ScrollView::AddTo(Object& object, bool horizontal) {
    object.Add<Mask>();
    auto& view = object.Add<ScrollView>();
    view.horizontal = horizontal;
    view.content = object.AddChild("Content");
    view.content->SetAnchors(horizontal ? Anchors{{0, 0}, {0, 1}, {0, 0.5f}} : Anchors{{0, 1}, {1, 1}, {0.5f, 1}});
    return view;
}

void ScrollView::OnCreated() {
    World::Get<Pointer>().onPress.Add(this, [this](Object* pressed) {
        if (!pressed || !pressed->IsWithin(GetObject())) return;
        velocity = 0;
        glideTarget.reset();
    });
}

void ScrollView::OnDisabled() {
    dragging = false;
    // Brings content that was pulled past an end back within the ends and drops any fling or
    // glide.
    SetPosition(position);
}

float ScrollView::ViewLength() const {
    return GetObject().Size()[horizontal ? 0 : 1];
}

float ScrollView::MaxPosition() const {
    return std::max(0.0f, content->Size()[horizontal ? 0 : 1] - ViewLength());
}

float ScrollView::NormalizedPosition() const {
    return MaxPosition() > 0 ? Clamp01(position / MaxPosition()) : 0;
}

bool ScrollView::IsMoving() const {
    return dragging || velocity != 0 || glideTarget || position != Clamped(position);
}

void ScrollView::SetPosition(float value) {
    velocity = 0;
    glideTarget.reset();
    MoveTo(Clamped(value));
}

void ScrollView::GlideTo(float target) {
    velocity = 0;
    glideTarget = Clamped(target);
}

void ScrollView::MoveTo(float value) {
    if (value == position) return;
    position = value;
    // Scrolling on by 50 moves vertical content up by 50 and horizontal content left by 50.
    content->SetLocalPosition(horizontal ? Vec2{-position, 0} : Vec2{0, position});
    onScrolled.Fire();
}

void ScrollView::OnBeginDrag(const DragEvent&) {
    dragging = IsRunning();
    dragOrigin = previousPosition = position;
    velocity = 0;
    glideTarget.reset();
}

void ScrollView::OnDrag(const DragEvent& drag) {
    if (!dragging) return;
    const Vec3 travel = GetObject().ToLocal({drag.position, 0}) - GetObject().ToLocal({drag.start, 0});
    const float wanted = dragOrigin + (horizontal ? -travel.x : travel.y);
    // With the end at 500, a wanted 600 gives 500 + 0.35 * 100 = 535. Working from dragOrigin each
    // time keeps the damping from adding up over many events.
    MoveTo(Lerp(Clamped(wanted), wanted, OVERDRAG));
}

void ScrollView::OnEndDrag(const DragEvent&) {
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    // Builds on a glide under way, so quick notches add up: two of them from 0 aim at 280, not at
    // 140 past wherever the content has got to.
    GlideTo(glideTarget.value_or(position) - notches * WHEEL_STEP);
}

void ScrollView::OnFrame(float dt) {
    if (dt <= 0) return;
    if (dragging) {
        // Averaging with the last value smooths out jitter, and a finger that rests before it lets
        // go halves the speed each frame.
        velocity = Lerp(velocity, (position - previousPosition) / dt, 0.5f);
        previousPosition = position;
    } else if (glideTarget) {
        MoveTo(Approach(position, *glideTarget, dt));
        if (position == glideTarget) glideTarget.reset();
    } else {
        Coast(dt);
    }
}

void ScrollView::Coast(float dt) {
    const bool pastEnd = position != Clamped(position);
    // Past an end the speed dies at 32 a second instead of 3, so that the spring soon wins. A
    // fling may cross the end in one frame and is pulled back from the next.
    velocity *= std::exp(-(pastEnd ? 2 * SPRING : FRICTION) * dt);
    if (std::abs(velocity) < RESTING_SPEED) velocity = 0;
    const float next = position + velocity * dt;
    MoveTo(pastEnd ? Approach(next, Clamped(next), dt) : next);
}

}  // namespace Vorn
