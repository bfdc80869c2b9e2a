/*
 * Gathers quads as triangles and draws them with one call for each run of equal state. Add flushes
 * when the state changes, then appends; Flush sets the GL state through ApplyState, uploads and
 * draws. Positions are converted with the target's size as they are added, which is why the target
 * may change only after a flush. Mask quads mark the stencil buffer, and masked quads test it
 * until ClearMask.
 */
#include "engine/render/quad_batch.h"

#include <string>

namespace Vorn {
namespace {

constexpr const char* VERTEX_SHADER = R"(
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec2 vertexUv;
    layout(location = 2) in vec4 vertexColor;
    out vec2 uv;
    out vec4 color;
    void main() {
        uv = vertexUv;
        color = vertexColor;
        gl_Position = vec4(position, 0.0, 1.0);
    })";

// One small program a job: a software rasteriser pays for every branch in every pixel.
GLuint MakeProgram(const char* body) {
    const std::string source =
        std::string{"uniform sampler2D picture; in vec2 uv; in vec4 color; out vec4 result; void main() {"} + body +
        "}";
    return Gl::MakeProgram(VERTEX_SHADER, source.c_str());
}

// Where the textured shader reads plain white.
constexpr Vec2 WHITE_UV{-1};
// In pixels. Up to here a needless texture look-up costs less than a change of state.
constexpr float SMALL_AREA = 4096;

// Half the cross product of the diagonals, which also holds for turned quads. A square of 64 by 64
// gives 4096 and so still counts as small.
float AreaOf(const std::array<QuadBatch::Vertex, 4>& corners) {
    const Vec2 a = corners[2].position - corners[0].position;
    const Vec2 b = corners[3].position - corners[1].position;
    return std::abs(a.x * b.y - a.y * b.x) / 2;
}

}  // namespace

// The programs stand in the order of the Shader enum, which ApplyState uses as an index. The
// textured one takes white instead of the texel where uv.x is below -0.5, leaving the vertex
// colour alone. The mask one discards faint pixels, so they leave no mark in the stencil.
QuadBatch::QuadBatch()
    : programs{
          MakeProgram("result = color;"),
          MakeProgram("result = max(texture(picture, uv), float(uv.x < -0.5)) * color;"),
          MakeProgram(
              "vec4 c = texture(picture, uv) * color; result = vec4(vec3(dot(c.rgb, vec3(0.3, 0.55, 0.11))), c.a);"),
          MakeProgram("if (texture(picture, uv).a < 0.5) discard; result = vec4(0.0);"),
      } {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Gl::Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

    // A bound sampler overrides the texture's own settings, so one texture can be drawn both
    // filtered and unfiltered.
    glGenSamplers(1, &unfilteredSampler);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(unfilteredSampler, filter, GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(unfilteredSampler, axis, GL_CLAMP_TO_EDGE);
}

void QuadBatch::Add(const State& quadState, const std::array<Vertex, 4>& corners) {
    // A small flat quad may join a batch of pictures with the same clip and masking, whatever
    // their texture, because WHITE_UV makes the texture irrelevant to it. This spares two changes
    // of state when a small rectangle lies between pictures.
    const bool joinsPictures = quadState.shader == Shader::Flat && !vertices.empty() && AreaOf(corners) <= SMALL_AREA &&
                               state == State{Shader::Textured, state.texture, quadState.clip, true, quadState.masked};
    if (!joinsPictures && quadState != state) {
        Flush();
        state = quadState;
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        Vertex& vertex = vertices.emplace_back(corners[corner]);
        // Turns pixels into clip space from -1 to 1: x = 600 on a target 800 wide becomes 0.5.
        vertex.position = vertex.position * 2.0f / target.size - 1.0f;
        if (joinsPictures) vertex.uv = WHITE_UV;
    }
}

void QuadBatch::ApplyState() const {
    const auto enable = [](GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); };
    const bool writesMask = state.shader == Shader::Mask;
    target.Bind();
    Gl::SetScissor(state.clip);
    glUseProgram(programs[static_cast<size_t>(state.shader)]);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    // Sampler 0 means none, which leaves the texture's own filtering in force.
    glBindSampler(0, state.filtered ? 0 : unfilteredSampler);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    enable(GL_BLEND, state.blend);
    // Suits premultiplied colours. The mask shader's zero output then leaves the picture as it was
    // when blending is on.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    enable(GL_STENCIL_TEST, state.masked || writesMask);
    // A mask passes everywhere and writes 1 where its pixels survive; masked quads pass only where
    // a 1 stands and change nothing. Several masks add up until they are cleared.
    glStencilFunc(writesMask ? GL_ALWAYS : GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, writesMask ? GL_REPLACE : GL_KEEP);
}

void QuadBatch::Flush() {
    if (vertices.empty()) return;
    ApplyState();
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
}

void QuadBatch::ClearMask() {
    // Quads still waiting may depend on the old mask, so they are drawn before it goes.
    Flush();
    target.Bind();
    // glClear obeys the scissor, so a clip left on would clear only part of the mask.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace Vorn
