#pragma once

#include <array>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/pixels.h"

namespace Vorn {

// Collects 2D quads and draws those of one state together. Internal to the engine.
class QuadBatch {
public:
    enum class Shader { Flat, Textured, Grey, Mask };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixels::Rgba color;  // Premultiplied; an alpha of 0 adds the colour to what is there.
    };

    struct State {
        Shader shader = Shader::Textured;
        GLuint texture = 0;
        Rect clip;
        bool blend = true;
        bool masked = false;  // Drawn only where the last mask was.
        bool filtered = true;

        bool operator==(const State&) const = default;
    };

    QuadBatch();

    // The target of what is added from now on. Flush before changing it.
    Gl::Target target;

    // The corners go round the quad.
    void Add(const State& quadState, const std::array<Vertex, 4>& corners);
    void Flush();
    void ClearMask();

private:
    void ApplyState() const;

    std::array<GLuint, 4> programs;
    GLuint vertexArray = Gl::MakeVertexArray();
    GLuint buffer = Gl::MakeBuffer();
    GLuint unfilteredSampler = 0;
    State state;
    std::vector<Vertex> vertices;
};

}  // namespace Vorn
