/*
 * Gives units and towers their visible reactions by listening to events they raise. A unit's model
 * load triggers the dressing and the bar, and its clearing returns the bar to the pool. Changes of
 * hit points run through one handler that updates the bar, spawns a number, plays a sound and
 * shows the death. Towers shake the camera and reel at a lost crown, and fall once the last is
 * gone. Bars and numbers are pooled marks on the current mark layer.
 */
#include "battle/look/fighter_looks.h"

#include "battle/camera/battle_camera.h"
#include "battle/match/battle_pools.h"
#include "engine/audio/audio.h"
#include "frame/global.h"
#include "frame/kit/theme.h"

namespace Vorn {
namespace {

// Figures are drawn larger than their bodies, so that they read on a phone.
constexpr float FIGURE_SCALE = 1.08f;

// Null when there is no current mark layer or no template of that name, so callers test the result
// before they use it.
template <class T>
T* SpawnMark(const char* templateName) {
    const MarkLayer* layer = MarkLayer::Current();
    const Template* recipe = World::Get<Templates>().Find(templateName);
    return layer && recipe ? BattlePool(POOL_BATTLE).Spawn(*recipe, &layer->GetObject()).Get<T>() : nullptr;
}

}  // namespace

Color TeamColor(UnitSide side) {
    return side == UnitSide::Opponent ? Theme::OPPONENT : Theme::PLAYER;
}

void UnitLook::OnCreated() {
    unit = GetObject().Get<Unit>();
    unit->onModelLoaded.Add(this, &UnitLook::Dress);
    unit->onModelLoaded.Add(this, &UnitLook::AddBar);
    unit->onModelCleared.Add(this, &UnitLook::RemoveBar);
    unit->onHpChanged.Add(this, &UnitLook::ShowHpChange);
    unit->onSpiritTaken.Add(this, [this](int amount) {
        if (BattleNumber* number = ShowNumber(amount)) number->number->style.color = Theme::BLUE;
    });
}

// Relies on the model carrying a child named RING_NAME, which BuildUnitModel adds hidden. A unit
// model built without it would break here.
void UnitLook::Dress() {
    Model& model = unit->Part()->GetModel();
    Object& figure = model.GetObject();
    ring = figure.Find(RING_NAME)->Get<Model>();
    ring->visible = true;
    ring->GetObject().SetLocalScale(unit->Radius());
    ring->teamColor = model.teamColor = TeamColor(unit->Side());
    model.shadowRadius = unit->Radius();

    // The figure starts at 1.08 / 4 = 0.27 of its size and pops up to 1.08 within 0.3 seconds, a
    // little past it on the way.
    figure.SetLocalScale(FIGURE_SCALE / 4);
    Tweens::Scale(figure, FIGURE_SCALE, 0.3f).SetEase(Ease::OutBack);
}

void UnitLook::AddBar() {
    hpBar = SpawnMark<UnitHpBar>(unit->Side() == UnitSide::Player ? BLUE_BAR_TEMPLATE : RED_BAR_TEMPLATE);
    if (!hpBar) return;
    // First among the layer's children, so that the bar comes before the numbers spawned later.
    hpBar->GetObject().SetSiblingIndex(0);
    hpBar->Follow(unit->Part()->BarPoint());
    hpBar->Initialize(unit->Data());
}

void UnitLook::RemoveBar() {
    if (hpBar) BattlePool(POOL_BATTLE).Despawn(hpBar->GetObject());
    // The object may be handed out again by the pool, so the handle must not outlive the despawn.
    hpBar = nullptr;
}

// The bar and the number may each be missing; the sound and the death do not depend on them.
void UnitLook::ShowHpChange(int amount, const SkillData& skill) {
    const bool heals = skill.SkillType == SkillType::HealAtkPercent;
    if (hpBar) hpBar->SetHp(unit->HealthPoint());
    if (BattleNumber* number = ShowNumber(amount)) heals ? number->SetAsHeal() : number->SetAsDamage();
    heals ? World::Get<Audio>().Play("heal") : World::Get<Audio>().FireEvent("UnitHit");
    if (unit->IsDead()) ShowDeath();
}

BattleNumber* UnitLook::ShowNumber(int value) {
    BattleNumber* number = unit->Part() ? SpawnMark<BattleNumber>(NUMBER_TEMPLATE) : nullptr;
    if (number) number->Initialize(unit->Part()->BarPoint(), value);
    return number;
}

void UnitLook::ShowDeath() {
    if (ring) ring->visible = false;
    if (const Template* puff = FindBattleTemplate(Global::RES_EFFECT, "death"))
        BattlePool(POOL_EFFECT).Spawn(*puff, nullptr, unit->HitPosition());
}

void TowerLook::OnCreated() {
    tower = GetObject().Get<Tower>();
    tower->onCrownLost.Add(this, &TowerLook::Reel);
    tower->onModelLoaded.Add(this, [this] {
        if (tower->Part()) tower->Part()->GetModel().teamColor = TeamColor(tower->Side());
    });
}

void TowerLook::Reel(int crownsLeft) {
    if (auto* camera = dynamic_cast<BattleCamera*>(Global::Instance()->BattleCamera.Get()))
        camera->Shake(crownsLeft > 0 ? 0.15f : 0.4f, crownsLeft > 0 ? 0.4f : 0.9f);
    if (!tower->Part()) return;

    Object& building = tower->Part()->GetObject();
    // Earlier tweens end first, so that a punch still running does not fight the new one over the
    // same transform.
    Tweens::KillAll(building, true);
    // Both are required: a tower with no crowns that is not dead only gets the punch.
    if (crownsLeft == 0 && tower->IsDead()) {
        Collapse(building);
    } else {
        Tweens::PunchScale(building, 0.12f, 0.5f);
    }
}

void TowerLook::Collapse(Object& building) {
    Tweens::MoveLocal(building, Vec3{0, -2.2f, 0}, 1).SetEase(Ease::InQuad);
    Tweens::Rotate(building, EulerRotation({-16, 0, 8}), 1);
    // The ruin hangs on the tower's own object rather than on the building, so it does not sink
    // and tilt along with it.
    GetObject().AddChild("Ruin").Add<Model>("Prop/ruin").teamColor = TeamColor(tower->Side());
}

}  // namespace Vorn
