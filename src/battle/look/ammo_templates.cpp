/*
 * Registers the templates for projectiles and for the effects of hits and skills. Each row of the
 * look table yields two of them: the bare flying model, and the ammo object that refers to that
 * model and to an impact effect by name. The bursts listed by Effects become templates under the
 * effect path, and the impacts that the rows name are among them.
 */
#include "battle/look/battle_layouts.h"
#include "battle/look/effects.h"
#include "battle/match/battle_pools.h"
#include "battle/skills/ammo.h"
#include "engine/audio/audio.h"
#include "engine/render/model.h"
#include "frame/global.h"

namespace Vorn {
namespace {

// One name serves both the model's template and the ammo's path. The impact has to be the name of
// a burst in Effects::Bursts, and the turns stay zero for a projectile that does not spin.
struct AmmoLook {
    const char* name;
    const char* impact;
    const char* sound;
    Color trailColor;
    float trailWidth;
    Vec3 turnsPerSecond{0};
};

constexpr Color AIR = Color::Hex(0xffffff, 0.6f);
// The flying models, which the loading screen also stocks a pool of.
const std::string AMMO_MODEL = "Projectile/";

const AmmoLook AMMO_LOOKS[]{
    {"arrow", "impact", "shot_arrow", AIR, 0.08f},
    {"bolt", "impact", "shot_arrow", AIR, 0.16f},
    {"shuriken", "impact", "shot_arrow", AIR, 0.14f, {0, 4, 0}},
    {"sting", "impact_poison", "shot_arrow", Color::Hex(0xb4ff4a), 0.12f},
    {"fireball", "impact_fire", "shot_magic", Color::Hex(0xffa030), 0.42f},
    {"icicle", "impact_cold", "shot_magic", Color::Hex(0x8fe4ff), 0.18f},
    {"snowball", "impact_cold", "swing_1", AIR, 0.3f, {2, 0, 0}},
    {"spark", "impact_light", "shot_magic", Color::Hex(0xfff3a8), 0.24f, {0, 1, 2}},
    {"orb", "impact_dark", "shot_magic", Color::Hex(0xc070ff), 0.36f},
    {"bomb", "explosion", "swing_2", AIR, 0.2f, {2, 0, 0}},
    {"cannonball", "explosion", "shot_cannon", AIR, 0.32f},
};

// Plays on spawning rather than on creation, so a pooled object sounds again when it is reused. It
// keeps only the pointer, so the text must outlive it, as the string literals in the tables do.
class SpawnSound : public Component {
public:
    explicit SpawnSound(const char* sound) : sound(sound) {}

private:
    static constexpr float VOLUME = 0.6f;

    void OnSpawned() override { World::Get<Audio>().Play(sound, VOLUME); }

    const char* sound;
};

void BuildAmmo(Object& object, const AmmoLook& look) {
    auto& ammo = object.Add<Ammo>();
    ammo.projectileTemplate = World::Get<Templates>().Find(AMMO_MODEL + look.name);
    ammo.projectileRPS = look.turnsPerSecond;
    ammo.impactTemplate = FindBattleTemplate(Global::RES_EFFECT, look.impact);
    object.Add<SpawnSound>(look.sound);

    // Trails are drawn over the models, so this one starts behind its projectile.
    Object& trailPoint = object.AddChild("TrailPoint");
    trailPoint.SetLocalPosition(Vec3{0, 0, -0.25f});
    auto& trail = trailPoint.Add<TrailRenderer>();
    trail.lifetime = 0.18f;
    trail.startWidth = look.trailWidth;
    trail.endWidth = 0;
    trail.startColor = look.trailColor;
    // The same colour at zero alpha lets the tail fade without a shift in hue.
    trail.endColor = look.trailColor.WithAlpha(0);
}

}  // namespace

void RegisterAmmoTemplates() {
    Templates& templates = World::Get<Templates>();
    for (const AmmoLook& look : AMMO_LOOKS) {
        const std::string model = std::string{Global::RES_AMMO} + look.name;
        templates.Register(AMMO_MODEL + look.name, [model](Object& object) { object.Add<Model>(model); });
        // The reference stays valid because the table is static. The bursts below are captured by
        // copy, since their list is a temporary that ends with the loop.
        templates.Register(model, [&look](Object& object) { BuildAmmo(object, look); });
    }

    for (const Effects::Burst& burst : Effects::Bursts()) {
        templates.Register(std::string{Global::RES_EFFECT} + burst.name, [burst](Object& object) {
            object.Add<PooledEffect>();
            if (burst.sound) object.Add<SpawnSound>(burst.sound);
            Effects::Add(object, burst.height, burst.layers);
        });
    }
}

}  // namespace Vorn
