/*
 * Shows a unit through a pooled model and feeds the events of its clips back into the battle.
 * Spawning clears what the last user left, and Initialize then ties the model to its unit. From
 * then on each frame draws the model closer to the unit, and clip events trigger the attack, the
 * sounds and the effects. UnitAnimator wraps the clip player, so that the unit's states can ask
 * which clip is current and whether it is over.
 */
#include "battle/units/unit_part.h"

#include "battle/units/unit.h"
#include "engine/audio/audio.h"
#include "engine/render/particle_system.h"

namespace Vorn {
namespace {

constexpr float FLASH_HIGHLIGHT = 2;
constexpr float FLASH_DURATION = 0.15f;
constexpr float CLIP_BLEND = 0.1f;
// A fifth of the gap in position closes in each frame at 60 Hz; the turn closes at a rate of 3 a second.
constexpr float POSITION_RATE = 13.4f;
constexpr float ROTATION_RATE = 3;

// The share of the gap that closes in `dt` at `rate`, whatever the frame rate.
float Share(float rate, float dt) {
    // At 13.4 and 1/60 s this is about 0.2. Two such frames leave 0.8 * 0.8 = 0.64 of the gap, the
    // same as one frame of 1/30 s.
    return 1 - std::exp(-rate * dt);
}

// Every swing of every unit comes here, so it builds no list.
template <class T>
void EachBelow(const Object& object, const auto& visit) {
    for (const auto& component : object.Components()) {
        if (auto* found = dynamic_cast<T*>(component.get())) visit(*found);
    }
    for (const Object* child : object.Children()) {
        // An inactive child is skipped along with everything below it.
        if (child->IsActive()) EachBelow<T>(*child, visit);
    }
}

}  // namespace

void FighterPart::OnCreated() {
    model = GetObject().GetOrAdd<Model>();
    model->onEvent.Add(this, &FighterPart::OnClipEvent);
}

void FighterPart::Flash() {
    // Without this, the timer of an earlier hit would end the new flash too soon.
    flash.Stop();
    model->highlight = FLASH_HIGHLIGHT;
    flash = Delay(this, FLASH_DURATION, [this] { model->highlight = 1; });
}

Routine FighterPart::FadeOut() {
    while (model->color.a > 0) {
        co_await NextFrame{};
        // Counts down from the present alpha, so a model at 0.5 is gone in half the time.
        model->color.a = std::max(0.0f, model->color.a - World::Current().DeltaTime());
    }
}

void FighterPart::SetPlaying(Object* effect, bool playing) {
    if (!effect) return;
    EachBelow<ParticleSystem>(*effect,
                              [&](ParticleSystem& particles) { playing ? particles.Play() : particles.Stop(); });
}

void UnitPart::OnCreated() {
    // Has to come first: it sets the model that GetModel dereferences.
    FighterPart::OnCreated();
    barPoint = GetObject().AddChild("BarPoint");
}

void UnitPart::OnSpawned() {
    Model& model = GetModel();
    model.visible = true;
    // Undoes a FadeOut, which leaves alpha at 0.
    model.color = Color::White();
    model.emission = Color::Black();
    model.highlight = 1;
    model.Stop();
    SetShooting(false);
    SetTrails(false);
    OnDashEnd();
}

void UnitPart::Initialize(Unit& owner) {
    unit = owner;
    // Placed outright, or a reused model would glide in from wherever it was last shown.
    GetObject().SetPosition(owner.Position());
    GetObject().SetRotation(owner.GetObject().Rotation());
    barPoint->SetLocalPosition(Vec3{0, owner.Data().Height, 0});
}

void UnitPart::OnFrame(float dt) {
    if (!unit) return;
    Object& object = GetObject();
    object.SetPosition(glm::mix(object.Position(), unit->Position(), Share(POSITION_RATE, dt)));
    object.SetRotation(glm::slerp(object.Rotation(), unit->GetObject().Rotation(), Share(ROTATION_RATE, dt)));
    if (shooting) AimShootEffect();
}

void UnitPart::OnClipEvent(const std::string& name) {
    if (name == "OnAttackEvent" && unit) unit->Attack();
    if (name == "OnStepEvent") World::Get<Audio>().FireEvent("UnitStep");
    if (name == "OnTrailStart" || name == "OnTrailEnd") SetTrails(name == "OnTrailStart");
    if (name == "OnShootStart" || name == "OnShootEnd") SetShooting(name == "OnShootStart");
}

void UnitPart::SetShooting(bool value) {
    shooting = value;
    if (shooting) {
        // Aimed before it plays, so that the first particles already head for the target; OnFrame
        // keeps the aim while shooting lasts.
        AimShootEffect();
        World::Get<Audio>().FireEvent("UnitShoot");
    }
    SetPlaying(shootEffect, shooting);
}

void UnitPart::SetTrails(bool emitting) {
    EachBelow<TrailRenderer>(GetObject(), [&](TrailRenderer& trail) {
        // Drops the old points, which would otherwise be joined to the new ones by a streak.
        if (emitting) trail.Clear();
        trail.emitting = emitting;
    });
}

void UnitPart::AimShootEffect() {
    const IBattleObject* target = unit ? unit->AttackTarget() : nullptr;
    if (shootEffect && target) shootEffect->SetRotation(LookRotation(target->HitPosition() - shootEffect->Position()));
}

void UnitAnimator::Initialize(Animator* player) {
    animator = player;
    currentAnimation.clear();
    playing = false;
    Apply(1, false);
}

void UnitAnimator::Play(std::string_view state) {
    // The name is kept even when the clip cannot play. A state that waits for its clip to be
    // current and finished then moves on.
    currentAnimation = state;
    playing = animator && animator->Play(state, CLIP_BLEND);
}

void UnitAnimator::Apply(float newSpeed, bool newPaused) {
    speed = newSpeed;
    paused = newPaused;
    // The speed is remembered through a pause: SetSpeed(2) while paused leaves the player at 0,
    // and Resume brings it to 2.
    if (animator) animator->speed = paused ? 0 : speed;
}

}  // namespace Vorn
