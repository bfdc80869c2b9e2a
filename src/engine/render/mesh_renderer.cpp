/*
 * Draws the models that a camera sees, with instancing: each mesh is uploaded once and drawn in at
 * most one call per pass for all its copies. Draw first collects an instance for every visible
 * mesh node and shadow, then uploads them in one buffer and draws the solid, shadow and fading
 * passes in turn. UploadInstances and DrawPass must walk passes and batches in the same order,
 * because only the running count drawnInstances tells where a batch's instances begin. Each pass
 * empties its lists, ready for the next Draw.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/model.h"

namespace Vorn {
namespace {

// All the lighting is done a vertex: the models are low in polygons, and a software rasteriser pays by the pixel.
constexpr const char* VERTEX_SHADER = R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec3 normal;
    layout(location = 2) in vec4 paint;
    layout(location = 3) in vec2 teamAndGlow;
    layout(location = 4) in mat3x4 rows;
    layout(location = 7) in vec4 tint;
    layout(location = 8) in vec3 team;
    layout(location = 9) in vec3 emission;
    uniform mat4 viewProjection;
    uniform vec3 towardsLight;
    out vec4 color;

    const vec3 SHADE = vec3(0.60, 0.62, 0.80);
    const vec3 SUN = vec3(1.0, 0.98, 0.93);

    void main() {
        vec3 facing = normalize(vec4(normal, 0.0) * rows);
        float lit = dot(facing, towardsLight);
        vec3 light = mix(SHADE, SUN, smoothstep(-0.1, 0.5, lit)) + 0.09 * smoothstep(0.6, 1.0, lit);
        vec3 base = paint.rgb * mix(vec3(1.0), team, teamAndGlow.x) * mix(light, vec3(1.0), teamAndGlow.y);
        float alpha = paint.a * tint.a;
        color = vec4(min(base * tint.rgb + emission, 1.0) * alpha, alpha);
        gl_Position = viewProjection * vec4(vec4(position, 1.0) * rows, 1.0);
    })";

constexpr const char* FRAGMENT_SHADER = "in vec4 color; out vec4 result; void main() { result = color; }";

// Just above the ground at y = 0, so that the two do not fight over the same depth.
constexpr float SHADOW_HEIGHT = 0.03f;
constexpr size_t TRIANGLES_A_HANDOVER = 16000;

// A disc of radius 1 that is darkest in the middle.
Mesh MakeShadow() {
    constexpr uint32_t SIDES = 12;
    const auto vertex = [](Vec3 position, uint8_t alpha) {
        // The last two values are team and glow: no team colour, and a full glow, which makes the
        // shader leave out the light.
        return Mesh::Vertex{position, {0, 1, 0}, {10, 16, 40, alpha}, 0, 255};
    };
    Mesh mesh{{vertex(Vec3{0}, 130)}};
    for (uint32_t i = 0; i < SIDES; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / SIDES;
        mesh.vertices.push_back(vertex({std::sin(angle), 0, std::cos(angle)}, 35));
        // The remainder closes the ring: side 11 joins vertices 12 and 1. Seen from above the
        // corners run counterclockwise, so culling keeps the upper face.
        mesh.indices.insert(mesh.indices.end(), {0, i + 1, (i + 1) % SIDES + 1});
    }
    return mesh;
}

template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

}  // namespace

MeshRenderer::MeshRenderer()
    : program(Gl::MakeProgram(VERTEX_SHADER, FRAGMENT_SHADER)),
      shadow(MakeShadow()),
      software(GlContext::IsSoftware()) {}

void MeshRenderer::Draw(const Camera& camera, const Gl::Target& target, const Rect& area, const Rect& clip,
                        float opacity) {
    for (const Model* model : Model::Running()) {
        if (model->visible && model->Data() && camera.Sees(model->GetObject())) Collect(*model, opacity);
    }

    target.Bind();
    glViewport(RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height));
    Gl::SetScissor(clip);
    // A depth clear obeys the depth mask, so writing must be on first. The scissor confines the
    // clear to clip.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Mat4 viewProjection = camera.ViewProjection(area.width / area.height);
    const Vec3 towardsLight = Normalized(camera.towardsLight);
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE, &viewProjection[0].x);
    glUniform3fv(glGetUniformLocation(program, "towardsLight"), 1, &towardsLight.x);
    UploadInstances();
    for (const Pass pass : {SOLID, SHADOW, FADING}) DrawPass(pass);
    HandOver();
}

void MeshRenderer::Collect(const Model& model, float opacity) {
    const Object& object = model.GetObject();
    const float alpha = Clamp01(model.color.a * opacity);
    if (alpha <= 0) return;
    const Instance look{{},
                        {Vec3{model.color.r, model.color.g, model.color.b} * model.highlight, alpha},
                        ToRgba(model.teamColor),
                        ToRgba(model.emission)};

    const ModelData& data = *model.Data();
    const auto& pose = model.CurrentPose();
    for (size_t i = 0; i < data.nodes.size(); ++i) {
        // Nodes without a mesh have a negative index. The pose is read with the node's own index.
        if (const int mesh = data.nodes[i].mesh; mesh >= 0)
            Add(data.meshes[mesh], alpha < 1 ? FADING : SOLID, object.WorldMatrix() * pose[i], look);
    }
    if (model.shadowRadius <= 0) return;
    // The object's own height is left out, so the shadow stays on the ground below a raised model.
    const Vec3 foot{object.Position().x, SHADOW_HEIGHT, object.Position().z};
    // The disc has radius 1, so the scale is the radius itself: 0.5 on an object scaled by 2 gives
    // 1. Its alpha follows the model's, so both fade together.
    Add(shadow, SHADOW, Compose(foot, NO_ROTATION, Vec3{model.shadowRadius * object.Scale().x}),
        {.tint = {1, 1, 1, alpha}});
}

void MeshRenderer::Add(const Mesh& mesh, Pass pass, const Mat4& matrix, Instance instance) {
    // A negative slot means not uploaded yet. The mesh then keeps its index into batches, so
    // batches must not be removed or reordered.
    if (mesh.rendererSlot < 0) {
        mesh.rendererSlot = static_cast<int>(batches.size());
        batches.push_back(Upload(mesh));
    }
    // The transposed matrix's columns are the rows of the original. The fourth is 0, 0, 0, 1 for a
    // plain placement, so the shader does without it.
    const Mat4 rows = glm::transpose(matrix);
    instance.rows = {rows[0], rows[1], rows[2]};
    batches[mesh.rendererSlot].instances[pass].push_back(instance);
}

MeshRenderer::Batch MeshRenderer::Upload(const Mesh& mesh) const {
    using Vertex = Mesh::Vertex;
    const GLuint vertexArray = Gl::MakeVertexArray();
    glBindVertexArray(vertexArray);
    // The vertex array must be bound by now, since it records the index buffer's binding.
    Fill(GL_ELEMENT_ARRAY_BUFFER, Gl::MakeBuffer(), mesh.indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, Gl::MakeBuffer(), mesh.vertices, GL_STATIC_DRAW);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::Attribute(3, 2, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, team));

    return {vertexArray, static_cast<GLsizei>(mesh.indices.size())};
}

// Giving a buffer new contents makes a software rasteriser copy its whole shading state for the next draw, so the
// instances of all the draws go up at once.
void MeshRenderer::UploadInstances() {
    // Laid out pass by pass, and batch by batch within each: when two batches have 3 and 2 solid
    // instances, the second starts at 3 and the next pass at 5.
    allInstances.clear();
    drawnInstances = 0;
    for (const Pass pass : {SOLID, SHADOW, FADING}) {
        for (const Batch& batch : batches)
            allInstances.insert(allInstances.end(), batch.instances[pass].begin(), batch.instances[pass].end());
    }
    Fill(GL_ARRAY_BUFFER, instanceBuffer, allInstances, GL_STREAM_DRAW);
}

// Into the bound vertex array: the instances from that index of the uploaded ones on.
void MeshRenderer::PointAtInstances(size_t first) const {
    // OpenGL ES 3.0 cannot start an instanced draw at a later instance, so the attributes
    // themselves are moved along the buffer.
    const size_t start = first * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint row = 0; row < 3; ++row)
        Gl::Attribute(4 + row, 4, GL_FLOAT, sizeof(Instance), start + row * sizeof(Vec4), true);
    Gl::Attribute(7, 4, GL_FLOAT, sizeof(Instance), start + offsetof(Instance, tint), true);
    Gl::Attribute(8, 3, GL_UNSIGNED_BYTE, sizeof(Instance), start + offsetof(Instance, team), true);
    Gl::Attribute(9, 3, GL_UNSIGNED_BYTE, sizeof(Instance), start + offsetof(Instance, emission), true);
}

void MeshRenderer::DrawPass(Pass pass) {
    pass == SOLID ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    // Shadows are tested against depth, so solid models hide them, but they write none.
    glDepthMask(pass != SHADOW);
    for (Batch& batch : batches) {
        auto& instances = batch.instances[pass];
        if (instances.empty()) continue;
        glBindVertexArray(batch.vertexArray);
        PointAtInstances(drawnInstances);
        glDrawElementsInstanced(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances.size()));
        drawnInstances += instances.size();
        // 100 instances of a mesh with 600 indices are 20000 triangles, enough to hand over at
        // once.
        waitingTriangles += instances.size() * batch.indexCount / 3;
        if (waitingTriangles >= TRIANGLES_A_HANDOVER) HandOver();
        instances.clear();
    }
}

// A software rasteriser sets triangles up on this thread, and its own threads are idle until they are given them.
void MeshRenderer::HandOver() {
    // Flushing lets the work start while later draws are still being prepared. On hardware it is
    // left out, and only the count restarts.
    if (software) glFlush();
    waitingTriangles = 0;
}

}  // namespace Vorn
