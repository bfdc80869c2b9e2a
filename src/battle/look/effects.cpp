/*
 * Describes particle effects as data and attaches them to objects. Small functions return the
 * settings of one layer each, such as a flash, sparks or smoke, and an effect is a list of such
 * layers with a height. Add turns that list into particle systems under one child object. Bursts
 * lists the effects that are found by name, while summoning, muzzle flash, dash dust and the tower
 * effects have functions of their own. Shining and Waiting take settings by value and change one
 * flag, so they wrap around a layer where it is listed.
 */
#include "battle/look/effects.h"

namespace Vorn::Effects {
namespace {

constexpr const char* GLOW = "UI/kit/glow";
constexpr const char* SPARK = "UI/kit/spark";
constexpr const char* SMOKE = "UI/kit/smoke";

constexpr Color FLAME = Color::Hex(0xff5a14);
constexpr Color EMBER = Color::Hex(0xffc62e);
constexpr Color FROST = Color::Hex(0x8fe4ff);
constexpr Color VENOM = Color::Hex(0xa4f03c);
constexpr Color HOLY = Color::Hex(0xfff3a8);
constexpr Color HEX = Color::Hex(0xc070ff);
constexpr Color LIFE = Color::Hex(0x6dff8a);
constexpr Color DUST = Color::Hex(0xf2e6cf, 0.85f);
constexpr Color SOOT = Color::Hex(0x3a3448, 0.85f);

// The camera looks down at about 30 degrees.
constexpr float GROUND_SQUASH = 0.5f;
constexpr float CHEST_HEIGHT = 0.7f;

// The end colour's own alpha is dropped for zero, so particles fade out instead of vanishing at
// full strength. Passing one colour twice gives a plain fade, and two colours shift the hue as
// well.
ParticleSettings Coloured(ParticleSettings settings, Color start, Color end) {
    settings.startColor = start;
    settings.endColor = end.WithAlpha(0);
    return settings;
}

ParticleSettings Flash(Color color, float size) {
    return Coloured({.sprite = GLOW, .burst = 1, .lifetime = {0.18f, 0.18f}, .size = {size, size}, .endScale = 1.5f},
                    color, color);
}

// The given speed is the upper limit, and the slowest sparks leave at half of it: the default
// gives 2.5 to 5.
ParticleSettings Sparks(Color color, int count, float speed = 5) {
    return Coloured({.sprite = SPARK,
                     .burst = count,
                     .lifetime = {0.22f, 0.4f},
                     .size = {0.4f, 0.7f},
                     .endScale = 0.3f,
                     .speed = {speed / 2, speed},
                     .gravity = {0, -7, 0},
                     .drag = 3,
                     .spin = 300},
                    color, color);
}

ParticleSettings Puffs(Color start, Color end, int count, float size) {
    return Coloured({.sprite = SMOKE,
                     .burst = count,
                     .lifetime = {0.3f, 0.5f},
                     .size = {size * 0.7f, size},
                     .endScale = 1.5f,
                     .speed = {size * 1.5f, size * 3.5f},
                     .spread = 100,
                     .gravity = {0, 2, 0},
                     .drag = 5,
                     .spin = 90},
                    start, end);
}

// The size is what the ring reaches at its end, so the start is a third of it to match the end
// scale of 3. A size of 3.6 grows from 1.2 to 3.6. The squash flattens the ring so that it seems
// to lie on the ground.
ParticleSettings Shockwave(Color color, float size) {
    return Coloured({.sprite = "UI/kit/ring",
                     .burst = 1,
                     .lifetime = {0.35f, 0.35f},
                     .size = {size / 3, size / 3},
                     .endScale = 3,
                     .squash = GROUND_SQUASH},
                    color, color);
}

// The narrow spread and the wide starting area make the motes travel side by side instead of
// bursting from a point.
ParticleSettings Motes(const char* sprite, Color color, int count) {
    return Coloured({.sprite = sprite,
                     .burst = count,
                     .lifetime = {0.4f, 0.7f},
                     .size = {0.3f, 0.5f},
                     .endScale = 0.5f,
                     .speed = {1.5f, 3},
                     .spread = 8,
                     .area = {0.45f, 0.2f, 0.45f}},
                    color, color);
}

// Sets a rate instead of a burst, so particles keep coming. The rate and the lifetime together
// decide how dense it looks: at 22 a second and up to 0.35 seconds of life, six or seven are alive
// at once.
ParticleSettings Plume(Color start, Color end, float rate, float size, float seconds) {
    return Coloured({.sprite = SMOKE,
                     .rate = rate,
                     .lifetime = {seconds * 0.7f, seconds},
                     .size = {size * 0.7f, size},
                     .endScale = 1.7f,
                     .speed = {1.2f, 1.8f},
                     .spread = 16,
                     .area = {0.6f, 0.1f, 0.6f},
                     .spin = 50,
                     .fadeIn = 0.15f},
                    start, end);
}

// Fire shines on what is behind it.
ParticleSettings Shining(ParticleSettings settings) {
    // Additive drawing can only brighten, so dark soot would hardly show with it; the soot layers
    // are passed on plain.
    settings.additive = true;
    return settings;
}

// Without the automatic start, enabling the object shows nothing, and the layer has to be played
// explicitly.
ParticleSettings Waiting(ParticleSettings settings) {
    settings.playsWhenEnabled = false;
    return settings;
}

}  // namespace

// Each call makes a child of its own, so an effect that needs layers at two heights calls this
// twice, as the tower explosion does.
void Add(Object& object, float height, const std::vector<ParticleSettings>& layers) {
    Object& child = object.AddChild("Particles");
    child.SetLocalPosition(Vec3{0, height, 0});
    for (const ParticleSettings& settings : layers) child.Add<ParticleSystem>(settings);
}

// Each row holds a name, a sound or null for silence, a height and the layers. The names become
// template names, and the ammo table refers to the impacts and the explosion by them, so a rename
// has to be made in both places. The list is built anew on each call, so a reference into it must
// not be kept.
std::vector<Burst> Bursts() {
    return {
        // A skill's effect is placed at the feet of its target.
        {"slash", nullptr, CHEST_HEIGHT, {Flash(Color::White(), 1.3f), Sparks(HOLY, 3)}},
        {"smash", "hit_3", 0.1f, {Shockwave(Color::White(), 3.6f), Puffs(DUST, DUST, 5, 0.9f), Sparks(EMBER, 4, 7)}},
        {"heal", nullptr, 0.2f, {Shockwave(LIFE, 2.2f), Motes("Battle/plus", LIFE, 5)}},
        {"frost", "hit_cold", CHEST_HEIGHT, {Puffs(Color::White(), FROST, 3, 0.7f), Sparks(FROST, 5)}},
        {"burn", "hit_fire", CHEST_HEIGHT, {Shining(Puffs(FLAME, FLAME, 3, 0.7f)), Sparks(FLAME, 3)}},
        {"venom", "hit_poison", CHEST_HEIGHT, {Flash(VENOM, 1.2f), Motes("UI/kit/circle", VENOM, 4)}},
        // These are placed where a projectile struck or a unit fell.
        {"impact", nullptr, 0, {Flash(Color::White(), 1), Sparks(HOLY, 3)}},
        {"impact_fire", "hit_fire", 0, {Flash(EMBER, 2), Shining(Puffs(FLAME, FLAME, 5, 0.9f)), Sparks(FLAME, 4)}},
        {"impact_cold", "hit_cold", 0, {Puffs(Color::White(), FROST, 4, 0.7f), Sparks(FROST, 4)}},
        {"impact_poison", "hit_poison", 0, {Flash(VENOM, 1), Sparks(VENOM, 3)}},
        {"impact_light", "hit_light", 0, {Flash(HOLY, 1.6f), Sparks(EMBER, 5)}},
        {"impact_dark", "hit_dark", 0, {Puffs(HEX, SOOT, 4, 0.8f), Sparks(HEX, 4)}},
        {"death", nullptr, 0, {Puffs(Color::White(), DUST, 5, 0.8f), Motes(SPARK, Color::White(), 2)}},
        {"explosion",
         "explosion",
         0,
         {Shockwave(EMBER, 4), Puffs(SOOT, SOOT, 3, 1.3f), Shining(Puffs(FLAME, FLAME, 6, 1.1f)), Sparks(EMBER, 6, 9)}},
    };
}

void AddSummoning(Object& object) {
    Add(object, 0.1f, {Shockwave(Color::White(), 2.6f), Puffs(Color::White(), FROST, 4, 0.7f), Motes(SPARK, HOLY, 4)});
}

void AddMuzzleFlash(Object& object) {
    Add(object, 0, {Waiting(Flash(HOLY, 1))});
}

void AddDashDust(Object& object) {
    Add(object, 0.1f, {Waiting(Plume(DUST, DUST, 22, 0.5f, 0.35f))});
}

// The dust and sparks burst out at once, while the thin plume adds 3 puffs a second.
void AddTowerGas(Object& object) {
    Add(object, 2.4f,
        {Puffs(DUST, DUST, 8, 1.5f), Sparks(EMBER, 10, 9), Plume(DUST.WithAlpha(0.6f), DUST, 3, 0.9f, 1.4f)});
}

// Heavier than the gas: more sparks, dark smoke at 5 puffs a second, and a quick plume of small
// flames that die within half a second, well before the smoke does.
void AddTowerSmoke(Object& object) {
    Add(object, 2.4f,
        {Shining(Puffs(FLAME, FLAME, 8, 1.5f)), Sparks(EMBER, 14, 10), Plume(SOOT, SOOT, 5, 1.1f, 1.6f),
         Shining(Plume(FLAME, FLAME, 12, 0.7f, 0.5f))});
}

void AddTowerExplosion(Object& object) {
    // Strong gravity brings the pieces down again while they can still be seen. One thrown
    // straight up at 10 turns back after about 10 / 18 = 0.56 seconds, and the shortest life is
    // 0.8.
    ParticleSettings rubble = Coloured({.sprite = "UI/kit/rounded",
                                        .burst = 18,
                                        .lifetime = {0.8f, 1.2f},
                                        .size = {0.25f, 0.6f},
                                        .speed = {5, 10},
                                        .spread = 65,
                                        .area = {0.8f, 1, 0.8f},
                                        .gravity = {0, -18, 0},
                                        .spin = 400},
                                       Color::Hex(0x9d99ad), Color::Hex(0x77738a));
    // The ring and the lasting smoke and fire belong near the ground, while the blast and the
    // rubble start higher up, from the second child.
    Add(object, 0.1f,
        {Shockwave(HOLY, 11), Plume(SOOT, SOOT, 6, 1.4f, 2), Shining(Plume(FLAME, FLAME, 14, 0.9f, 0.6f))});
    Add(object, 1.8f,
        {Puffs(SOOT, SOOT, 8, 3), Shining(Puffs(FLAME, FLAME, 12, 2.4f)), Flash(HOLY, 8), rubble,
         Sparks(EMBER, 24, 16)});
}

}  // namespace Vorn::Effects
