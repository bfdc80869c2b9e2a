#pragma once

#include "battle/camera/battle_camera_input_source.h"
#include "engine/render/camera.h"

namespace Vorn {

// Moves the camera on its object between the whole field and a close look that the player steers.
class CameraController : public Component {
public:
    enum class Motor { Overview = 0, FreeLook = 1, ToOverview = 4, ToFreeLook = 5 };

    Handle<Camera> camera;
    Handle<BattleCameraInputSource> input;
    Handle<Object> frontier;  // Where the fighting is: a close look starts there.

    Motor ActiveMotor() const { return motor; }
    void ActivateMotor(Motor next);
    void Shake(float range, float duration);

private:
    void OnCreated() override { Place(Vec3{0}); }
    void OnFrame(float dt) override;
    void Steer(float dt);
    void Travel(float dt);
    Vec3 ShakeOffset(float dt);
    void Place(Vec3 offset);

    Motor motor = Motor::Overview;
    float closeness = 0;  // From 0, the overview, to 1.
    float focusX = 0;
    float shakeRange = 0;
    float shakeDuration = 0;
    float shakeLeft = 0;
};

}  // namespace Vorn
