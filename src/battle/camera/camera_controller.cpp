/*
 * Places the camera each frame by blending two framings with one number, closeness. The motor only
 * says which way closeness runs; Steer shifts the focus during a close look, Travel advances the
 * blend and settles the motor at either end, and Place turns the result into a position and an
 * aim. A shake is added last and leaves the steering state untouched.
 */
#include "battle/camera/camera_controller.h"

#include "engine/anim/ease.h"

namespace Vorn {
namespace {

struct Framing {
    float distance;
    float pitch;  // In degrees.
    float aimHeight;
};

constexpr Framing OVERVIEW{30, 35, 2.0f};
constexpr Framing CLOSE{18, 30, 1.7f};
// A tall view looks down more steeply, and gives its spare room to the sky rather than to the foreground.
constexpr float TALL_PITCH = 14;
constexpr float TALL_LIFT = 5;
constexpr float TRAVEL_SECONDS = 0.45f;
constexpr float FOCUS_LIMIT = 5;
constexpr float KEY_SPEED = 8;
constexpr float STRONGEST_SHAKE = 0.6f;

}  // namespace

void CameraController::ActivateMotor(Motor next) {
    // The focus is taken from the frontier only when leaving the overview. A camera turned round
    // halfway keeps its focus and so does not jump.
    if (motor == Motor::Overview && frontier) focusX = std::clamp(frontier->Position().x, -FOCUS_LIMIT, FOCUS_LIMIT);
    motor = next;
}

void CameraController::Shake(float range, float duration) {
    // Written as a negation so that NaN is refused as well as zero and negative values. A zero
    // duration would otherwise reach a division in ShakeOffset.
    if (!(range > 0 && duration > 0)) return;
    shakeRange = std::min(range, STRONGEST_SHAKE);
    shakeLeft = shakeDuration = duration;
}

void CameraController::OnFrame(float dt) {
    if (motor == Motor::FreeLook || motor == Motor::ToFreeLook) Steer(dt);
    Travel(dt);
    Place(ShakeOffset(dt));
}

void CameraController::Steer(float dt) {
    const float pixelsPerUnit = camera->ProjectionInto(camera->ScreenRect())(Vec3{focusX, 0, 0}).pixelsPerUnit;
    // Pixels become world units at the focus, and the sign is turned so that the field follows the
    // finger: at 50 pixels per unit, a drag of 100 to the right moves the focus 2 to the left.
    if (input->IsViewingActivated() && pixelsPerUnit > 0) focusX -= input->ViewX() / pixelsPerUnit;
    focusX = std::clamp(focusX + input->MovementX() * KEY_SPEED * dt, -FOCUS_LIMIT, FOCUS_LIMIT);
}

void CameraController::Travel(float dt) {
    const bool closing = motor == Motor::FreeLook || motor == Motor::ToFreeLook;
    // Both directions share this value, so a reversal carries on from where the camera is. The
    // clamp makes the ends exactly 0 and 1, which the comparisons below rely on.
    closeness = Clamp01(closeness + (closing ? dt : -dt) / TRAVEL_SECONDS);
    if (closing && closeness == 1) motor = Motor::FreeLook;
    if (!closing && closeness == 0) motor = Motor::Overview;
}

// Two waves rather than chance, which the rules draw from.
Vec3 CameraController::ShakeOffset(float dt) {
    shakeLeft = std::max(0.0f, shakeLeft - dt);
    if (shakeLeft == 0) return Vec3{0};
    // The swing fades evenly with the time left: a range of 0.6 allows 0.3 at half time.
    return Vec3{std::sin(shakeLeft * 71), std::sin(shakeLeft * 93), 0} * (shakeRange * shakeLeft / shakeDuration);
}

void CameraController::Place(Vec3 offset) {
    const float t = Eased(Ease::InOutSine, closeness);
    const Rect view = camera->ScreenRect();
    // Zero up to the narrowest aspect, then rising to 1. With a narrowestAspect of 0.5, a view of
    // 500 by 1500 gives 0.5 * 3 - 1 = 0.5, half of the extra pitch and lift.
    const float tallness = view.IsEmpty() ? 0 : Clamp01(camera->narrowestAspect * view.height / view.width - 1);
    const float pitch = glm::radians(Lerp(OVERVIEW.pitch, CLOSE.pitch, t) + TALL_PITCH * tallness);
    const float aimHeight = Lerp(OVERVIEW.aimHeight + TALL_LIFT * tallness, CLOSE.aimHeight, t);
    // Multiplying by t keeps the overview centred whatever focusX holds. The camera's position is
    // built from this aim, so a shake moves both and does not turn the view.
    const Vec3 aim = Vec3{focusX * t, aimHeight, 0} + offset;
    camera->LookAt(aim + Vec3{0, std::sin(pitch), std::cos(pitch)} * Lerp(OVERVIEW.distance, CLOSE.distance, t), aim);
}

}  // namespace Vorn
