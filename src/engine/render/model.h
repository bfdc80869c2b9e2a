#pragma once

#include "engine/render/model_data.h"
#include "engine/scene/listed.h"

namespace Vorn {

// Draws a 3D model at its object and plays its clips. The parts are no scene objects, and are posed only when asked
// for.
class Model : public Listed<Model, Animator> {
public:
    Model() = default;
    explicit Model(const std::string& name) { Load(name); }

    // A model that is missing or damaged is reported and stands as a plain block without clips. Answers whether it was
    // found.
    bool Load(const std::string& name);
    const ModelData* Data() const { return data.get(); }

    bool visible = true;
    Color color;  // Multiplies everything; an alpha below 1 fades the model.
    Color teamColor;
    Color emission = Color::Black();  // Added after the light.
    float highlight = 1;              // Multiplies the brightness.
    float shadowRadius = 0;           // Of the blob on the ground below it.

    // Where the named node is now, in the world; the object's own position for an unknown name.
    Vec3 NodePosition(std::string_view node) const;
    // How the named node is turned now, in the world; the object's own rotation for an unknown name.
    Quat NodeRotation(std::string_view node) const;
    // A child object of the node's name that follows it, to hang effects on. It stays at the origin for an unknown
    // name.
    Object& Socket(const std::string& node);

    // Turns that node and what hangs on it, on top of what the clip does. One node can be turned at a time.
    void TurnNode(std::string_view node, Quat rotation);

    // Each node's matrix in the model's space, as it stands now.
    const std::vector<Mat4>& CurrentPose() const;

private:
    struct Attachment {
        Handle<Object> socket;
        int node;
    };

    void OnLateFrame(float) override { MoveSockets(); }
    void MoveSockets();

    std::shared_ptr<const ModelData> data;
    std::vector<Attachment> attachments;
    int turnedNode = -1;
    Quat turn = NO_ROTATION;
    mutable std::vector<Pose> poses;
    mutable std::vector<Mat4> matrices;
};

}  // namespace Vorn
