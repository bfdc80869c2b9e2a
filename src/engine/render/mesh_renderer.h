#pragma once

#include <array>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/model_data.h"

namespace Vorn {

class Camera;
class Model;

// Draws the models that a camera sees, every copy of a part in one call. Internal to the engine.
class MeshRenderer {
public:
    MeshRenderer();

    void Draw(const Camera& camera, const Gl::Target& target, const Rect& area, const Rect& clip, float opacity);

private:
    enum Pass { SOLID, SHADOW, FADING, PASS_COUNT };

    struct Instance {
        std::array<Vec4, 3> rows;
        Vec4 tint;
        Pixels::Rgba team;
        Pixels::Rgba emission;
    };
    struct Batch {
        GLuint vertexArray;
        GLsizei indexCount;
        std::array<std::vector<Instance>, PASS_COUNT> instances;
    };

    void Collect(const Model& model, float opacity);
    void Add(const Mesh& mesh, Pass pass, const Mat4& matrix, Instance instance);
    Batch Upload(const Mesh& mesh) const;
    void UploadInstances();
    void PointAtInstances(size_t first) const;
    void DrawPass(Pass pass);
    void HandOver();

    GLuint program;
    GLuint instanceBuffer = Gl::MakeBuffer();
    Mesh shadow;
    std::vector<Batch> batches;
    std::vector<Instance> allInstances;  // Of the view being drawn, pass by pass and batch by batch.
    size_t drawnInstances = 0;
    bool software;
    size_t waitingTriangles = 0;
};

}  // namespace Vorn
