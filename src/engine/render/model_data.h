#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/pixels.h"

namespace Vorn {

struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Pixels::Rgba color;
        uint8_t team = 0;  // 255 where the team's colour is multiplied in.
        uint8_t glow = 0;  // 255 where it is not lit.
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    mutable int rendererSlot = -1;
};

// What a glTF file holds: rigid parts with vertex colours, and clips that move them. A material named "team" takes the
// team's colour and one named "glow" is not lit. A clip's `extras` say {"loop": bool, "events": [{"time", "name"}]}.
struct ModelData {
    struct Node {
        std::string name;
        int parent = -1;  // Always before its children.
        int mesh = -1;
    };

    std::vector<Node> nodes;
    std::vector<Pose> restPoses;
    std::vector<Mesh> meshes;
    std::vector<Clip> clips;
    Vec3 boundsMin{0};  // At rest.
    Vec3 boundsMax{0};

    // -1 for an unknown name.
    int FindNode(std::string_view name) const;
    // Turns each node's local pose into its matrix in the model's space.
    void Resolve(std::span<const Pose> poses, std::vector<Mat4>& matrices) const;
};

// The model of that resource name, kept for the world's life. One that is missing or damaged gives null.
std::shared_ptr<const ModelData> FindModel(const std::string& name);

}  // namespace Vorn
