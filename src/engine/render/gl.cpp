/*
 * Wraps the GL calls for making shader programs, buffers, vertex arrays and offscreen targets.
 * They act on the current context and its bound objects, so a vertex array and a buffer must be
 * bound before Attribute, and Bind leaves its framebuffer in place for what is drawn next.
 */
#include "engine/render/gl.h"

#include <stdexcept>
#include <string>

namespace Vorn::Gl {
namespace {

void AttachShader(GLuint program, GLenum kind, const char* source) {
    // GLSL wants #version at the very start, so it comes from here and the sources must not repeat
    // it.
    const char* pieces[]{"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[1024]{};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        throw std::runtime_error(std::string{"A shader does not compile: "} + message);
    }
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, and goes together with its program.
    glDeleteShader(shader);
}

}  // namespace

GLuint MakeProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("A shader program does not link");
    return program;
}

GLuint MakeBuffer() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}

GLuint MakeVertexArray() {
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    return array;
}

void Attribute(GLuint index, int count, GLenum type, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(index);
    // Any type but float is normalised, so an unsigned byte of 255 arrives as 1. The attribute
    // keeps reading the buffer that is bound now.
    glVertexAttribPointer(
        index, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL takes an offset
    glVertexAttribDivisor(index, perInstance);
}

void SetScissor(const Rect& area) {
    const int left = RoundToInt(area.x);
    const int bottom = RoundToInt(area.y);
    glEnable(GL_SCISSOR_TEST);
    // Rounding the edges rather than the size lets neighbours meet: 0.4 to 10.6 becomes 0 to 11,
    // and an area that starts at 10.6 starts at 11. GL rejects a negative size, hence the lower
    // limit.
    glScissor(left, bottom, std::max(0, RoundToInt(area.Max().x) - left),
              std::max(0, RoundToInt(area.Max().y) - bottom));
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, RoundToInt(size.x), RoundToInt(size.y));
}

Offscreen::Offscreen(Vec2 size) : target{0, size} {
    constexpr GLenum FORMATS[]{GL_RGBA8, GL_DEPTH24_STENCIL8};
    constexpr GLenum ATTACHMENTS[]{GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
    glGenFramebuffers(1, &target.framebuffer);
    glGenRenderbuffers(2, renderbuffers);
    // Attaching works on the bound framebuffer, so this comes first. It is still bound when the
    // constructor returns.
    target.Bind();
    for (int i = 0; i < 2; ++i) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[i]);
        glRenderbufferStorage(GL_RENDERBUFFER, FORMATS[i], RoundToInt(size.x), RoundToInt(size.y));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, ATTACHMENTS[i], GL_RENDERBUFFER, renderbuffers[i]);
    }
}

Offscreen::~Offscreen() {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(2, renderbuffers);
}

}  // namespace Vorn::Gl
