/*
 * Loads a small glTF model built in memory and checks its nodes, clips, failures and looks. The
 * fixture writes the file into the scratch resources before a test adds signs by name. Nodes and
 * events are read after running the world, while looks are read from pixels of a captured frame.
 * Where a sign isn't in the middle, the camera's own WorldToScreen tells which pixel to read, so
 * projection and drawing are checked against each other.
 */
#include "engine/render/model.h"

#include "engine/render/portrait.h"
#include "tests/engine/render/drawing_fixture.h"
#include "tests/engine/render/glb_file.h"

namespace Vorn {
namespace {

// A white, unlit triangle facing +z, which the clip "Lift" raises by 2 in a second. "Tip" is its top corner.
constexpr const char* SIGN = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Body", "mesh": 0, "children": [1]}, {"name": "Tip", "translation": [0, 1, 0]}],
    "materials": [{"name": "glow"}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2, "material": 0}]}],
    "animations": [{"name": "Lift", "extras": {"events": [{"time": 0.5, "name": "OnHalf"}]},
        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
        "samplers": [{"input": 3, "output": 4}]}],
    "accessors": [
        {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
        {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
        {"bufferView": 0, "byteOffset": 104, "componentType": 5125, "count": 3, "type": "SCALAR"},
        {"bufferView": 0, "byteOffset": 72, "componentType": 5126, "count": 2, "type": "SCALAR"},
        {"bufferView": 0, "byteOffset": 80, "componentType": 5126, "count": 2, "type": "VEC3"}],
    "bufferViews": [{"buffer": 0, "byteLength": 116}], "buffers": [{"byteLength": 116}]})";

// The order and sizes of the fields are the byte offsets in SIGN: positions at 0, normals at 36,
// times at 72, lift at 80, indices at 104, and 116 bytes in all. A change here needs the same
// change in the accessors there.
struct SignBuffer {
    Vec3 positions[3]{{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
    Vec3 normals[3]{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    float times[2]{0, 1};
    Vec3 lift[2]{{0, 0, 0}, {0, 2, 0}};
    uint32_t indices[3]{0, 1, 2};
};

std::string Glb(std::string json) {
    const SignBuffer buffer;
    // The size is passed along because the bytes contain zeros, at which a plain C string would
    // end.
    return GlbFile(std::move(json), {reinterpret_cast<const char*>(&buffer), sizeof buffer});
}

class ModelTest : public DrawingTest {
protected:
    ModelTest() {
        resources.Write("sign.glb", Glb(SIGN));
        camera.LookAt({0, 0, 10}, Vec3{0});
    }

    static Model& AddSign(Vec3 position, Color color = {}, const std::string& name = "sign") {
        auto& model = Object::Create("Sign").Add<Model>(name);
        model.GetObject().SetPosition(position);
        model.color = color;
        return model;
    }

    // Created after the base class has made the world and before the constructor's body aims it.
    Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(ModelTest, ClipsMoveNodesAndFireWithoutDrawing) {
    Model& sign = AddSign({5, 0, 0});
    const Object& socket = sign.Socket("Tip");
    std::vector<std::string> events;
    sign.onEvent.Add(sign, [&](const std::string& name) { events.push_back(name); });
    sign.Play("Lift");
    // Runs half a second past the end of the clip, which must neither start over nor fire its
    // event twice. The tip then rests at 1 + 2 = 3 above the object, which stands at x = 5.
    world.Run(1.5f);

    EXPECT_THAT(events, testing::ElementsAre("OnHalf"));
    EXPECT_EQ(sign.NodePosition("Tip"), Vec3(5, 3, 0));
    EXPECT_EQ(socket.Position(), Vec3(5, 3, 0));
}

TEST_F(ModelTest, ANodeIsTurnedByItsParentsAndItsObject) {
    Model& sign = AddSign(Vec3{0});
    const Quat turn = EulerRotation({0, 90, 0});
    const Quat lean = EulerRotation({30, 0, 0});
    sign.GetObject().SetRotation(lean);
    sign.TurnNode("Body", turn);
    // A quaternion and its negative are the same rotation, hence the absolute value. The object's
    // lean applies outside the node's turn, so swapping the factors would give another rotation.
    // An unknown node answers with the object's own rotation.
    EXPECT_NEAR(std::abs(glm::dot(sign.NodeRotation("Tip"), lean * turn)), 1, 1e-6f);
    EXPECT_NEAR(std::abs(glm::dot(sign.NodeRotation("Unknown"), lean)), 1, 1e-6f);
}

TEST_F(ModelTest, ADamagedFileIsReplacedByABlock) {
    // Each pair is a piece of SIGN and what takes its first place there. In order: more positions
    // than the buffer holds, too few for index 2, a node that is its own child, a mesh, an
    // accessor and a node that don't exist, and text that isn't JSON.
    const std::pair<std::string, std::string> damages[]{
        {R"("count": 3, "type": "VEC3")", R"("count": 99, "type": "VEC3")"},
        {R"("count": 3, "type": "VEC3")", R"("count": 2, "type": "VEC3")"},
        {R"("children": [1])", R"("children": [0])"},
        {R"("mesh": 0)", R"("mesh": 7)"},
        {R"("indices": 2)", R"("indices": 70000)"},
        {R"("node": 0)", R"("node": 9)"},
        {"{", "["},
    };
    Model& model = AddSign(Vec3{0});
    int number = 0;
    for (const auto& [sound, damaged] : damages) {
        std::string json = SIGN;
        // A name of its own for each damage, so that no case can be answered with the model of
        // another.
        const std::string name = std::to_string(++number);
        resources.Write(name + ".glb", Glb(json.replace(json.find(sound), sound.size(), damaged)));
        EXPECT_FALSE(model.Load(name)) << damaged;
    }
    EXPECT_NE(RgbAt(Frame(), 50, 55), 0U);
}

TEST_F(ModelTest, TheNearestModelOfASeenLayerShows) {
    // Nearest to the camera, but on a layer it doesn't see, so no red may show.
    AddSign({0, 0, 2}, Color::Hex(0xFF0000)).GetObject().layer = 3;
    Model& near = AddSign({0, 0, 1}, Color::Hex(0x004000));
    near.highlight = 2;
    near.emission = Color::Hex(0x000020);
    AddSign({0, 0, 0}, Color::Hex(0x0000FF));
    // The highlight doubles the green from 0x40 to 0x80, and the emission adds 0x20 of blue. The
    // blue sign behind stays hidden.
    EXPECT_EQ(RgbAt(Frame(), 50, 50), 0x008020U);
}

// The copies of all the parts and passes share one upload, so each draw has to find its own.
TEST_F(ModelTest, CopiesOfSeveralModelsAndPassesEachKeepTheirPlaceAndLook) {
    resources.Write("other.glb", Glb(SIGN));
    camera.LookAt({0, 0, 14}, Vec3{0});
    const std::pair<Vec3, Color> signs[]{{{-3, 1.5f, 0}, Color::Hex(0xFF0000)},
                                         {{3, 1.5f, 0}, Color::Hex(0xFFFF00)},
                                         {{3, -1.5f, 0}, Color::Hex(0x00FF00, 0.5f)}};
    for (const auto& [place, color] : signs) AddSign(place, color);
    // The same shape from a second file, so it counts as a model of its own.
    AddSign({-3, -1.5f, 0}, Color::Hex(0x0000FF), "other");

    const Pixels frame = Frame();
    const auto at = [&](Vec3 place) {
        const Vec2 pixel = camera.WorldToScreen(place);
        return RgbAt(frame, RoundToInt(pixel.x), RoundToInt(pixel.y));
    };
    EXPECT_EQ(at(signs[0].first), 0xFF0000U);
    EXPECT_EQ(at(signs[1].first), 0xFFFF00U);
    // Half of full green over black, give or take one step of the green channel.
    EXPECT_NEAR(at(signs[2].first), 0x008000U, 0x100);
    EXPECT_EQ(at({-3, -1.5f, 0}), 0x0000FFU);
}

TEST_F(ModelTest, AModelIsDrawnWhereItsCameraSaysItIs) {
    // Only the upper right quarter, seen from above at a slant, so a viewport left out of either
    // calculation would miss the sign.
    camera.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    camera.LookAt({0, 6, 12}, Vec3{0});
    const Vec3 place{2, 0, -1};
    AddSign(place);

    const Vec2 pixel = camera.WorldToScreen(place);
    EXPECT_EQ(RgbAt(Frame(), RoundToInt(pixel.x), RoundToInt(pixel.y)), 0xFFFFFFU);
    // The way back works because the sign stands at height 0, on the ground that the ray is cut
    // with.
    EXPECT_LT(glm::distance(camera.ScreenToGround(pixel).value(), place), 0.01f);
}

TEST_F(ModelTest, ACaptureKeepsTransparency) {
    AddSign(Vec3{0}, Color::Hex(0xFF0000, 0.5f));
    const Pixels captured = World::Get<Renderer>().Capture(camera, Vec2{40});
    EXPECT_EQ(captured.At(0, 0).a, 0);
    EXPECT_NEAR(captured.At(20, 20).a, 128, 1);
    // The colour stays full red beside an alpha of one half: it isn't multiplied by it.
    EXPECT_EQ(RgbAt(captured, 20, 20), 0xFF0000U);
}

TEST_F(ModelTest, APortraitIsRenderedInTheMiddleOfAFrameWithoutDisturbingIt) {
    const Sprite portrait = PortraitOf("sign", {.size = Vec2{50}});
    const Pixels frame = Frame([&](Painter& painter) {
        painter.Fill({0, 0, 100, 100}, Color::Hex(0x0000FF));
        // Drawn between the commands of a running frame, after the blue fill, which must survive
        // around the portrait.
        painter.Draw(portrait, {50, 50, 50, 50});
    });
    EXPECT_EQ(RgbAt(frame, 75, 70), 0xFFFFFFU);
    EXPECT_EQ(RgbAt(frame, 52, 98), 0x0000FFU);
    // No sign was added to the scene, so a bright middle would be the portrait's model left behind
    // in front of the camera.
    EXPECT_EQ(RgbAt(Frame(), 50, 50), 0U);
    EXPECT_EQ(PortraitOf("absent", {}), nullptr);
}

}  // namespace
}  // namespace Vorn
