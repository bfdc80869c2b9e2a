/*
 * Runs a tower: its stats, its model, its attacks and the damage it takes. Initialize stores the
 * side and the info, derives the stats, and Load then builds the model, the skills and the state
 * machine. Each tick cools the current skill, advances the states and turns the weapon. An attack
 * is split in two: StartAttack plays a clip, and the clip's event comes back through TowerPart to
 * Attack, which shoots or strikes. Crowns are checked apart from the damage, in UpdateCrowns.
 */
#include "battle/towers/tower.h"

#include "battle/match/battle_pools.h"
#include "engine/audio/audio.h"
#include "engine/resources/resources.h"
#include "frame/global.h"
#include "gamedata/data_mgr.h"

namespace Vorn {
namespace {

constexpr float BASE_COLOUR_WEIGHT = 2000;
constexpr float TURNING_SPEED = 5;

Ref<TowerData> RowOrDefault(int towerId, UnitSide side) {
    const auto row = DataMgr::Instance()->GetTowerData(towerId);
    return row ? row : DataMgr::Instance()->GetDefaultTowerData(side);
}

// None when the row names a model that is not there: the tower then stands unseen, and without a weapon never shoots.
const Template* FindTowerModel(const std::string& modelName) {
    const std::string name = Global::RES_TOWER_MODEL + modelName;
    if (FindModel(name)) return FindBattleTemplate(Global::RES_TOWER_MODEL, modelName);
    World::Get<Resources>().ReportMissing(name);
    return nullptr;
}

}  // namespace

void Tower::OnCreated() {
    for (Object* effect : {gasFx, smokeFx, explosionFx}) {
        // The effects stay hidden until ShowDamage turns one of them on.
        if (effect) effect->SetActive(false);
    }
    AddStates();
}

bool Tower::Initialize(Battlefield* battlefield, UnitSide side, int towerId, int towerLevel) {
    const auto row = RowOrDefault(towerId, side);
    TowerInfo info{.TowerId = row->Id, .Group = row->Group};
    // Each attribute group of the row is taken at the same level, that of the tower.
    for (const int group : row->AttribGroups) info.Attribs.emplace_back(TowerAttribInfo{group, towerLevel});
    return Initialize(battlefield, side, std::move(info));
}

bool Tower::Initialize(Battlefield* battlefield, UnitSide side, const Ref<TowerInfo>& info) {
    // Without info the tower is built from id 0 at level 1; that call returns here with an info
    // that is set.
    if (!info) return Initialize(battlefield, side, 0, 1);
    field = battlefield;
    unitSide = side;
    // Stored before the stats are worked out, as GetAttribValue reads the attributes from it.
    towerInfo = info;
    SetupStatus();
    Load(RowOrDefault(info->TowerId, side));
    return towerData != nullptr;
}

void Tower::SetupStatus() {
    atk = GetAtk();
    def = GetDef();
    healthPoint = maxHp = static_cast<float>(GetHp());
}

void Tower::Load(Ref<TowerData> data) {
    // Lets a tower be loaded again: the old state and model go before new ones are made.
    Unload();
    towerData = std::move(data);
    if (!towerData) return;
    if (const Template* model = FindTowerModel(towerData->ModelName)) {
        towerPart = model->Instantiate<TowerPart>(&GetObject());
        onModelLoaded.Fire();
    }
    skillPart.Setup(field, towerData->SkillIds);
    // Fetched after Setup, because it points into the list that Setup refills, and before the
    // first state starts.
    currentSkill = skillPart.GetDefaultSkill();
    fsm.InitState("Idle");
}

void Tower::Unload() {
    // The state ends while the model still stands, so nothing it does on leaving meets a destroyed
    // part.
    fsm.FinState();
    if (towerPart) towerPart->GetObject().Destroy();
    towerPart = nullptr;
}

float Tower::GetAttribValue(TowerAttribType type) const {
    for (const auto& attrib : towerInfo->Attribs) {
        const auto row = DataMgr::Instance()->GetTowerAttribData(attrib->Group, attrib->Level);
        // The first row of that type wins; values of several groups are not added up.
        if (row && row->TowerAttribType == type) return row->Value;
    }
    return 0;
}

// Relative weights, indexed by block type, which do not add up to 1. Without bonuses each is 2000;
// a percent of 0.15 adds 300 and makes 2300.
std::array<int, 5> Tower::GetProbabilities() const {
    std::array<int, 5> weights{};
    for (int colour = 0; colour < std::ssize(weights); ++colour) {
        const auto type = TypeExt::ToTowerAttribType(static_cast<PuzzleBlockType>(colour));
        const double bonus = RoundToInt(GetAttribPercent(type) * BASE_COLOUR_WEIGHT);
        weights[colour] = TruncateToInt(BASE_COLOUR_WEIGHT + bonus);
    }
    return weights;
}

void Tower::OnUpdateDelta(int ms) {
    // Cools before the states run, so that they see this tick's delay: 16 ms take off 0.016 s.
    if (currentSkill) currentSkill->OnUpdate(static_cast<float>(ms) * 0.001f);
    fsm.OnUpdateDelta(ms);
    // Read after the states, which may have changed the target; a dead one no longer turns the
    // weapon.
    if (const IBattleObject* target = attackTarget.Living(); target && towerPart)
        towerPart->RotateTowards(target->HitPosition());
}

void Tower::SetClipSpeed(float speed) {
    if (towerPart) towerPart->GetModel().speed = speed;
}

void Tower::FindAttackTarget() {
    // A tower has no move target, so a skill of type MoveTarget finds nobody here.
    attackTarget = currentSkill ? skillPart.GetAttackTarget(*currentSkill, nullptr) : nullptr;
}

bool Tower::IsValidToAttack() {
    return skillPart.IsSkillValid(currentSkill, SkillCondition::Idle, attackTarget.Get(), nullptr);
}

void Tower::StartAttack() {
    // Only starts the clip; the shot leaves when the clip raises "OnAttackEvent".
    if (currentSkill && currentSkill->AmmoTemplate() && HasAttackTarget()) PlayClip("Attack");
}

void Tower::FinishSkill() {
    if (currentSkill) currentSkill->Act();
}

void Tower::Attack() {
    // Asked again because the target may have died since the clip began.
    IBattleObject* target = attackTarget.Living();
    if (!currentSkill || !target) return;

    const Model* model = towerPart ? &towerPart->GetModel() : nullptr;
    // Shooting needs both a projectile and a spawn node in the model; FindNode answers below zero
    // when there is none. Otherwise the skill strikes directly.
    if (currentSkill->AmmoTemplate() && model && model->Data()->FindNode(SPAWN_POINT) >= 0) {
        // A tower's shot leaves as its weapon points; only a unit's is turned at the target.
        const Vec3 origin = model->NodePosition(SPAWN_POINT);
        skillPart.Shoot(*currentSkill, *target, origin, atk, model->NodeRotation(SPAWN_POINT));
    } else if (const auto struck = skillPart.Strike(*currentSkill, *target, atk)) {
        for (const IBattleObject* object : *struck)
            currentSkill->ShowTargetEffect(object->Position(), GetObject().Rotation(), target->Radius());
    }
}

void Tower::TakeDamage(const std::optional<Attacker>& attacker, const Ref<SkillData>& skill, int attack) {
    if (!towerData || isDead) return;
    if (skill->SkillType == SkillType::HealAtkPercent)
        TakeHeal(RoundToInt(SkillShare(*skill) * static_cast<float>(attack)));
    // The `takeDamage` switch holds off damage only; heals still arrive.
    if (skill->SkillType == SkillType::AtkAtkPercent && takeDamage) SufferDamage(attacker, *skill, attack);
    if (healthPoint >= 0) return;
    healthPoint = 0;
    isDead = true;
    // Runs on the part rather than on the tower, as it is the model that fades.
    if (towerPart) StartRoutine(towerPart, towerPart->FadeOut());
}

void Tower::SufferDamage(const std::optional<Attacker>& attacker, const SkillData& skill, int attack) {
    float damage = SkillShare(skill) * static_cast<float>(attack);
    // Other damage types ignore the defence.
    if (TypeExt::IsPhysical(skill.DamageType)) damage = DamageAfterDefence(damage, attack, def);
    healthPoint -= damage;
    // The statistics count whole points, so a hit of 26.8 is recorded as 26 while the health loses
    // all of it.
    if (attacker && field) field->Stat().DamageDealt(attacker->side, attacker->index, TruncateToInt(damage));
    if (towerPart) towerPart->Flash();
}

void Tower::UpdateCrowns() {
    const int next = currentCrown - 1;
    // A crown goes when the health is down to the share of those that would remain. If CROWN_COUNT
    // were 3 and maxHp 3000, the first would fall at 2000, the next at 1000 and the last at 0.
    if (next < 0 || RoundToInt(healthPoint) > RoundToInt(maxHp / CROWN_COUNT * static_cast<float>(next))) return;
    currentCrown = next;
    // Indexed by the crowns that are left, so it needs an entry for each value `currentCrown` can
    // drop to. A call takes one crown at most; a blow that costs two needs two calls.
    constexpr std::array BY_CROWNS_LEFT{&Tower::Explode, &Tower::Smoke, &Tower::Gas};
    std::invoke(BY_CROWNS_LEFT[currentCrown], this);
    onCrownLost.Fire(currentCrown);
}

void Tower::ShowDamage(const Object* shown, const char* sound) {
    for (Object* effect : {gasFx, smokeFx, explosionFx}) {
        // Switches the others off in the same pass, so one damage effect at most is seen.
        if (effect) effect->SetActive(effect == shown);
    }
    World::Get<Audio>().Play(sound);
}

void TowerPart::RotateTowards(Vec3 point) {
    // Dropping the height keeps the weapon level, however high the target's hit point is.
    const Vec3 level = GetObject().ToLocal(point) * Vec3{1, 0, 1};
    // Covers a share of the remaining turn: 0.1 for a frame of 0.02 s. The clamp keeps a long
    // frame from turning past the target.
    aim = glm::slerp(aim, LookRotation(level), Clamp01(World::Current().DeltaTime() * TURNING_SPEED));
    GetModel().TurnNode("Joint", aim);
}

void TowerPart::OnClipEvent(const std::string& name) {
    // The part is made below its tower, so the search goes upwards. Without a tower the event is
    // dropped.
    Tower* tower = GetObject().GetInParents<Tower>();
    if (!tower) return;
    if (name == "OnAttackEvent") tower->Attack();
    if (name == "OnShootStart" || name == "OnShootEnd") SetShooting(*tower, name == "OnShootStart");
}

void TowerPart::SetShooting(const Tower& tower, bool shooting) {
    if (areaEffect && tower.CurrentSkill())
        areaEffect->SetLocalScale(tower.CurrentSkill()->Data()->AreaRange + tower.Radius());
    SetPlaying(shootEffect, shooting);
    SetPlaying(areaEffect, shooting);
}

}  // namespace Vorn
