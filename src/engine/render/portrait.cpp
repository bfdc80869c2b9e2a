/*
 * Makes sprites of models by building a small temporary scene and capturing it with a camera of
 * its own. PortraitOf only stores the request in a Picture; Render runs when that picture is
 * rasterised, which can be in the middle of a frame. It poses the model, fits the camera to it,
 * captures at double size, then outlines and halves the result.
 */
#include "engine/render/portrait.h"

#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace Vorn {
namespace {

constexpr int STUDIO_LAYER = 31;
// Leaves about 3.7% of the picture's height free above and below a model fitted by height, more
// than the outline takes.
constexpr float MARGIN = 1.08f;
constexpr float OUTLINE_SHARE = 0.014f;  // Of the picture's height.

// What the model covers as seen along the camera's axes.
Rect SilhouetteOf(const Model& model, Quat cameraRotation) {
    // The bounds start inside out, so the first vertex sets both.
    Vec2 min{1e9f}, max{-1e9f};
    const ModelData& data = *model.Data();
    const auto& pose = model.CurrentPose();
    for (size_t i = 0; i < data.nodes.size(); ++i) {
        if (data.nodes[i].mesh < 0) continue;
        // The conjugate undoes the camera's rotation. Its position is left out, so the result is
        // measured from the world's origin, as Frame expects.
        const Mat4 toView = glm::mat4_cast(glm::conjugate(cameraRotation)) * model.GetObject().WorldMatrix() * pose[i];
        for (const Mesh::Vertex& vertex : data.meshes[data.nodes[i].mesh].vertices) {
            const Vec2 point{toView * Vec4{vertex.position, 1}};
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return Rect::FromCorners(min, max);
}

void Frame(Camera& camera, const Model& model, const PortraitFraming& framing) {
    const Quat rotation = EulerRotation({-framing.pitch, 0, 0});
    const Rect silhouette = SilhouetteOf(model, rotation);
    // Whichever side is tighter decides. A silhouette 2 wide and 1 high in a square picture needs
    // a height of 2; a zoom of 2 makes that 1.
    const float height = std::max(silhouette.height, silhouette.width * framing.size.y / framing.size.x) / framing.zoom;
    // When the view is shorter than the model, it is aligned with the top: for a silhouette from 0
    // to 2 and a height of 1, the middle is 1.5 instead of 1.
    const float middle = std::max(silhouette.Center().y, silhouette.Max().y - height / 2);
    camera.orthographicHeight = height * MARGIN;
    camera.GetObject().SetLocalRotation(rotation);
    // Standing back by half the far distance leaves depth on both sides of the origin.
    camera.GetObject().SetLocalPosition(rotation * Vec3{silhouette.Center().x, middle, camera.farPlane / 2});
}

// The picture is about to be halved, which smooths the outline's hard edge.
Pixels Outlined(const Pixels& pixels, Color color) {
    constexpr int DIRECTIONS = 16;
    const float radius = OUTLINE_SHARE * static_cast<float>(pixels.height);
    Pixels outlined = pixels;
    // Each pass shifts the silhouette in one of 16 directions and fills clear pixels that it
    // covers. The loop bounds keep the shifted position inside the picture.
    for (int i = 0; i < DIRECTIONS; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / DIRECTIONS;
        const int dx = RoundToInt(radius * std::cos(angle));
        const int dy = RoundToInt(radius * std::sin(angle));
        for (int y = std::max(0, -dy); y < pixels.height - std::max(0, dy); ++y) {
            for (int x = std::max(0, -dx); x < pixels.width - std::max(0, dx); ++x) {
                // Coverage is read from the untouched `pixels`; reading `outlined` would let the
                // outline grow from itself with each pass.
                if (outlined.At(x, y).a == 0 && pixels.At(x + dx, y + dy).a > 0) outlined.At(x, y) = ToRgba(color);
            }
        }
    }
    return outlined;
}

Pixels Render(const std::string& name, const PortraitFraming& framing, float scale) {
    Object& studio = Object::Create("Portrait");
    studio.layer = STUDIO_LAYER;
    auto& model = studio.AddChild("Sitter").Add<Model>(name);
    model.GetObject().SetLocalRotation(EulerRotation({0, framing.yaw, 0}));
    model.teamColor = framing.teamColor;
    model.Play("Idle");
    auto& camera = studio.AddChild("Camera").Add<Camera>();
    camera.subject = studio;
    // Frame measures the model as it stands, so its turn and pose have to be set before this.
    Frame(camera, model, framing);

    // Rounding up before doubling keeps both sides even, so halving loses no row: 100 units at a
    // scale of 1.25 give 250 pixels, then 125.
    const Pixels large = World::Get<Renderer>().Capture(camera, glm::ceil(framing.size * scale) * 2.0f);
    studio.Destroy();
    return Outlined(large, framing.outlineColor).Halved();
}

}  // namespace

Sprite PortraitOf(const std::string& model, const PortraitFraming& framing) {
    if (!FindModel(model)) return nullptr;
    return std::make_shared<Picture>(Picture{.name = model,
                                             .size = framing.size,
                                             .rasterise = [=](float scale) { return Render(model, framing, scale); },
                                             .scalable = true});
}

}  // namespace Vorn
