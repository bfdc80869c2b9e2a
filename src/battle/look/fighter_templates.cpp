/*
 * Registers the recipes from which the battle's pools spawn units, towers, their models, the bars
 * and the numbers. Fighters and models are separate templates: the fighter object holds the rules
 * and the look, while the model object holds the mesh, its part and the effects tied to it. Models
 * are found by folder and name on demand, the rest by fixed names. Registration must come before
 * the first spawn.
 */
#include "battle/look/battle_layouts.h"
#include "battle/look/effects.h"
#include "battle/look/fighter_looks.h"
#include "battle/match/battle_pools.h"
#include "frame/global.h"

namespace Vorn {
namespace {

constexpr int HIGHEST_LEVEL_BADGE = 10;

// Returns the new child so that the caller can keep a handle to it, or drop it when nothing needs
// to switch the effect later.
Object& AddEffect(Object& parent, std::string name, void (*fill)(Object&)) {
    Object& effect = parent.AddChild(std::move(name));
    fill(effect);
    return effect;
}

void BuildUnit(Object& object) {
    object.Add<Unit>();
    object.Add<UnitLook>();
    AddEffect(object, "SpawnEffect", Effects::AddSummoning);
}

void BuildTower(Object& object) {
    auto& tower = object.Add<Tower>();
    object.Add<TowerLook>();
    tower.gasFx = AddEffect(object, "Gas", Effects::AddTowerGas);
    tower.smokeFx = AddEffect(object, "Smoke", Effects::AddTowerSmoke);
    tower.explosionFx = AddEffect(object, "Explosion", Effects::AddTowerExplosion);
    // A new tower has lost nothing yet, so all three start inactive.
    for (Object* effect : {tower.gasFx.Get(), tower.smokeFx.Get(), tower.explosionFx.Get()}) effect->SetActive(false);
}

void AddWeaponTrail(Model& model) {
    auto& trail = model.Socket("WeaponTip").Add<TrailRenderer>();
    trail.lifetime = 0.14f;
    trail.startWidth = 0.3f;
    trail.endWidth = 0;
    trail.endColor = Color::White().WithAlpha(0);
    // Off until something turns it on, or the weapon would draw a streak while the unit merely
    // walks.
    trail.emitting = false;
}

void BuildUnitModel(Object& object, const std::string& name) {
    auto& model = object.Add<Model>(name);
    auto& part = object.Add<UnitPart>();
    object.AddChild(UnitLook::RING_NAME).Add<Model>("Prop/team_ring").visible = false;
    part.dashEffect = AddEffect(object, "DashEffect", Effects::AddDashDust);
    // A negative index means the model has no such node. A model with a weapon tip gets a trail
    // and returns here, so its shootEffect stays unset.
    if (model.Data()->FindNode("WeaponTip") >= 0) return AddWeaponTrail(model);

    part.shootEffect = AddEffect(object, "ShootEffect", Effects::AddMuzzleFlash);
    // Placed once, from where the node is at build time. The effect is a child of the object, not
    // of the node, unlike a tower's, which sits in the socket itself.
    part.shootEffect->SetPosition(model.NodePosition("SpawnPoint"));
}

void BuildTowerModel(Object& object, const std::string& name) {
    auto& model = object.Add<Model>(name);
    object.Add<TowerPart>().shootEffect = AddEffect(model.Socket("SpawnPoint"), "ShootEffect", Effects::AddMuzzleFlash);
}

void RegisterModels(const char* folder, void (*build)(Object&, const std::string&)) {
    // An unknown name yields a null builder instead of an empty object. The inner lambda copies
    // the name because it runs after this lookup has returned.
    World::Get<Templates>().RegisterFolder(folder, [build](const std::string& name) -> Builder {
        if (!FindModel(name)) return nullptr;
        return [build, name](Object& object) { build(object, name); };
    });
}

void BuildUnitBar(Layout ui, UnitSide side) {
    ui->SetSizeDelta({UnitHpBar::BAR_WIDTH_MIN, 6});
    auto& widget = ui.Add<UnitHpBar>();
    const auto back = ui.Image("Back", "Battle/unit_bar").Fill({-2, -2, -2, -2});
    back->preserveAspect = false;
    widget.hpBar = ui.Add<ValueBar>();
    // The fill runs from the side's colour lightened by 35 percent to the plain colour.
    widget.hpBar->fill = ui.Box("Fill").With<ColorFill>(Lerp(TeamColor(side), Color::White(), 0.35f), TeamColor(side));
    widget.LevelImg = ui.Image("Level", "Battle/level_1").Size(13, 15).Pin(Anchor::LEFT, {-7, 0});

    // An empty entry at index 0 lets a level serve as the index: level 3 is levelSprites[3]. With
    // ten badges the list holds eleven entries, and a higher level has none.
    widget.levelSprites.emplace_back();
    for (int level = 1; level <= HIGHEST_LEVEL_BADGE; ++level)
        widget.levelSprites.push_back(LoadSprite(fmt::format("Battle/level_{}", level)));
}

void BuildNumber(Layout ui) {
    auto& widget = ui.Add<BattleNumber>();
    widget.DamageColor = Color::Hex(0xfff0b8);
    widget.HealColor = Theme::GREEN;
    TextStyle style = Theme::Outlined(21);
    style.shadow = 0;
    widget.number = ui.Text("Number", style).Size(120, 32).With<CanvasGroup>();
}

}  // namespace

void RegisterFighterTemplates() {
    Templates& templates = World::Get<Templates>();
    templates.Register(UNIT_TEMPLATE, BuildUnit);
    templates.Register(TOWER_TEMPLATE, BuildTower);
    // One builder serves both bars; the lambdas only fix the side, which has to match the template
    // that UnitLook::AddBar picks.
    templates.Register(BLUE_BAR_TEMPLATE, [](Layout ui) { BuildUnitBar(ui, UnitSide::Player); });
    templates.Register(RED_BAR_TEMPLATE, [](Layout ui) { BuildUnitBar(ui, UnitSide::Opponent); });
    templates.Register(NUMBER_TEMPLATE, BuildNumber);
    // Units on the field use a folder of their own but the same parts, so both go through one
    // builder.
    RegisterModels(Global::RES_UNIT_MODEL, BuildUnitModel);
    RegisterModels(Global::RES_UNIT_FIELD_MODEL, BuildUnitModel);
    RegisterModels(Global::RES_TOWER_MODEL, BuildTowerModel);
}

}  // namespace Vorn
