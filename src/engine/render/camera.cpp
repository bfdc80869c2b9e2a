/*
 * Turns a camera's settings and its object's place into matrices, and maps points between the
 * world and the window with them. Lens gives the projection, ViewProjection puts the view before
 * it, and ProjectionInto stretches the result over a rectangle of pixels. ScreenToGround runs that
 * last mapping backwards.
 */
#include "engine/render/camera.h"

#include "engine/device/device.h"

namespace Vorn {

Projection::Point Projection::operator()(Vec3 world) const {
    constexpr float NEAREST = 1e-3f;
    const Vec4 projected = toWindow * Vec4{world, 1};
    if (projected.w < NEAREST) return {Vec2{0}, 0};
    return {Vec2{projected} / projected.w, pixelsPerUnit / projected.w};
}

void Camera::LookAt(Vec3 from, Vec3 target) {
    GetObject().SetPosition(from);
    GetObject().SetRotation(LookRotation(from - target));
}

bool Camera::Sees(const Object& object) const {
    return subject ? object.IsWithin(*subject) : layers >> object.layer & 1;
}

Rect Camera::ScreenRect() const {
    if (frame) return frame->WorldRect();
    const Vec2 window = World::Get<Device>().screenSize;
    return Rect::FromCorners(viewport.Min() * window, viewport.Max() * window);
}

Mat4 Camera::Lens(float aspect) const {
    // At aspect 0.5 with a narrowestAspect of 1 this is 2: twice the height at half the aspect
    // keeps the width.
    const float widening = std::max(1.0f, narrowestAspect / aspect);
    if (orthographicHeight > 0) {
        const float half = orthographicHeight * widening / 2;
        return glm::ortho(-half * aspect, half * aspect, -half, half, nearPlane, farPlane);
    }
    return glm::perspective(2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * widening), aspect, nearPlane,
                            farPlane);
}

Mat4 Camera::ViewProjection(float aspect) const {
    const Object& object = GetObject();
    // The inverse of the object's placement, without its scale: a unit quaternion's conjugate
    // undoes its rotation.
    return Lens(aspect) * glm::translate(glm::mat4_cast(glm::conjugate(object.Rotation())), -object.Position());
}

Projection Camera::ProjectionInto(const Rect& area) const {
    const float aspect = area.IsEmpty() ? 1 : area.width / area.height;
    const Mat4 toArea = Compose({area.Center(), 0}, NO_ROTATION, {area.Size() / 2.0f, 1});
    // Lens(aspect)[1].y scales heights to the range -1 to 1: an orthographicHeight of 10 gives
    // 0.2, and over 1000 pixels that makes 100 a unit.
    return {toArea * ViewProjection(aspect), Lens(aspect)[1].y * area.height / 2};
}

std::optional<Vec3> Camera::ScreenToGround(Vec2 pixel) const {
    const Mat4 toWorld = glm::inverse(ProjectionInto(ScreenRect()).toWindow);
    const auto pointAt = [&](float depth) {
        const Vec4 point = toWorld * Vec4{pixel, depth, 1};
        return Vec3{point} / point.w;
    };
    const Vec3 near = pointAt(-1);
    const Vec3 far = pointAt(1);
    // Heights of 10 and -30 give 10 / 40 = 0.25. A level ray divides by zero, and the infinity or
    // NaN fails the test below.
    const float t = near.y / (near.y - far.y);
    return t >= 0 && t <= 1 ? std::optional{glm::mix(near, far, t)} : std::nullopt;
}

void CameraView::Paint(Painter& painter) {
    if (camera && camera->IsRunning()) painter.DrawView(*camera, GetObject().WorldRect());
}

}  // namespace Vorn
