/*
 * Draws cameras and the overlay into the window, an offscreen frame or a picture of one camera.
 * The entry points aim the shared quad batch at a target before drawing, and the capturing ones
 * read the result back as straight-alpha pixels. Capture can interrupt a frame in progress, so it
 * finishes the pending quads first and restores the target afterwards.
 */
#include "engine/render/renderer.h"

#include <SDL2/SDL_video.h>

#include "engine/device/device.h"
#include "engine/render/gl_context.h"
#include "engine/render/gpu.h"

namespace Vorn {
namespace {

void Clear(const Gl::Target& target, float alpha) {
    target.Bind();
    // The scissor of an earlier draw would otherwise limit the clear to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

Pixels ReadBack(const Gl::Target& target) {
    Pixels pixels{RoundToInt(target.size.x), RoundToInt(target.size.y)};
    target.Bind();
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    // OpenGL hands over the bottom row first, while Pixels starts at the top. With an odd height
    // the middle row stays put.
    for (int y = 0; y < pixels.height / 2; ++y)
        std::swap_ranges(&pixels.At(0, y), &pixels.At(0, y) + pixels.width, &pixels.At(0, pixels.height - 1 - y));

    // Undoes the premultiplied alpha: a channel of 64 at alpha 128 becomes 127. Additive drawing
    // can leave a channel above its alpha, hence the limit of 255; an alpha of 0 is skipped, as it
    // cannot be divided by.
    for (Pixels::Rgba& pixel : pixels.data) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto straight = [&](uint8_t channel) {
            return static_cast<uint8_t>(std::min(255, channel * 255 / pixel.a));
        };
        pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
    }
    return pixels;
}

}  // namespace

struct Renderer::Backend {
    // Has to stay the first member: the context must exist before the GL objects below are made,
    // and outlive them on destruction. None is made where one is already current.
    std::unique_ptr<GlContext> hiddenContext = SDL_GL_GetCurrentContext() ? nullptr : std::make_unique<GlContext>();
    Gpu gpu;
    std::optional<Gl::Offscreen> frame;
};

Renderer::Renderer() = default;

// Defined here because destroying the unique_ptr needs the complete Backend.
Renderer::~Renderer() = default;

Renderer::Backend& Renderer::GetBackend() {
    if (!backend) backend = std::make_unique<Backend>();
    return *backend;
}

void Renderer::DrawFrame(Gpu& gpu) {
    gpu.atlas.Trim();
    Painter painter{gpu, gpu.quads.target.size};
    // Prepare runs before any camera is drawn; when it reports that the window will be hidden,
    // both the clear and the cameras are skipped.
    if (!overlay || !overlay->Prepare()) {
        Clear(gpu.quads.target, 1);
        // By index, because a portrait that is rendered on the way brings a camera of its own.
        for (size_t i = 0; i < Camera::Running().size(); ++i) {
            Camera& camera = *Camera::Running()[i];
            if (!camera.frame) painter.DrawView(camera, camera.ScreenRect());
        }
    }
    if (overlay) overlay->Paint(painter);
    gpu.quads.Flush();
}

void Renderer::DrawToWindow() {
    Gpu& gpu = GetBackend().gpu;
    gpu.quads.target = {0, World::Get<Device>().screenSize};
    DrawFrame(gpu);
}

void Renderer::DrawOffscreen() {
    auto& [context, gpu, frame] = GetBackend();
    const Vec2 size = World::Get<Device>().screenSize;
    // The frame is kept between calls and made anew only when the screen's size changes.
    if (!frame || frame->target.size != size) frame.emplace(size);
    gpu.quads.target = frame->target;
    DrawFrame(gpu);
    glFinish();
}

Pixels Renderer::CaptureFrame() {
    DrawOffscreen();
    return ReadBack(backend->frame->target);
}

Pixels Renderer::Capture(Camera& camera, Vec2 size) {
    Gpu& gpu = GetBackend().gpu;
    // Quads already collected were converted for the old target's size, so they must be drawn
    // there before the switch.
    gpu.quads.Flush();
    const Gl::Offscreen picture{size};
    const Gl::Target interrupted = std::exchange(gpu.quads.target, picture.target);
    Clear(picture.target, 0);
    Painter{gpu, size}.DrawView(camera, {0, 0, size.x, size.y});
    // Without this flush the last quads would land in the interrupted target. Putting the field
    // back is enough for the batch, which binds its target at its next flush.
    gpu.quads.Flush();
    gpu.quads.target = interrupted;
    return ReadBack(picture.target);
}

}  // namespace Vorn
