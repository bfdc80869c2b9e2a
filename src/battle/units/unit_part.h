#pragma once

#include "engine/render/model.h"
#include "engine/scene/routine.h"

namespace Vorn {

// The node of a model that its projectiles start from.
inline constexpr const char* SPAWN_POINT = "SpawnPoint";

// What the models of units and towers share: the flash of a hit, the fade of a death, and effects that clips switch.
class FighterPart : public Component {
public:
    // Set by the template; it may be missing. Its particle systems play between OnShootStart and OnShootEnd.
    Handle<Object> shootEffect;

    Model& GetModel() const { return *model; }
    void SetVisible(bool visible) { model->visible = visible; }
    void Flash();
    // Takes a second.
    Routine FadeOut();

protected:
    void OnCreated() override;
    virtual void OnClipEvent(const std::string& name) = 0;
    static void SetPlaying(Object* effect, bool playing);

private:
    Handle<Model> model;
    Task flash;
};

class Unit;

// On a unit's model, which is pooled apart from the unit. It glides after the unit's stepwise moves and turns the
// events of its clips into hits, sounds and effects. Trails below it emit between OnTrailStart and OnTrailEnd.
class UnitPart : public FighterPart {
public:
    Handle<Object> dashEffect;  // Set by the template; it may be missing.

    void Initialize(Unit& owner);
    Object& BarPoint() const { return *barPoint; }
    void OnDashStart() { SetPlaying(dashEffect, true); }
    void OnDashEnd() { SetPlaying(dashEffect, false); }

private:
    void OnCreated() override;
    void OnSpawned() override;
    void OnFrame(float dt) override;
    void OnClipEvent(const std::string& name) override;
    void SetShooting(bool value);
    void SetTrails(bool emitting);
    void AimShootEffect();

    Handle<Unit> unit;
    Handle<Object> barPoint;
    bool shooting = false;
};

// The clips of a unit's model, by the names "Idle", "Run", "Attack", "Skill", "Hit" and "Die".
class UnitAnimator {
public:
    void Initialize(Animator* player);
    void Play(std::string_view state);
    bool IsCurrentAnimation(std::string_view state) const { return currentAnimation == state; }
    // A clip that the model lacks is over at once, so that no state waits for it.
    bool IsAnimationFinished() const { return !playing || !animator || animator->IsFinished(); }

    void SetSpeed(float value) { Apply(value, paused); }
    void Pause() { Apply(speed, true); }
    void Resume() { Apply(speed, false); }

private:
    void Apply(float newSpeed, bool newPaused);

    Handle<Animator> animator;
    std::string currentAnimation;
    float speed = 1;
    bool paused = false;
    bool playing = false;
};

}  // namespace Vorn
