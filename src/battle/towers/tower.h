#pragma once

#include "battle/skills/skill_part.h"
#include "battle/units/unit_part.h"
#include "frame/state_machine.h"
#include "protocol/tables/towers.h"

namespace Vorn {

class TowerPart;

// A side's tower. It shoots with one skill, and its attributes also tune its owner's puzzle.
class Tower : public IBattleObject {
public:
    static constexpr int CROWN_COUNT = 3;
    static constexpr float RADIUS = 1.2f;

    // Set by the template. One at a time is active, from the loss of the first, second and last crown.
    Handle<Object> gasFx, smokeFx, explosionFx;

    Event<> onModelLoaded;
    Event<int> onCrownLost;  // How many are left.

    // An unknown tower is replaced by the side's default one. False when the tables lack that too.
    bool Initialize(Battlefield* battlefield, UnitSide side, const Ref<TowerInfo>& info);
    bool Initialize(Battlefield* battlefield, UnitSide side, int towerId, int towerLevel);
    void Load(Ref<TowerData> data);
    void Unload();
    void SetupStatus();

    BattleObjectType ObjectType() const override { return BattleObjectType::Tower; }
    float Radius() const override { return RADIUS; }
    Vec3 HitPosition() const override { return Position() + Vec3{0, 1, 0}; }
    UnitTag Tag() const override { return UnitTag::All; }
    bool IsDamaged() const override { return healthPoint < maxHp; }
    void OnUpdateDelta(int ms) override;
    void TakeDamage(const std::optional<Attacker>& attacker, const Ref<SkillData>& skill, int attack) override;

    const TowerData& Data() const { return *towerData; }
    TowerPart* Part() const { return towerPart; }
    const UnitSkill* CurrentSkill() const { return currentSkill; }
    float HealthPointMax() const { return maxHp; }

    // A crown stands for each third of the hit points. One call takes one at most.
    void UpdateCrowns();
    int CurrentCrown() const { return currentCrown; }
    void Gas() { ShowDamage(gasFx, "tower_gas"); }
    void Smoke() { ShowDamage(smokeFx, "tower_smoke"); }
    void Explode() { ShowDamage(explosionFx, "tower_fall"); }

    int GetAttribNumber(TowerAttribType type) const { return TruncateToInt(GetAttribValue(type)); }
    float GetAttribPercent(TowerAttribType type) const { return GetAttribValue(type) * 0.01f; }
    int GetHp() const { return GetAttribNumber(TowerAttribType::Hp); }
    int GetAtk() const { return GetAttribNumber(TowerAttribType::Atk); }
    int GetDef() const { return GetAttribNumber(TowerAttribType::Def); }
    float GetMovePercent() const { return 1 - GetAttribPercent(TowerAttribType::IncMove); }
    float GetHintPercent() const { return 1 - GetAttribPercent(TowerAttribType::IncHint); }
    // The weights of the five block colours.
    std::array<int, 5> GetProbabilities() const;

    void FindAttackTarget();
    bool HasAttackTarget() const { return attackTarget.Living() != nullptr; }
    bool IsValidToAttack();
    bool IsReadyToAttack() const { return currentSkill && !currentSkill->IsDelayed(); }
    // Plays the attack clip of a tower that shoots, whatever its state.
    void StartAttack();
    void FinishSkill();
    // The shot itself, at the attack clip's event.
    void Attack();
    void Stand() { isStand = true; }
    void Pause() { SetClipSpeed(0); }
    void Resume() { SetClipSpeed(1); }
    void TakeImpulse(Vec3 /*impulse*/) {}  // Nothing moves a tower.
    void TakeHeal(int heal) { healthPoint += static_cast<float>(heal); }
    void StopTakeDamage() { takeDamage = false; }

private:
    class TowerIdle;
    class TowerAttack;
    class TowerStill;
    class TowerAny;

    void OnCreated() override;
    void AddStates();
    void PlayClip(std::string_view name);
    void SetClipSpeed(float speed);
    void ShowDamage(const Object* shown, const char* sound);
    float GetAttribValue(TowerAttribType type) const;
    void SufferDamage(const std::optional<Attacker>& attacker, const SkillData& skill, int attack);

    Handle<Battlefield> field;
    Ref<TowerInfo> towerInfo;
    Ref<TowerData> towerData;
    Handle<TowerPart> towerPart;
    FiniteStateMachine<Tower> fsm{*this};
    SkillPart skillPart{*this};
    UnitSkill* currentSkill = nullptr;
    Target attackTarget;
    int atk = 0;
    int def = 0;
    float maxHp = 0;
    int currentCrown = CROWN_COUNT;
    bool isStand = false;
    bool takeDamage = true;
};

// On a tower's model.
class TowerPart : public FighterPart {
public:
    Handle<Object> areaEffect;  // Set by the template; it may be missing. It is scaled to the skill's area.

    // Swings the weapon on the model's "Joint" some of the way towards the point.
    void RotateTowards(Vec3 point);

private:
    void OnClipEvent(const std::string& name) override;
    void SetShooting(const Tower& tower, bool shooting);

    Quat aim = NO_ROTATION;
};

}  // namespace Vorn
