#pragma once

#include "battle/skills/skill_part.h"
#include "battle/units/unit_part.h"
#include "engine/nav/path_agent.h"
#include "engine/physics/rigid_body.h"
#include "frame/state_machine.h"

namespace Vorn {

namespace UnitState {
inline constexpr std::string_view IDLE = "Idle", RUN = "Run", ATTACK = "Attack", DIE = "Die", HIT = "Hit",
                                  WAIT = "Wait", STAND = "Stand", CHARGE = "Charge", MOVE = "Move";
}

// One fighter on the field. It decides in the 50 ms simulation step, and its body moves in the physics step.
class Unit : public IBattleObject {
public:
    static constexpr int UNIT_PATH_PENALTY = 5000;
    static constexpr float UNIT_PATH_PENALTY_BIAS = 1;  // How far it walks before the penalty follows it.

    // For what shows the unit. Subscribe in OnCreated: that outlasts the trips through the pool.
    Event<> onModelLoaded;                     // The row and Part() are known.
    Event<> onModelCleared;                    // Part() is about to go.
    Event<int, const SkillData&> onHpChanged;  // The amount of a damage or a heal; HealthPoint() is up to date.
    Event<int> onSpiritTaken;

    // A unit without a field just stands there, for viewers.
    void Initialize(Battlefield* battlefield, UnitSide side, int deckIndex, Ref<UnitData> data);
    void OnUpdateDelta(int ms) override;
    void Stand() { isStand = true; }
    // Fades the body away, takes the unit off its side's list and returns it to the pool.
    void Die();
    // Returns it to the pool at once.
    void Vanish();
    // Returns only its model, which is pooled apart.
    void ClearModel();
    void Unload() { fsm.FinState(); }

    BattleObjectType ObjectType() const override { return BattleObjectType::Unit; }
    float Radius() const override { return unitData->Radius; }
    Vec3 HitPosition() const override { return Position() + Vec3{0, bodyHeight, 0}; }
    UnitTag Tag() const override { return unitData->UnitTag; }
    bool IsDamaged() const override { return healthPoint < HealthPointMax(); }

    const UnitData& Data() const { return *unitData; }
    UnitPart* Part() const { return unitPart; }
    UnitAnimator& Animation() { return animator; }
    float HealthPointMax() const { return static_cast<float>(unitData->Hp); }
    int Capacity() const { return capacity; }
    float Speed() const { return agent.speed * speedMultiplier; }
    float SpeedMultiplier() const { return speedMultiplier; }
    bool IsFront() const { return index == 0 || index == 1; }
    bool IsFrontOf(const IBattleObject& other) const;
    Unit* FindOpponent() const { return field ? field->GetOppositeUnit(*this) : nullptr; }
    bool IsStand() const { return isStand; }
    bool IsDash() const { return isDash; }
    bool IsHit() const { return isHit; }
    // Null once the target is dead.
    IBattleObject* MoveTarget() const { return moveTarget.Living(); }
    IBattleObject* AttackTarget() const { return attackTarget.Living(); }
    Vec3 GetBarPoint() const { return Position() + Vec3{0, unitData->Height, 0}; }
    Vec3 GetCenterPosition() const { return Position() + Vec3{0, unitData->Center, 0}; }
    void PlayAnimator(std::string_view state) { animator.Play(state); }
    void Invisible();
    void TakeSpirit(float spiritPoint, bool effect);
    void TakeEmissionEffect(Color color, float duration);

    // Requests wait for a turn frame. ChangeState yields to one that is waiting; SetState replaces it.
    void ChangeState(std::string_view state);
    void SetState(std::string_view state);
    bool IsChangingState() const { return request != Request::None; }
    std::string_view StateName() const { return fsm.CurrentStateID(); }

    // Movement.
    Vec3 GetFeetPosition() const { return Position() * Vec3{1, 0, 1}; }
    void FindTargetUnit();
    bool NeedToRun() const;
    void MoveTowards(int ms);
    // Straight, whatever the path grid says.
    void Walk(Vec3 direction, int ms);
    void RotateTowards(Vec3 direction, bool immediate);
    void Move(Vec3 delta) { MoveTo(Position() + delta); }
    void MoveTo(Vec3 position) { body->MoveTo(position); }
    // Where its hit position will be after that long, if it runs on.
    Vec3 GetElapsedHitPosition(float seconds) const;
    // Closes the node below it to units of its own kind.
    void SetUnwalkable() { tagNode.Set(Position(), static_cast<int>(Tag())); }
    void ClearUnwalkable() { tagNode.Clear(); }
    bool IsDashAvailable() const;
    void StartDash() { SetDashing(true); }
    void StopDash() { SetDashing(false); }

    // Skills.
    const UnitSkill* CurrentSkill() const { return currentSkill; }
    // The skill that it would pick.
    UnitSkill* GetAvailableSkill(SkillCondition condition) { return skillPart.GetValidSkill(condition, MoveTarget()); }
    // Picks a skill and its target unless it has one, and answers IsReadyToAttack.
    bool ReadyToAttack(SkillCondition condition);
    bool IsReadyToAttack() const { return currentSkill && attackTarget.Get(); }
    bool CanRunToAttack() const { return !unitData->IsWasting; }
    bool IsCurrentSkillValid(SkillCondition condition);
    bool IsCurrentSkillReady() const { return currentSkill && !currentSkill->IsDelayed(); }
    bool HasAvailableSkill(SkillCondition condition);
    void ResetSkill() { currentSkill = nullptr; }
    void FinishSkill();
    // The hit itself, at the attack clip's event.
    void Attack();

    // Damage.
    void TakeDamage(const std::optional<Attacker>& attacker, const Ref<SkillData>& skill, int atk) override;
    float GetDamageReduction(DamageType type) const;
    void TakeDot(const Ref<SkillData>& skill, int atk);
    void ResetDot();
    void TakeHit() { isHit = true; }

private:
    enum class Request { None, Change, Set };

    // The one effect over time that runs on the unit.
    struct Dot {
        Ref<SkillData> skill;
        int value = 0;
        float duration = 0;
        float elapsed = 0;
    };

    // What the simulation has decided and the next physics step carries out.
    struct Motion {
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        Vec3 impulse{0};
    };

    void OnCreated() override;
    void OnDespawned() override;
    void OnPhysicsStep(float dt) override;

    void SetUnitData(Ref<UnitData> data);
    void LoadModel();
    void RequestState(std::string_view state, Request kind);
    Routine FadeAndLeave();

    IBattleObject* GetTargetUnit() const;
    float ReachTo(const IBattleObject& target) const { return Radius() + unitData->MoveRange + target.Radius(); }
    void SetDashing(bool value);

    float SufferDamage(const std::optional<Attacker>& attacker, const SkillData& skill, int atk);
    float ReceiveHeal(const std::optional<Attacker>& attacker, const SkillData& skill, int atk);
    void SettleHealth(const std::optional<Attacker>& attacker);
    void SufferSideEffects(const Attacker& attacker, const Ref<SkillData>& skill, int atk);
    void UpdateDot(float seconds);
    void ShowDot(Color tint, float speedFactor);

    Handle<Battlefield> field;
    Ref<UnitData> unitData;
    int capacity = 0;
    float bodyHeight = 0;
    float speedMultiplier = 1;
    bool isStand = false;
    bool isDash = false;
    bool isHit = false;

    FiniteStateMachine<Unit> fsm{*this};
    std::string nextState;
    Request request = Request::None;

    SkillPart skillPart{*this};
    UnitSkill* currentSkill = nullptr;
    Target moveTarget;
    Target attackTarget;
    Dot dot;

    Handle<RigidBody> body;
    PathAgent agent;
    Motion queued;
    Vec3 velocity{0};
    Vec3 penaltyPosition{0};
    NodeMark penaltyNode{&PathGrid::Node::penalty};
    NodeMark tagNode{&PathGrid::Node::tag};

    Handle<UnitPart> unitPart;
    UnitAnimator animator;
};

// The template that the field shows for that unit model, or for a stand-in when there is no such model: the lighter
// one where there is one, and the full one otherwise.
const Template* FindUnitModel(const std::string& modelName);

}  // namespace Vorn
