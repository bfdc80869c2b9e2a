/*
 * Holds the skills of a unit or tower, picks which may be used on whom, and carries out the blow
 * or the shot. Setup fills and sorts the list, and the getters walk it from the front, so the
 * first match has the highest priority. They hand out pointers into that list, which last until
 * the next Setup. Shoot passes the damage on to a pooled Ammo, while Strike deals it at once.
 */
#include "battle/skills/skill_part.h"

#include "battle/match/battle_pools.h"
#include "battle/skills/ammo.h"
#include "battle/units/unit.h"
#include "engine/base/random.h"
#include "frame/global.h"
#include "gamedata/data_mgr.h"

namespace Vorn {
namespace {

float Scatter(float spread) {
    return spread > 0 ? Random::Range(-spread, spread) : 0;
}

}  // namespace

// With damage 50, atk 80, def 60 and a BasePhysicalReduction of 20, the sure part is 10 and the
// rest 0.8 * 20 = 16, so 26 lands. With def 100 only the 10 remain; with def 0 the excess is
// capped at the damage, and all 50 land.
float DamageAfterDefence(float damage, int atk, int def) {
    const float sureShare = static_cast<float>(DataMgr::Instance()->Constants()->BasePhysicalReduction) / 100;
    // Widened first, since subtracting a negative defence could overflow an int.
    const auto excess = static_cast<float>(int64_t{atk} - def);
    return damage * sureShare + (1 - sureShare) * (excess < 0 ? 0 : std::min(excess, damage));
}

// The initializers read the member, as the parameter has been moved from; skillData must therefore
// stay declared before the templates. The data must not be null, which Setup checks.
UnitSkill::UnitSkill(Ref<SkillData> data)
    : skillData(std::move(data)),
      ammoTemplate(FindBattleTemplate(Global::RES_AMMO, skillData->Projectile)),
      targetTemplate(FindBattleTemplate(Global::RES_EFFECT, skillData->TargetEffect)) {}

void UnitSkill::ShowTargetEffect(Vec3 position, Quat rotation, float radius) const {
    if (!targetTemplate) return;
    // The scale is the body's diameter: a radius of 0.5 gives 1. The height is left alone.
    BattlePool(POOL_EFFECT)
        .Spawn(*targetTemplate, nullptr, position, rotation)
        .SetLocalScale({2 * radius, 1, 2 * radius});
}

void SkillPart::Setup(Battlefield* battlefield, std::span<const int> skillIds) {
    field = battlefield;
    // Pointers to the old skills end here, so a caller has to fetch its current skill again
    // afterwards.
    skills.clear();
    for (const int id : skillIds) {
        if (auto data = DataMgr::Instance()->GetSkillData(id)) skills.emplace_back(std::move(data));
    }
    SortByPriority();
}

void SkillPart::SortByPriority() {
    if (skills.size() != 3) {
        std::ranges::stable_sort(skills, std::greater{}, &UnitSkill::Priority);
        return;
    }
    // Tables rely on how exactly three skills come out, which can reverse two of equal priority.
    for (const auto& [first, second] : {std::pair{0, 1}, {0, 2}, {1, 2}}) {
        // With priorities A 1, B 1, C 2 the second comparison swaps A and C, giving C, B, A. A
        // stable sort would give C, A, B.
        if (skills[second].Priority() > skills[first].Priority()) std::swap(skills[first], skills[second]);
    }
}

void SkillPart::OnUpdate(float seconds) {
    for (UnitSkill& skill : skills) skill.OnUpdate(seconds);
}

// Ignores the cool-down, so the skill may not be ready yet. Null when there is no Idle skill.
UnitSkill* SkillPart::GetDefaultSkill() {
    for (UnitSkill& skill : skills) {
        if (skill.Data()->SkillCondition == SkillCondition::Idle) return &skill;
    }
    return nullptr;
}

UnitSkill* SkillPart::GetAvailableSkill(SkillCondition condition) {
    for (UnitSkill& skill : skills) {
        if (skill.Data()->SkillCondition == condition && !skill.IsDelayed()) return &skill;
    }
    return nullptr;
}

UnitSkill* SkillPart::GetValidSkill(SkillCondition condition, IBattleObject* moveTarget) {
    for (UnitSkill& skill : skills) {
        if (skill.Data()->SkillCondition == condition && !skill.IsDelayed() && GetAttackTarget(skill, moveTarget))
            return &skill;
    }
    return nullptr;
}

IBattleObject* SkillPart::GetAttackTarget(const UnitSkill& skill, IBattleObject* moveTarget) const {
    if (!field) return nullptr;
    const SkillData& data = *skill.Data();
    const UnitSide side = self.GetTargetSide(data.TargetSide);
    // A move target that is dead or on the wrong side is treated as none; the cases that search
    // the field can still find another.
    if (moveTarget && (moveTarget->Side() != side || moveTarget->IsDead())) moveTarget = nullptr;
    const auto ifHittable = [&](IBattleObject* target) {
        const bool fits = target && TypeExt::Includes(target->Tag(), data.TargetUnitTag);
        return fits && self.Reaches(*target, data.AtkRange) ? target : nullptr;
    };

    switch (data.TargetType) {
        case BattleTargetType::MoveTarget: return ifHittable(moveTarget);
        case BattleTargetType::MostClose:
            // The closest is chosen before its reach is tested, so when it stands too far away the
            // skill has no target.
            return ifHittable(field->GetClosestTargetUnit(self, side, data.TargetUnitTag));
        case BattleTargetType::MostDamaged:
            if (moveTarget && moveTarget->IsDamaged()) return moveTarget;
            return field->GetMostDamagedUnit(self, side, data.AtkRange);
        case BattleTargetType::Self: return &self;
        case BattleTargetType::SelfDamaged: return self.IsDamaged() ? &self : nullptr;
        default: return nullptr;
    }
}

// The cool-down of the skill itself is not tested, so it stays valid while it waits. It loses only
// to an earlier skill in the list that is ready and has a target.
bool SkillPart::IsSkillValid(const UnitSkill* skill, SkillCondition condition, const IBattleObject* attackTarget,
                             IBattleObject* moveTarget) {
    if (!skill || !attackTarget || attackTarget->IsDead()) return false;
    const SkillData& data = *skill->Data();
    if (data.SkillCondition != condition || !self.Reaches(*attackTarget, data.AtkRange)) return false;
    // A heal ends once its target is whole again.
    if (data.SkillType == SkillType::HealAtkPercent && !attackTarget->IsDamaged()) return false;
    const UnitSkill* best = GetValidSkill(condition, moveTarget);
    return !best || best == skill;
}

void SkillPart::Shoot(const UnitSkill& skill, IBattleObject& target, Vec3 origin, int atk, std::optional<Quat> facing) {
    const SkillData& data = *skill.Data();
    // Scattered before the rotation is worked out, so that the shot faces the target from where it
    // really starts.
    origin += Vec3{Scatter(data.SpawnPointX), Scatter(data.SpawnPointY), Scatter(data.SpawnPointZ)};
    const Quat rotation = facing.value_or(LookRotation(target.HitPosition() - origin));
    // The skill must have a projectile and the field must be set; both are used unchecked.
    Ammo& ammo = *BattlePool(POOL_SKILL).Spawn(*skill.AmmoTemplate(), nullptr, origin, rotation).Get<Ammo>();
    // Has to come before SetTargetUnit, which takes the projectile's speed and type from the
    // skill.
    ammo.Initialize(*field, self.AsAttacker(), skill.Data(), atk);
    ammo.SetTargetUnit(target, data.TargetPointRadius);
}

const Battlefield::Targets* SkillPart::Strike(const UnitSkill& skill, IBattleObject& target, int atk) {
    const SkillData& data = *skill.Data();
    // Tested again at the blow, because the target may have moved away since it was chosen.
    if (!self.Reaches(target, data.AtkRange)) return nullptr;
    if (data.AreaRange > 0) {
        field->FindTargets(target.Side(), self, data, struck);
    } else {
        struck.assign(1, &target);
    }
    for (IBattleObject* object : struck) object->TakeDamage(self.AsAttacker(), skill.Data(), atk);
    // Points at the member list, which the next Strike overwrites.
    return &struck;
}

}  // namespace Vorn
