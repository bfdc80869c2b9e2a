/*
 * Opens an SDL window with an OpenGL ES 3 context and takes both down again. Both constructors go
 * through Open, which sets the context's attributes before the window exists, since SDL reads them
 * when it creates window and context. If either cannot be made, Open cleans up by itself, because
 * no destructor runs after a constructor throws.
 */
#include "engine/render/gl_context.h"

#include <stdexcept>

#include <SDL2/SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/gl.h"

namespace Vorn {
namespace {

// A software rasteriser allocates and frees several megabytes in every frame. Were they handed back to the system, each
// page would have to be faulted in again.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int MEGABYTE = 1 << 20;
    // Up to 24 MB of free memory stays at the heap's top, and blocks below 2 MB come from the heap
    // rather than from mappings of their own.
    mallopt(M_TRIM_THRESHOLD, 24 * MEGABYTE);
    mallopt(M_MMAP_THRESHOLD, 2 * MEGABYTE);
#endif
}

}  // namespace

GlContext::GlContext() {
    // The override priority beats the SDL_VIDEODRIVER environment variable. It must be set before
    // Open starts the video subsystem.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Open("", Vec2{16}, 0, SDL_WINDOW_HIDDEN);
}

GlContext::GlContext(const std::string& title, Vec2 size, int samples) {
    Open(title, size, samples, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

GlContext::~GlContext() {
    Close();
}

void GlContext::Open(const std::string& title, Vec2 size, int samples, uint32_t flags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string{"No graphics: "} + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                              RoundToInt(size.y), SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    // IsSoftware asks GL, which answers only once a context is current.
    if (context && IsSoftware()) KeepFreedMemory();
    if (context) return;

    // Copied first, as the SDL calls in Close may replace the message.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("No OpenGL ES 3 window: " + reason);
}

void GlContext::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlContext::IsSoftware() {
    // Null when no context is current, which counts as not software.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

}  // namespace Vorn
