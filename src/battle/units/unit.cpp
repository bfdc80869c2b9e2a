/*
 * Runs a unit from its setup to its return to the pool. Setup stores the table row, spawns a
 * pooled model and starts the state machine, which each simulation step then updates along with
 * the skills and the effect over time. State changes are only requested and wait for a turn frame
 * of the lockstep. Attacking takes two stages: a skill and target are picked first, and the hit
 * lands later through Attack. Death fades the model, leaves the field and despawns, which clears
 * what the next user must not inherit.
 */
#include "battle/units/unit.h"

#include "battle/match/battle_pools.h"
#include "battle/units/unit_states.h"
#include "engine/audio/audio.h"
#include "engine/resources/resources.h"
#include "frame/global.h"
#include "gamedata/data_mgr.h"
#include "puzzle/lockstep_mgr.h"

namespace Vorn {
namespace {

constexpr const char* DEFAULT_MODEL = "knight";
constexpr uint32_t EVERY_UNIT_TAG = 0b1111;
// A body of this radius has a mass of 1. Larger ones are harder to shove and to knock back.
constexpr float STANDARD_RADIUS = 0.45f;
constexpr float MIN_MASS = 0.5f;
constexpr float MAX_MASS = 10;
constexpr Color SPIRIT_FLASH{0, 0, 1, 1};
constexpr float SPIRIT_FLASH_DURATION = 0.2f;

RigidBody::Shape BodyOf(const UnitData& unit) {
    // A radius of 0.9 gives a mass of 2, and one of 0.1 would give 0.22 but is raised to 0.5.
    const float mass = std::max(MIN_MASS, std::min(unit.Radius / STANDARD_RADIUS, MAX_MASS));
    return {unit.Radius, mass, static_cast<uint16_t>(unit.UnitTag)};
}

// The field shows many units at once and small, so it takes the lighter model of a unit that has one.
const Template* FieldTemplate(const std::string& modelName) {
    const bool light = FindModel(Global::RES_UNIT_FIELD_MODEL + modelName) != nullptr;
    return FindBattleTemplate(light ? Global::RES_UNIT_FIELD_MODEL : Global::RES_UNIT_MODEL, modelName);
}

}  // namespace

const Template* FindUnitModel(const std::string& modelName) {
    const std::string name = Global::RES_UNIT_MODEL + modelName;
    const bool exists = FindModel(name) != nullptr;
    if (!exists) World::Get<Resources>().ReportMissing(name);
    return FieldTemplate(exists ? modelName : DEFAULT_MODEL);
}

void Unit::OnCreated() {
    body = GetObject().GetOrAdd<RigidBody>();
    AddUnitStates(fsm);
}

void Unit::Initialize(Battlefield* battlefield, UnitSide side, int deckIndex, Ref<UnitData> data) {
    ClearModel();
    field = battlefield;
    unitSide = side;
    index = deckIndex;
    isStand = isDead = isDash = isHit = false;
    request = Request::None;
    // The field must be stored before this, as the skills are set up with it, and LoadModel then
    // needs the row for its model name.
    SetUnitData(std::move(data));
    LoadModel();
    fsm.InitState(UnitState::IDLE);
    World::Get<Audio>().FireEvent("UnitCreated");
}

void Unit::SetUnitData(Ref<UnitData> data) {
    unitData = std::move(data);
    // The units of one spawn share its capacity, rounded down: 10 among 3 gives 3 each. A count of
    // 0 is treated as 1.
    capacity = unitData->Capacity / std::max(1, unitData->SpawnCount);
    healthPoint = HealthPointMax();
    agent.speed = unitData->Speed;
    // Nodes marked by its own kind are closed to it. A tag of 1 clears bit 1 and leaves 0b1101.
    agent.traversableTags = EVERY_UNIT_TAG & ~(1u << (static_cast<unsigned>(Tag()) & 31));

    const auto constants = DataMgr::Instance()->Constants();
    bodyHeight = Tag() == UnitTag::Ground ? constants->GroundUnitHeight : constants->AirUnitHeight;
    body->SetShape(BodyOf(*unitData));
    // Die switched them off, and a pooled unit may be used again.
    body->SetCollisionsEnabled(true);

    currentSkill = nullptr;
    skillPart.Setup(field, unitData->SkillIDs);
}

void Unit::LoadModel() {
    const Template* model = FindUnitModel(unitData->ModelName);
    if (!model) return;
    unitPart = BattlePool(POOL_UNIT).Spawn(*model, nullptr, Position(), GetObject().Rotation()).Get<UnitPart>();
    unitPart->Initialize(*this);
    animator.Initialize(&unitPart->GetModel());
    onModelLoaded.Fire();
}

void Unit::ClearModel() {
    // The state ends and the tint is reset while the model is still attached, so it goes back to
    // the pool without the tint.
    Unload();
    ResetDot();
    if (!unitPart) return;
    onModelCleared.Fire();
    animator.Initialize(nullptr);
    if (SpawnPool* pool = SpawnPool::Find(POOL_UNIT)) pool->Despawn(unitPart->GetObject());
    unitPart = nullptr;
}

void Unit::OnDespawned() {
    ClearModel();
    // Marks left on the path grid would go on affecting other units after this one has gone.
    tagNode.Clear();
    penaltyNode.Clear();
    queued = {};
    velocity = penaltyPosition = Vec3{0};
    moveTarget = attackTarget = {};
    field = nullptr;
}

void Unit::OnUpdateDelta(int ms) {
    const float seconds = static_cast<float>(ms) * 0.001f;
    if (IsChangingState() && LockstepMgr::Instance()->IsTurnFrame()) {
        request == Request::Set ? fsm.SetState(nextState) : fsm.ChangeState(nextState);
        request = Request::None;
    }
    // A slowed unit also runs its skills slower, while the effect that slows it lasts its full
    // time, as UpdateDot gets the unscaled seconds.
    skillPart.OnUpdate(seconds * speedMultiplier);
    fsm.OnUpdateDelta(ms);
    // Cleared after the states have run, so a hit taken since the last step is visible to them for
    // one step.
    isHit = false;
    UpdateDot(seconds);
}

void Unit::ChangeState(std::string_view state) {
    if (!IsChangingState()) RequestState(state, Request::Change);
}

void Unit::SetState(std::string_view state) {
    // This compares with the current state, not the waiting one: asking for the current state
    // leaves a waiting request in place.
    if (state != StateName()) RequestState(state, Request::Set);
}

void Unit::RequestState(std::string_view state, Request kind) {
    auto& requested = static_cast<UnitBaseState&>(fsm.GetState(state));
    nextState = state;
    request = kind;
    // Preparation happens at once, though the state is entered only on a turn frame.
    requested.OnPrepare(*this);
}

void Unit::TakeSpirit(float spiritPoint, bool effect) {
    if (!effect || !unitPart) return;
    Model& model = unitPart->GetModel();
    model.color = SPIRIT_FLASH;
    Delay(unitPart, SPIRIT_FLASH_DURATION, [&model] { model.color = Color::White(); });
    onSpiritTaken.Fire(RoundToInt(spiritPoint));
}

void Unit::TakeEmissionEffect(Color color, float duration) {
    if (!unitPart) return;
    Model& model = unitPart->GetModel();
    model.emission = color;
    Delay(unitPart, duration, [&model] { model.emission = Color::Black(); });
}

void Unit::Invisible() {
    if (unitPart) unitPart->SetVisible(false);
}

void Unit::Die() {
    // The path, the collisions and the capacity are freed at once, without waiting for the fade.
    penaltyNode.Clear();
    body->SetCollisionsEnabled(false);
    capacity = 0;
    StartRoutine(this, FadeAndLeave());
}

Routine Unit::FadeAndLeave() {
    if (unitPart && !unitData->IsWasting) co_await unitPart->FadeOut();
    // The field may have gone during the fade. This must precede Vanish, since despawning clears
    // it.
    if (field) field->SubUnit(*this);
    Vanish();
}

void Unit::Vanish() {
    BattlePool(POOL_BATTLE).Despawn(GetObject());
}

bool Unit::ReadyToAttack(SkillCondition condition) {
    // A skill chosen against a unit that has since left the field would otherwise be held for ever.
    if (!attackTarget.Get()) ResetSkill();
    if (!currentSkill) {
        currentSkill = GetAvailableSkill(condition);
        // This may find no target. The answer is then false, and the next call drops the skill and
        // picks again.
        if (currentSkill) attackTarget = skillPart.GetAttackTarget(*currentSkill, MoveTarget());
    }
    return IsReadyToAttack();
}

bool Unit::IsCurrentSkillValid(SkillCondition condition) {
    return skillPart.IsSkillValid(currentSkill, condition, AttackTarget(), MoveTarget());
}

bool Unit::HasAvailableSkill(SkillCondition condition) {
    const UnitSkill* available = skillPart.GetAvailableSkill(condition);
    // The skill already held does not count.
    return available && available != currentSkill;
}

void Unit::FinishSkill() {
    if (currentSkill) currentSkill->Act();
}

void Unit::Attack() {
    // The target may have died since the clip began, and then nothing is hit.
    IBattleObject* target = AttackTarget();
    if (!field || !currentSkill || !target) return;

    const Model* model = unitPart ? &unitPart->GetModel() : nullptr;
    // A skill with ammo still strikes directly when the model is missing or lacks the spawn node.
    if (currentSkill->AmmoTemplate() && model && model->Data()->FindNode(SPAWN_POINT) >= 0) {
        skillPart.Shoot(*currentSkill, *target, model->NodePosition(SPAWN_POINT), unitData->Atk);
        if (unitData->IsWasting) isDead = true;
    } else if (skillPart.Strike(*currentSkill, *target, unitData->Atk)) {
        currentSkill->ShowTargetEffect(target->Position(), GetObject().Rotation(), target->Radius());
    }
}

}  // namespace Vorn
