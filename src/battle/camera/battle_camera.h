#pragma once

#include "battle/camera/camera_controller.h"
#include "engine/ui/pointer.h"

namespace Vorn {

// A touch on the field takes a close look, which ends a second after the player has let go.
class BattleCamera : public Component {
public:
    void Shake(float range, float duration) { cameraController->Shake(range, duration); }

private:
    void OnCreated() override;
    void OnFrame(float dt) override;
    void Recover(float dt);

    Handle<CameraController> cameraController;
    float autoRecovery = 0;
};

// The part of the screen that takes the camera's touches. A drag there also turns a returning camera round.
class BattleCameraArea : public PointerTarget, public IDragHandler {
public:
    explicit BattleCameraArea(CameraController& controller) : controller(controller) {}

    void OnBeginDrag(const DragEvent&) override;
    void OnDrag(const DragEvent&) override {}
    void OnEndDrag(const DragEvent&) override {}

private:
    Handle<CameraController> controller;
};

}  // namespace Vorn
