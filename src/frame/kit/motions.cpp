/*
 * Each motion advances by the frame's time and writes its result to the object.
 */
#include "frame/kit/motions.h"

#include <cmath>

namespace Vorn {

void Spinner::OnFrame(float dt) {
    angle = std::fmod(angle + degreesPerSecond * dt, 360.0f);
    GetObject().SetLocalAngle(angle);
}

void Pulse::OnFrame(float dt) {
    time = std::fmod(time + dt, period);
    // This is 1 at time 0 and `scale` at half the period.
    GetObject().SetLocalScale(Lerp(1, scale, (1 - std::cos(2 * PI * time / period)) / 2));
}

void Pulse::OnDisabled() {
    time = 0;
    GetObject().SetLocalScale(1);
}

void Hover::OnFrame(float dt) {
    time = std::fmod(time + dt, period);
    // Only the change in lift is added, which keeps moves made elsewhere.
    const float before = std::exchange(lift, height * std::sin(2 * PI * time / period));
    GetObject().SetLocalPosition(GetObject().LocalPosition() + Vec3{0, lift - before, 0});
}

}  // namespace Vorn
