#pragma once

#include <GLES3/gl3.h>

#include "engine/base/math.h"

// The few pieces of GL that the renderer's parts share. Whatever they create goes with the context.
namespace Vorn::Gl {

// Throws with the compiler's message.
GLuint MakeProgram(const char* vertexSource, const char* fragmentSource);
GLuint MakeBuffer();
GLuint MakeVertexArray();

// Describes an attribute in the bound buffer: floats, or bytes read as 0 to 1. With `perInstance` it steps once an
// instance.
void Attribute(GLuint index, int count, GLenum type, size_t stride, size_t offset, bool perInstance = false);

void SetScissor(const Rect& area);

// Where drawing goes.
struct Target {
    GLuint framebuffer = 0;
    Vec2 size{0};

    void Bind() const;
};

// A target in memory, with depth and stencil.
class Offscreen {
public:
    explicit Offscreen(Vec2 size);
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    ~Offscreen();

    Target target;

private:
    GLuint renderbuffers[2];
};

}  // namespace Vorn::Gl
