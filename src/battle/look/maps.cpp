/*
 * Registers the map scenes, each a landscape model with particles drifting over it. The maps share
 * one recipe and differ in their model and weather, so a new one needs only another call.
 */
#include "battle/look/battle_layouts.h"
#include "engine/render/model.h"
#include "frame/dev_markers.h"

namespace Vorn {
namespace {

// What drifts through the air over a map.
struct Weather {
    const char* sprite;
    Color color;
    // Both direction and speed: its length is the speed of the fastest particles.
    Vec3 wind;
    float rate;
    // The largest size; particles go down to 0.6 of it.
    float size;
};

void RegisterMap(const char* sceneName, const char* model, Weather weather) {
    // Everything is captured by copy, because the recipe runs when the scene is built, long after
    // the arguments are gone.
    World::Get<Scenes>().Register(sceneName, [=](Object& scene) {
        scene.AddChild("Landscape").Add<Model>(model);
        scene.Add<DevMap>();
        Object& air = scene.AddChild("Weather");
        air.SetLocalPosition(Vec3{0, 4, 0});
        // The meadow's wind (1.2, -0.6, 0) has a length of about 1.34, so its particles move at
        // 0.8 to 1.34.
        const float speed = glm::length(weather.wind);
        air.Add<ParticleSystem>(ParticleSettings{.sprite = weather.sprite,
                                                 .rate = weather.rate,
                                                 .lifetime = {3, 4},
                                                 .size = {weather.size * 0.6f, weather.size},
                                                 .speed = {speed * 0.6f, speed},
                                                 .direction = weather.wind,
                                                 .spread = 20,
                                                 .area = {13, 3, 6},
                                                 .spin = 120,
                                                 .startColor = weather.color,
                                                 .endColor = weather.color.WithAlpha(0),
                                                 .fadeIn = 0.2f});
    });
}

}  // namespace

// The sign of the wind's y decides whether things fall, as over the meadow and the glacier, or
// rise, as over the volcano.
void RegisterMaps() {
    RegisterMap("MapMeadow", "Map/meadow", {"UI/kit/rounded", Color::Hex(0xffd2e6), {1.2f, -0.6f, 0}, 3, 0.18f});
    RegisterMap("MapGlacier", "Map/glacier", {"UI/kit/circle", Color::White(), {-0.4f, -1.4f, 0}, 14, 0.2f});
    RegisterMap("MapVolcano", "Map/volcano", {"UI/kit/spark", Color::Hex(0xffb040), {0.3f, 1, 0}, 7, 0.3f});
}

}  // namespace Vorn
