/*
 * Drives a unit's behaviour as a state machine. In the usual round IDLE picks a target, RUN closes
 * in, ATTACK plays the skill's clip, and WAIT holds until the next attack or hands back to IDLE.
 * MOVE leads into RUN, and HIT returns to IDLE. UnitAny holds the changes to DIE, HIT and STAND
 * that do not depend on the present state. A requested state is entered only later, so several
 * updates first check that their own clip is current or that no change is under way.
 */
#include "battle/units/unit_states.h"

#include "battle/scenes/field.h"
#include "battle/units/unit.h"

namespace Vorn {
namespace {

using namespace UnitState;

// The clips are named like the states; this one is the second attack.
constexpr std::string_view SKILL_CLIP = "Skill";

class UnitAny : public UnitBaseState {
    void OnUpdateDelta(Unit& unit, int) override {
        // The order is the priority: a blow that kills leads to DIE even though the unit also
        // counts as hit.
        if (unit.IsDead()) return unit.SetState(DIE);
        if (unit.IsHit()) return unit.SetState(HIT);
        if (unit.IsStand()) unit.SetState(STAND);
    }
};

// Has no update of its own, so the unit stays here until something outside the state moves it on.
class UnitStand : public UnitBaseState {
    void OnEnter(Unit& unit) override {
        unit.PlayAnimator(IDLE);
        unit.SetUnwalkable();
    }
};

class UnitIdle : public UnitStand {
    void OnUpdateDelta(Unit& unit, int) override {
        // Asks for no other state here, which leaves the way to DIE to UnitAny.
        if (unit.IsDead()) return;
        // Tried before any search, so a unit that can strike from where it stands does not set off
        // first.
        if (unit.ReadyToAttack(SkillCondition::Idle)) return unit.ChangeState(ATTACK);
        unit.FindTargetUnit();
        // Without a target this is false, and the unit stays idle and searches again on the next
        // update.
        if (unit.NeedToRun()) unit.ChangeState(RUN);
    }
};

class UnitRun : public UnitBaseState {
    static constexpr float RETARGET_DELAY = 0.2f;

    void OnEnter(Unit& unit) override {
        unit.PlayAnimator(RUN);
        unit.ClearUnwalkable();
        delay = RETARGET_DELAY;
    }

    void OnUpdateDelta(Unit& unit, int ms) override {
        if (!unit.Animation().IsCurrentAnimation(RUN)) return;
        if (!unit.MoveTarget()) {
            // A target found here is walked to from the next update on.
            unit.FindTargetUnit();
            if (!unit.MoveTarget()) unit.ChangeState(IDLE);
        } else if (unit.NeedToRun()) {
            Advance(unit, ms);
        } else {
            unit.ChangeState(unit.IsReadyToAttack() && unit.CanRunToAttack() ? ATTACK : IDLE);
        }
    }

    // Whatever ends the run, a hit or death included, ends the dash with it.
    void OnExit(Unit& unit) override { unit.StopDash(); }

    void Advance(Unit& unit, int ms) {
        // Comes before the skill check below, which asks for a Dash skill or a Run skill according
        // to the outcome.
        if (unit.IsDashAvailable()) unit.StartDash();
        unit.MoveTowards(ms);
        if (unit.ReadyToAttack(unit.IsDash() ? SkillCondition::Dash : SkillCondition::Run)) unit.ChangeState(ATTACK);
        delay -= static_cast<float>(ms) / 1000;
        // With updates of 60 ms the delay runs 0.14, 0.08, 0.02, -0.04, so the target is chosen
        // anew on every fourth update.
        if (delay > 0) return;
        delay = RETARGET_DELAY;
        unit.FindTargetUnit();
    }

    float delay = 0;
};

// The hit itself comes from the clip's event.
class UnitAttack : public UnitBaseState {
    void OnEnter(Unit& unit) override {
        const auto type = unit.CurrentSkill() ? unit.CurrentSkill()->Data()->SkillAnimType : SkillAnimType::Invalid;
        // With no skill, or one of another animation type, the clip stays empty. No clip is then
        // started, and the first update goes on to WAIT.
        clip = type == SkillAnimType::Attack ? ATTACK : type == SkillAnimType::Skill ? SKILL_CLIP : "";
        if (!clip.empty()) unit.PlayAnimator(clip);
        unit.SetUnwalkable();
    }

    void OnUpdateDelta(Unit& unit, int) override {
        if (const IBattleObject* target = unit.AttackTarget())
            unit.RotateTowards(target->Position() - unit.Position(), false);
        const UnitAnimator& animation = unit.Animation();
        // Being finished is not enough, since the clip that is over might still be the one before
        // the attack.
        if (clip.empty() || (animation.IsCurrentAnimation(clip) && animation.IsAnimationFinished()))
            unit.ChangeState(WAIT);
    }

    // Done on exit, so that an attack cut short by a hit also finishes its skill.
    void OnExit(Unit& unit) override { unit.FinishSkill(); }

    std::string_view clip;
};

class UnitWait : public UnitBaseState {
    // Starts the idle clip at the request already, so the unit does not hold the last pose of its
    // attack until the state is entered.
    void OnPrepare(Unit& unit) override { unit.PlayAnimator(IDLE); }
    void OnEnter(Unit& unit) override { unit.SetUnwalkable(); }

    void OnUpdateDelta(Unit& unit, int) override {
        if (!unit.Animation().IsCurrentAnimation(IDLE) || unit.IsDead()) return;
        // While the current skill still fits, the unit waits for it; otherwise a new one is chosen
        // below.
        if (unit.IsCurrentSkillValid(SkillCondition::Idle)) return AwaitCoolDown(unit);
        // Keeps a skill chosen for a change already under way from being reset.
        if (unit.IsChangingState()) return;
        unit.ResetSkill();
        unit.ChangeState(unit.ReadyToAttack(SkillCondition::Idle) ? ATTACK : IDLE);
    }

    static void AwaitCoolDown(Unit& unit) {
        if (unit.IsCurrentSkillReady()) return unit.ChangeState(ATTACK);
        // Another skill is ready sooner: the current one is given up, and IDLE makes the new
        // choice.
        if (!unit.HasAvailableSkill(SkillCondition::Idle)) return;
        unit.ResetSkill();
        unit.ChangeState(IDLE);
    }
};

class UnitCharge : public UnitBaseState {
    void OnEnter(Unit& unit) override { unit.PlayAnimator(IDLE); }
};

// A few paces up the unit's own lane, towards its counterpart, before it looks for a target.
class UnitMove : public UnitBaseState {
    static constexpr float ADVANCE = 3;

    void OnEnter(Unit& unit) override {
        const Unit* opponent = unit.FindOpponent();
        const Vec3 ahead = opponent ? Normalized(opponent->Position() - unit.Position()) : unit.GetObject().Forward();
        movePosition = unit.Position() + ahead * ADVANCE;
        // The index wraps round the lanes: with three of them, index 4 would take lane 1.
        movePosition.z = SPAWN_LANES[static_cast<size_t>(unit.Index()) % SPAWN_LANES.size()];
        unit.PlayAnimator(RUN);
        unit.ClearUnwalkable();
    }

    void OnUpdateDelta(Unit& unit, int ms) override {
        const Vec3 way = movePosition - unit.GetFeetPosition();
        // Arrival means being within one step. At speed 2 and 50 ms that is 0.1; walking on would
        // overshoot and turn back.
        if (glm::length(way) > unit.Speed() * static_cast<float>(ms) / 1000) return unit.Walk(Normalized(way), ms);
        unit.FindTargetUnit();
        unit.ChangeState(RUN);
    }

    Vec3 movePosition{0};
};

class UnitHit : public UnitBaseState {
    void OnEnter(Unit& unit) override { unit.PlayAnimator(HIT); }

    void OnUpdateDelta(Unit& unit, int) override {
        if (!unit.Animation().IsCurrentAnimation(HIT)) return;
        // A further hit enters the state again, which starts the clip over.
        if (unit.IsHit()) return unit.ChangeState(HIT);
        if (unit.Animation().IsAnimationFinished()) unit.ChangeState(IDLE);
    }
};

class UnitDie : public UnitBaseState {
    void OnEnter(Unit& unit) override {
        unit.PlayAnimator(DIE);
        unit.ClearUnwalkable();
        dieEffectTriggered = false;
    }

    void OnUpdateDelta(Unit& unit, int) override {
        // The flag is touched only once the clip is over. Updates go on after that, and it keeps
        // Die to one call for each entry.
        if (unit.Animation().IsAnimationFinished() && !std::exchange(dieEffectTriggered, true)) unit.Die();
    }

    bool dieEffectTriggered = false;
};

}  // namespace

// Each call makes its own state objects, as they keep data between updates, such as the delay of a
// run or the clip of an attack. Sharing them between machines would mix up units.
void AddUnitStates(FiniteStateMachine<Unit>& fsm) {
    fsm.AddState(std::string{IDLE}, std::make_unique<UnitIdle>());
    fsm.AddState(std::string{RUN}, std::make_unique<UnitRun>());
    fsm.AddState(std::string{ATTACK}, std::make_unique<UnitAttack>());
    fsm.AddState(std::string{WAIT}, std::make_unique<UnitWait>());
    fsm.AddState(std::string{HIT}, std::make_unique<UnitHit>());
    fsm.AddState(std::string{DIE}, std::make_unique<UnitDie>());
    fsm.AddState(std::string{STAND}, std::make_unique<UnitStand>());
    fsm.AddState(std::string{CHARGE}, std::make_unique<UnitCharge>());
    fsm.AddState(std::string{MOVE}, std::make_unique<UnitMove>());
    fsm.SetAnyState(std::make_unique<UnitAny>());
}

}  // namespace Vorn
