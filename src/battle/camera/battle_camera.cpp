/*
 * Chooses the camera controller's motor from the player's touches, while the controller does the
 * moving. A press on the camera area starts the close look, and a spell without a held pointer
 * ends it.
 */
#include "battle/camera/battle_camera.h"

#include "frame/global.h"

namespace Vorn {
namespace {

using Motor = CameraController::Motor;

constexpr float RECOVERY_SECONDS = 1;

}  // namespace

void BattleCamera::OnCreated() {
    cameraController = GetObject().Get<CameraController>();
    Global::Instance()->BattleCamera = this;
}

void BattleCamera::OnFrame(float dt) {
    const bool touched = World::Get<Input>().PointerWentDown() && cameraController->input->IsPointerOnArea();
    if (touched && cameraController->ActiveMotor() == Motor::Overview)
        cameraController->ActivateMotor(Motor::ToFreeLook);
    if (cameraController->ActiveMotor() == Motor::FreeLook) Recover(dt);
}

void BattleCamera::Recover(float dt) {
    // A pointer held anywhere restarts the wait, not just one on the camera area. Time counts in
    // FreeLook alone, so a quick tap still gets its full second after the camera has arrived.
    autoRecovery = World::Get<Input>().IsPointerHeld() ? 0 : autoRecovery + dt;
    if (autoRecovery <= RECOVERY_SECONDS) return;
    autoRecovery = 0;
    cameraController->ActivateMotor(Motor::ToOverview);
}

void BattleCameraArea::OnBeginDrag(const DragEvent&) {
    controller->ActivateMotor(Motor::ToFreeLook);
}

}  // namespace Vorn
