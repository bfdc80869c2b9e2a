#pragma once

#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace Vorn {

// A window with a current OpenGL ES 3 context. Internal to the engine. The constructors throw with SDL's reason.
class GlContext {
public:
    // One that nobody sees, on any machine.
    GlContext();
    GlContext(const std::string& title, Vec2 size, int samples);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    SDL_Window* Window() const { return window; }
    static bool IsSoftware();

private:
    void Open(const std::string& title, Vec2 size, int samples, uint32_t flags);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace Vorn
