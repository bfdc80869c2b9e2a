#pragma once

#include <optional>

#include "engine/render/painter.h"
#include "engine/scene/listed.h"

namespace Vorn {

// Maps the world to window pixels. The default one leaves a canvas's space as it is.
struct Projection {
    struct Point {
        Vec2 position;
        float pixelsPerUnit;  // 0 for a point behind the camera.
    };

    Mat4 toWindow{1};
    float pixelsPerUnit = 1;  // At a depth of one.

    Point operator()(Vec3 world) const;
};

// Looks along its object's -z. Cameras are drawn before the canvases, in the order they were enabled.
class Camera : public Listed<Camera> {
public:
    struct Sky {
        Color bottom, top;
    };

    float fieldOfView = 35;  // In degrees, from bottom to top.
    // A view narrower than this keeps the width that it would have at this aspect, and sees more above and below.
    float narrowestAspect = 0;
    float orthographicHeight = 0;  // When above 0, the height of a view without perspective.
    float nearPlane = 0.5f;
    float farPlane = 200;

    Rect viewport{0, 0, 1, 1};  // In fractions of the window.
    // A UI object to fill in place of the viewport. Such a camera is drawn by a CameraView, among the UI.
    Handle<Object> frame;
    uint32_t layers = 1;     // A bit for each layer it sees.
    Handle<Object> subject;  // When set, it sees only what is below this.
    std::optional<Sky> sky;
    Vec3 towardsLight{-0.4f, 0.8f, 0.55f};

    void LookAt(Vec3 from, Vec3 target);
    bool Sees(const Object& object) const;

    Rect ScreenRect() const;
    Vec2 WorldToScreen(Vec3 world) const { return ProjectionInto(ScreenRect())(world).position; }
    // Where the ray through a window pixel meets the ground, y = 0.
    std::optional<Vec3> ScreenToGround(Vec2 pixel) const;

    Mat4 ViewProjection(float aspect) const;
    Projection ProjectionInto(const Rect& area) const;

private:
    Mat4 Lens(float aspect) const;
};

// Shows a camera's view in its UI object's rectangle.
class CameraView : public Graphic {
public:
    explicit CameraView(Camera& camera) : camera(camera) {}

    void Paint(Painter& painter) override;
    bool IsOpaque() const override { return camera && camera->IsRunning() && camera->sky; }

    Handle<Camera> camera;

private:
    void OnCreated() override { camera->frame = GetObject(); }
};

}  // namespace Vorn
