#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/pixels.h"

namespace Vorn {

// Marks the top of a tree that a canvas paints, and no camera.
class PaintedTree : public Component {};

// What is painted over the cameras: the UI.
class Overlay {
public:
    virtual ~Overlay() = default;
    // Gets ready for Paint, and answers whether it will hide the whole window.
    virtual bool Prepare() = 0;
    virtual void Paint(Painter& painter) = 0;
};

// Draws frames: World::Get<Renderer>(). Where there is no window it makes a hidden graphics context when it first
// draws.
class Renderer {
public:
    Renderer();
    ~Renderer();

    Overlay* overlay = nullptr;

    // Into the window, whose context has to be current.
    void DrawToWindow();
    // Into memory, waiting until the last pixel is done.
    void DrawOffscreen();
    Pixels CaptureFrame();
    // What one camera sees, transparent where there is nothing.
    Pixels Capture(Camera& camera, Vec2 size);

private:
    struct Backend;

    Backend& GetBackend();
    void DrawFrame(Gpu& gpu);

    std::unique_ptr<Backend> backend;
};

}  // namespace Vorn
