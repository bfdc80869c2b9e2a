#pragma once

#include "engine/ui/pointer.h"

namespace Vorn {

// Moves `content` inside its own rectangle by drag and wheel, with inertia and springy ends. The content hangs from the
// top (or left) edge and is as long as it makes itself. Positions are the distance scrolled from that edge.
class ScrollView : public PointerTarget, public IDragHandler, public IWheelHandler {
public:
    // Makes the content and clips the object.
    static ScrollView& AddTo(Object& object, bool horizontal = false);

    Handle<Object> content;

    bool IsHorizontal() const { return horizontal; }
    float ViewLength() const;
    float MaxPosition() const;
    float Position() const { return position; }
    // Jumps there, within the ends, and stops.
    void SetPosition(float value);
    // The position as a fraction of the whole way.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float fraction) { SetPosition(fraction * MaxPosition()); }
    void GlideTo(float target);
    bool IsMoving() const;

    void OnBeginDrag(const DragEvent& drag) override;
    void OnDrag(const DragEvent& drag) override;
    void OnEndDrag(const DragEvent& drag) override;
    void OnWheel(float notches) override;

    Event<> onScrolled;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnFrame(float dt) override;
    void Coast(float dt);
    void MoveTo(float value);
    float Clamped(float value) const { return std::clamp(value, 0.0f, MaxPosition()); }

    bool horizontal = false;
    bool dragging = false;
    float position = 0;
    float previousPosition = 0;
    float dragOrigin = 0;
    float velocity = 0;
    std::optional<float> glideTarget;
};

}  // namespace Vorn
