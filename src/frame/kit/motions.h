#pragma once

#include "engine/scene/object.h"

// Idle motions that keep a screen alive. Each runs while its component is enabled.
namespace Vorn {

class Spinner : public Component {
public:
    explicit Spinner(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

private:
    void OnFrame(float dt) override;

    float degreesPerSecond;
    float angle = 0;
};

// Swells and shrinks; the object is back at scale 1 when it stops.
class Pulse : public Component {
public:
    explicit Pulse(float scale = 1.05f, float period = 0.6f) : scale(scale), period(period) {}

private:
    void OnFrame(float dt) override;
    void OnDisabled() override;

    float scale;
    float period;
    float time = 0;
};

// Floats up and down about wherever the object is put. Not for a member of a group, which places it anew in every
// frame.
class Hover : public Component {
public:
    explicit Hover(float height = 8, float period = 2) : height(height), period(period) {}

private:
    void OnFrame(float dt) override;

    float height;
    float period;
    float time = 0;
    float lift = 0;
};

}  // namespace Vorn
