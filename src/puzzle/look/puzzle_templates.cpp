/*
 * Makes the objects that the board draws from one shared pool: blocks, spirits and short effects,
 * each from a recipe that pairs a name with a build function. PreloadPuzzlePool creates the pool
 * and fills it from these recipes, and it has to run before Pool(), which dereferences whatever
 * GetPool returns. ColorOf and SpriteOf give a block type its look by using the enum's value as an
 * index.
 */
#include "puzzle/look/puzzle_templates.h"

#include "frame/pool_mgr.h"
#include "puzzle/look/block_view.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/look/puzzle_layout.h"

namespace Vorn {
namespace {

constexpr const char* POOL = "Puzzle";
constexpr Color FIRE = Color::Hex(0xffb030);

// All three images hang under Face, so one transform moves or scales them together. At 1.08 and
// 1.16 the backing and the orb reach past the cell, while the gem at 0.96 stays inside it.
void BuildBlock(Layout ui) {
    auto& view = ui.Size(1).Add<BlockView>();
    auto face = ui.Box("Face");
    view.face = face;
    view.backing = face.Image("Backing").Size(1.08f);
    view.gem = face.Image("Gem").Size(0.96f);
    view.orb = face.Image("Orb").Size(1.16f).With<SpriteObject>("orb");
    view.orb->additive = true;
}

void BuildSpirit(Layout ui) {
    auto& spirit = ui.Add<PuzzleSpirit>();
    spirit.trail = ui.Box("Trail").Add<TrailRenderer>();
    spirit.trail->startWidth = 0.26f;
    spirit.trail->endWidth = 0;
    spirit.trail->lifetime = 0.12f;
    spirit.glow = ui.Image("Glow", "UI/kit/glow").Size(1.1f);
    spirit.gem = ui.Image("Gem").Size(0.55f);
}

void BuildShards(Layout ui) {
    ui.Add<PuzzleEffect>();
    ui.Particles(
        "Ring",
        {.sprite = "UI/kit/ring", .burst = 1, .lifetime = {0.25f, 0.25f}, .size = {0.5f, 0.5f}, .endScale = 2.6f});
    // Against a gravity of 10, a shard sent straight up at 4.5 peaks after 0.45 s, about one cell
    // higher, so even the longest-lived ones barely start to fall before they vanish.
    ui.Particles("Shards", {.sprite = "Puzzle/shard",
                            .burst = 6,
                            .lifetime = {0.3f, 0.48f},
                            .size = {0.16f, 0.3f},
                            .endScale = 0.4f,
                            .speed = {2, 4.5f},
                            .gravity = {0, -10, 0},
                            .spin = 500});
}

// Width is in cells and sets the reach of smoke, flash, wave and sparks. With width 3 the smoke
// puffs measure 0.6 to 1 and fly at 3 to 6; with width 5 they measure 1 to 1.67 and fly at 5 to
// 10.
void BuildBlast(Layout ui, float width) {
    ui.Add<PuzzleEffect>();
    ui.Particles("Smoke", {.sprite = "UI/kit/smoke",
                           .burst = 9,
                           .lifetime = {0.3f, 0.45f},
                           .size = {width / 5, width / 3},
                           .endScale = 1.5f,
                           .speed = {width, 2 * width},
                           .drag = 5,
                           .spin = 120,
                           .startColor = FIRE,
                           .endColor = Color::Hex(0xe0402a, 0)});
    ui.Particles("Flash", {.sprite = "UI/kit/glow",
                           .burst = 1,
                           .lifetime = {0.3f, 0.3f},
                           .size = {width, width},
                           .endScale = 1.6f,
                           .endColor = FIRE.WithAlpha(0),
                           .additive = true});
    // The ring starts at 0.8 for both blasts, so only its end scale carries the width: 4.2 for
    // width 3 and 7 for width 5.
    ui.Particles("Wave", {.sprite = "UI/kit/ring",
                          .burst = 1,
                          .lifetime = {0.32f, 0.32f},
                          .size = {0.8f, 0.8f},
                          .endScale = width * 1.4f,
                          .endColor = FIRE.WithAlpha(0)});
    ui.Particles("Sparks", {.sprite = "UI/kit/spark",
                            .burst = 16,
                            .lifetime = {0.3f, 0.48f},
                            .size = {0.3f, 0.6f},
                            .endScale = 0.3f,
                            .speed = {width, 3 * width},
                            .drag = 3,
                            .endColor = FIRE,
                            .additive = true});
}

void BuildBeam(Layout ui) {
    auto& beam = ui.Add<FxBeam>();
    beam.line = ui.Image("Line", "Puzzle/beam");
    // The line has to stretch to the distance between two cells, which the picture's own
    // proportions would prevent.
    beam.line->preserveAspect = false;
    beam.beamStart = ui.Image("Start", "UI/kit/spark").Size(1.8f);
    beam.beamEnd = ui.Image("End", "UI/kit/spark").Size(1.8f);
}

}  // namespace

void PreloadPuzzlePool() {
    constexpr int TWO_BOARDS = 82;
    constexpr int EFFECTS = 10;
    using namespace PuzzleTemplates;
    // Lets every scene that needs the pool call this: later calls find it and neither create nor
    // fill it again.
    if (PoolMgr::HasPool(POOL)) return;
    SpawnPool& pool = PoolMgr::CreatePreloadPool(POOL, true);
    // 2 recipes of 82 and 4 of 10 make 204 objects up front. The lists hold pointers, so no
    // template is copied.
    for (const Template* recipe : {&BLOCK, &SPIRIT}) pool.Preload(*recipe, TWO_BOARDS);
    for (const Template* recipe : {&SHARDS, &BOMB, &LARGE_BOMB, &BEAM}) pool.Preload(*recipe, EFFECTS);
}

namespace PuzzleTemplates {

SpawnPool& Pool() {
    return *PoolMgr::GetPool(POOL);
}

// The extern declarations in the header give these constants external linkage; without that
// include they would be local to this file.
const Template BLOCK{"PuzzleBlock", BuildBlock};
const Template SPIRIT{"PuzzleSpirit", BuildSpirit};
const Template SHARDS{"FxShards", BuildShards};
const Template BOMB{"FxBomb", [](Layout ui) { BuildBlast(ui, 3); }};
const Template LARGE_BOMB{"FxLargeBomb", [](Layout ui) { BuildBlast(ui, 5); }};
const Template BEAM{"FxBeam", BuildBeam};

// COLORS and NAMES below share one order, that of the enum's values, and must change together:
// index 3 is 0xffd640 here and "yellow" there.
Color ColorOf(PuzzleBlockType type) {
    constexpr uint32_t COLORS[]{0xff5a48, 0x45b8ff, 0x6fe04a, 0xffd640, 0xc070ff, 0xffffff};
    return Color::Hex(COLORS[static_cast<size_t>(type)]);
}

std::string SpriteOf(std::string_view kind, PuzzleBlockType type) {
    constexpr const char* NAMES[]{"red", "blue", "green", "yellow", "purple", "rainbow"};
    return fmt::format("Puzzle/{}_{}", kind, NAMES[static_cast<size_t>(type)]);
}

}  // namespace PuzzleTemplates
}  // namespace Vorn
