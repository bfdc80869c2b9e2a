/*
 * Gives an object a shared, read-only model and works out where its nodes are whenever someone
 * asks. Load swaps the data, and CurrentPose rebuilds the pose from rest pose, clips and the extra
 * turn into two mutable buffers. The position and rotation queries and the sockets read from
 * these, so a reference from an earlier call shows the newest pose.
 */
#include "engine/render/model.h"

#include "engine/resources/resources.h"

namespace Vorn {
namespace {

// A one-unit cube standing on the ground. Bit 0 of a corner's number picks x, bit 1 y and bit 2 z,
// so corner 5 is (1, 0, 1).
struct Placeholder {
    Placeholder() {
        ModelData block{.nodes = {{"Block", -1, 0}},
                        .restPoses = {{}},
                        .meshes = {{}},
                        .boundsMin = {-0.5f, 0, -0.5f},
                        .boundsMax = {0.5f, 1, 0.5f}};
        Mesh& mesh = block.meshes[0];
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 side{corner & 1, corner >> 1 & 1, corner >> 2};
            mesh.vertices.push_back(
                {glm::mix(block.boundsMin, block.boundsMax, side), Normalized(side - 0.5f), {200, 200, 200, 255}, 255});
        }
        mesh.indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                        1, 3, 7, 1, 7, 5, 2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4};
        data = std::make_shared<ModelData>(std::move(block));
    }

    std::shared_ptr<const ModelData> data;
};

}  // namespace

bool Model::Load(const std::string& name) {
    Stop();
    turnedNode = -1;
    const auto found = FindModel(name);
    if (!found) World::Get<Resources>().ReportMissing(name);
    data = found ? found : World::Get<Placeholder>().data;
    clips = {data, &data->clips};
    KeepRoomToBlend(data->restPoses.size());
    // Sockets outlive a reload, so their node indices are looked up again in the new data.
    for (Attachment& attachment : attachments)
        attachment.node = attachment.socket ? data->FindNode(attachment.socket->name) : -1;
    return found != nullptr;
}

const std::vector<Mat4>& Model::CurrentPose() const {
    if (!data) return matrices;
    poses = data->restPoses;
    Sample(poses);
    // Multiplying on the left turns the node in its parent's axes after the clip's rotation;
    // Resolve then carries the turn to its children.
    if (turnedNode >= 0) poses[turnedNode].rotation = turn * poses[turnedNode].rotation;
    data->Resolve(poses, matrices);
    return matrices;
}

void Model::TurnNode(std::string_view node, Quat rotation) {
    turnedNode = data ? data->FindNode(node) : -1;
    turn = rotation;
}

Vec3 Model::NodePosition(std::string_view node) const {
    const int index = data ? data->FindNode(node) : -1;
    return GetObject().ToWorld(index < 0 ? Vec3{0} : Vec3{CurrentPose()[index][3]});
}

Quat Model::NodeRotation(std::string_view node) const {
    int index = data ? data->FindNode(node) : -1;
    // Called for its side effect: it refills `poses`, which the walk up to the root reads.
    if (index >= 0) CurrentPose();
    Quat rotation = NO_ROTATION;
    for (; index >= 0; index = data->nodes[index].parent) rotation = poses[index].rotation * rotation;
    return GetObject().Rotation() * rotation;
}

Object& Model::Socket(const std::string& node) {
    for (const Attachment& attachment : attachments) {
        if (attachment.socket && attachment.socket->name == node) return *attachment.socket;
    }
    Object& socket = GetObject().AddChild(node);
    attachments.push_back({socket, data ? data->FindNode(node) : -1});
    // Places the new socket at once instead of at the next late frame.
    MoveSockets();
    return socket;
}

void Model::MoveSockets() {
    if (attachments.empty()) return;
    const auto& pose = CurrentPose();
    for (const auto& [socket, node] : attachments) {
        if (socket && node >= 0) socket->SetLocalPosition(Vec3{pose[node][3]});
    }
}

}  // namespace Vorn
