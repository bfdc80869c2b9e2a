/*
 * Turns binary glTF files into ModelData and keeps the results by name. FindModel looks in the
 * library first, then locates the file and hands it to LoadModel, where a GltfReader copies
 * meshes, nodes and clips out of the parsed file. Whatever the reader finds wrong is thrown as an
 * exception, and LoadModel turns that into a log entry and a null pointer. Resolve later relies on
 * the order in which the reader stored the nodes.
 */
#include "engine/render/model_data.h"

#include <cstring>
#include <limits>

#include <tiny_gltf.h>

#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace Vorn {
namespace {

// Copies the bytes out because the address may not be aligned for T. A normalized integer is
// divided by its largest value, so a byte of 51 gives 0.2.
template <class T>
double ReadNumber(const uint8_t* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

// Numbers that are missing keep the fallback's component, so an empty list returns the whole
// fallback.
Vec4 VectorOr(const std::vector<double>& numbers, Vec4 fallback) {
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i)
        fallback[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    return fallback;
}

// Every index in the file is checked; a bad one throws.
class GltfReader {
public:
    // `nodeSlots` maps a node's index in the file to its index in the model, and is -1 until
    // AddNode has placed it.
    explicit GltfReader(const tinygltf::Model& file) : file(file), nodeSlots(file.nodes.size(), -1) {}

    // The order matters: AddNode checks mesh indices against the meshes read so far, ReadClip
    // needs the node slots, and the bounds need both meshes and nodes. The model is moved out at
    // the end, so a reader is good for one call.
    ModelData Read() {
        for (const auto& mesh : file.meshes) {
            Mesh& merged = model.meshes.emplace_back();
            for (const auto& primitive : mesh.primitives) AddPrimitive(primitive, merged);
        }
        // The default scene is -1 when the file names none, and the first scene is taken then.
        // Nodes outside the chosen scene are left out.
        for (const int node : file.scenes.at(std::max(file.defaultScene, 0)).nodes) AddNode(node, -1);
        for (const auto& animation : file.animations) model.clips.push_back(ReadClip(animation));
        MeasureBounds();
        return std::move(model);
    }

private:
    // An accessor's elements; missing components are 1.
    std::vector<Vec4> ReadAccessor(int index) const {
        const auto& accessor = file.accessors.at(index);
        const auto& view = file.bufferViews.at(accessor.bufferView);
        const auto& bytes = file.buffers.at(view.buffer).data;
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        // Unknown types have a negative component count and larger matrices have more than four,
        // so neither fits a Vec4.
        if (components < 1 || components > 4 || stride <= 0)
            throw std::runtime_error("an accessor has an unusable type");

        std::vector<Vec4> elements;
        for (size_t i = 0; i < accessor.count; ++i) {
            const size_t offset = view.byteOffset + accessor.byteOffset + i * stride;
            // The offset is compared first, because the subtraction would wrap around if it were
            // past the end. With 100 bytes and an offset of 90, a float vector of three needs 12
            // bytes, finds 10 and throws.
            if (offset > bytes.size() || bytes.size() - offset < static_cast<size_t>(components) * componentSize)
                throw std::runtime_error("an accessor overruns its buffer");
            // Starts with all four components at 1, so a colour stored without alpha comes out
            // opaque.
            Vec4& element = elements.emplace_back(1);
            for (int c = 0; c < components; ++c)
                element[c] = static_cast<float>(
                    ReadComponent(accessor, &bytes[offset] + static_cast<size_t>(c) * componentSize));
        }
        return elements;
    }

    static double ReadComponent(const tinygltf::Accessor& accessor, const uint8_t* bytes) {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(bytes, false);
            default: throw std::runtime_error("an accessor has an unusable component type");
        }
    }

    // Appends one primitive to a mesh that may already hold others. The material is folded into
    // the vertices as colour and flags, so that primitives of different materials can share one
    // mesh.
    void AddPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const auto positions = ReadAccessor(primitive.attributes.at("POSITION"));
        const auto normals = ReadAccessor(primitive.attributes.at("NORMAL"));
        const auto colors = primitive.attributes.contains("COLOR_0") ? ReadAccessor(primitive.attributes.at("COLOR_0"))
                                                                     : std::vector(positions.size(), Vec4{1});
        const tinygltf::Material material =
            primitive.material < 0 ? tinygltf::Material{} : file.materials.at(primitive.material);
        const Vec4 baseColor = VectorOr(material.pbrMetallicRoughness.baseColorFactor, Vec4{1});
        const auto flag = [&](const char* name) { return static_cast<uint8_t>(material.name == name ? 255 : 0); };

        // Indices in the file count from the primitive's own first vertex. If 24 vertices are
        // already there, index 5 becomes 29.
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            const Vec4 color = colors.at(i) * baseColor;
            // Uses `at` for normals and colours, so a list shorter than the positions throws
            // instead of reading past its end.
            mesh.vertices.push_back({positions[i], normals.at(i), ToRgba({color.r, color.g, color.b, color.a}),
                                     flag("team"), flag("glow")});
        }
        // A primitive without indices has -1 here, which the accessor lookup rejects with an
        // exception.
        for (const Vec4& index : ReadAccessor(primitive.indices)) {
            // Written so that a NaN names no vertex either.
            if (!(index.x >= 0 && index.x < static_cast<float>(positions.size())))
                throw std::runtime_error("an index names no vertex");
            mesh.indices.push_back(first + static_cast<uint32_t>(index.x));
        }
    }

    // Adds a node and then, depth first, its children. A parent is therefore stored before its
    // children, which lets Resolve work in a single pass.
    void AddNode(int index, int parent) {
        const auto& node = file.nodes.at(index);
        // A slot that is already taken means that the node was reached twice, through a second
        // parent or a cycle. Throwing here also keeps a cycle from recursing without end.
        if (nodeSlots[index] >= 0 || node.mesh >= std::ssize(model.meshes))
            throw std::runtime_error("the nodes do not form a tree of known meshes");
        nodeSlots[index] = static_cast<int>(model.nodes.size());

        const Vec4 rotation = VectorOr(node.rotation, {0, 0, 0, 1});
        model.nodes.push_back({node.name, parent, node.mesh});
        // glTF stores a quaternion as x, y, z, w, while the constructor takes w first.
        model.restPoses.push_back({VectorOr(node.translation, Vec4{0}),
                                   Quat{rotation.w, rotation.x, rotation.y, rotation.z},
                                   VectorOr(node.scale, Vec4{1})});
        for (const int child : node.children) AddNode(child, nodeSlots[index]);
    }

    // Each channel becomes a track of its own. The clip is as long as the latest key in any of
    // them, and a sampler with fewer values than times throws.
    Clip ReadClip(const tinygltf::Animation& animation) const {
        Clip clip{animation.name};
        for (const auto& channel : animation.channels) {
            const auto& sampler = animation.samplers.at(channel.sampler);
            const auto times = ReadAccessor(sampler.input);
            const auto values = ReadAccessor(sampler.output);
            const auto kind = channel.target_path == "rotation" ? Clip::Channel::Rotation
                              : channel.target_path == "scale"  ? Clip::Channel::Scale
                                                                : Clip::Channel::Position;
            Clip::Track& track = clip.tracks.emplace_back(Clip::Track{nodeSlots.at(channel.target_node), kind});
            for (size_t i = 0; i < times.size(); ++i) {
                track.keys.push_back({times[i].x, values.at(i)});
                clip.length = std::max(clip.length, times[i].x);
            }
        }
        if (animation.extras.IsObject()) ReadExtras(animation.extras, clip);
        return clip;
    }

    // A missing key yields a null value, which reads as false and as an array of length 0, so
    // "loop" and "events" may each be left out.
    static void ReadExtras(const tinygltf::Value& extras, Clip& clip) {
        clip.loops = extras.Get("loop").Get<bool>();
        const tinygltf::Value& events = extras.Get("events");
        for (int i = 0; i < static_cast<int>(events.ArrayLen()); ++i) {
            const tinygltf::Value& event = events.Get(i);
            if (event.IsObject())
                clip.events.push_back(
                    {static_cast<float>(event.Get("time").GetNumberAsDouble()), event.Get("name").Get<std::string>()});
        }
        // Sorted by time; stable, so that events at the same moment keep their order in the file.
        std::ranges::stable_sort(clip.events, {}, &Clip::Cue::time);
    }

    // A mesh is measured once for each node that uses it. The bounds start at zero and can just
    // grow, so they include the model's origin: a part between heights 1 and 2 gives 0 to 2.
    void MeasureBounds() {
        std::vector<Mat4> matrices;
        model.Resolve(model.restPoses, matrices);
        for (size_t i = 0; i < model.nodes.size(); ++i) {
            if (model.nodes[i].mesh < 0) continue;
            for (const Mesh::Vertex& vertex : model.meshes[model.nodes[i].mesh].vertices) {
                const Vec3 point = matrices[i] * Vec4{vertex.position, 1};
                model.boundsMin = glm::min(model.boundsMin, point);
                model.boundsMax = glm::max(model.boundsMax, point);
            }
        }
    }

    // Held by reference, so the parsed file has to outlive the reader.
    const tinygltf::Model& file;
    std::vector<int> nodeSlots;
    ModelData model;
};

std::shared_ptr<const ModelData> LoadModel(const std::filesystem::path& path) {
    try {
        tinygltf::Model file;
        std::string error, warning;
        if (!tinygltf::TinyGLTF{}.LoadBinaryFromFile(&file, &error, &warning, path)) throw std::runtime_error(error);
        return std::make_shared<ModelData>(GltfReader{file}.Read());
    } catch (const std::exception& error) {
        Log::Error("{} is damaged: {}", path.string(), error.what());
        return nullptr;
    }
}

struct ModelLibrary {
    std::map<std::string, std::shared_ptr<const ModelData>> models;
};

}  // namespace

// The first match wins if several nodes share a name.
int ModelData::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

// Needs a pose for each node. The parent's matrix is already in `matrices` when a child asks for
// it, since parents come first.
void ModelData::Resolve(std::span<const Pose> poses, std::vector<Mat4>& matrices) const {
    matrices.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i)
        matrices[i] = nodes[i].parent < 0 ? poses[i].Matrix() : matrices[nodes[i].parent] * poses[i].Matrix();
}

std::shared_ptr<const ModelData> FindModel(const std::string& name) {
    auto& models = World::Get<ModelLibrary>().models;
    if (const auto known = models.find(name); known != models.end()) return known->second;
    const auto path = World::Get<Resources>().Locate(name, {".glb"});
    // A null result is stored as well, so a missing or damaged model is not searched for, read and
    // logged again at the next request.
    return models[name] = path ? LoadModel(*path) : nullptr;
}

}  // namespace Vorn
