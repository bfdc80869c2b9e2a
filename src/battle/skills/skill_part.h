#pragma once

#include <optional>

#include "battle/match/battlefield.h"
#include "engine/scene/templates.h"

namespace Vorn {

// One skill of a unit or tower, with its cool-down.
class UnitSkill {
public:
    explicit UnitSkill(Ref<SkillData> data);

    const Ref<SkillData>& Data() const { return skillData; }
    int Priority() const { return skillData->Priority; }
    const Template* AmmoTemplate() const { return ammoTemplate; }

    void Act() { delay = skillData->AtkDelay; }
    void OnUpdate(float seconds) { delay = std::max(0.0f, delay - seconds); }
    bool IsDelayed() const { return delay > 0; }

    // Shows the skill's effect, if it has one, on a body of that radius.
    void ShowTargetEffect(Vec3 position, Quat rotation, float radius) const;

private:
    Ref<SkillData> skillData;
    float delay = 0;
    const Template* ammoTemplate;
    const Template* targetTemplate;
};

// The skills of a unit or tower, highest priority first, and whom they may hit.
class SkillPart {
public:
    explicit SkillPart(IBattleObject& self) : self(self) {}

    // Unknown ids are skipped. Without a field no skill finds a target.
    void Setup(Battlefield* field, std::span<const int> skillIds);
    void OnUpdate(float seconds);
    const std::vector<UnitSkill>& Skills() const { return skills; }

    UnitSkill* GetDefaultSkill();
    // The first of that condition that is not cooling down.
    UnitSkill* GetAvailableSkill(SkillCondition condition);
    // The first such that also has a target.
    UnitSkill* GetValidSkill(SkillCondition condition, IBattleObject* moveTarget);
    IBattleObject* GetAttackTarget(const UnitSkill& skill, IBattleObject* moveTarget) const;
    // Whether to stay with this skill and target: a better skill that could be used now ends that.
    bool IsSkillValid(const UnitSkill* skill, SkillCondition condition, const IBattleObject* attackTarget,
                      IBattleObject* moveTarget);

    // Fires the skill's projectile from around the origin, turned towards the target unless it is given a facing.
    void Shoot(const UnitSkill& skill, IBattleObject& target, Vec3 origin, int atk,
               std::optional<Quat> facing = std::nullopt);
    // Hits the target, or all in the skill's area. Answers who was hit, till the next strike, or null when the target
    // is out of reach.
    const Battlefield::Targets* Strike(const UnitSkill& skill, IBattleObject& target, int atk);

private:
    void SortByPriority();

    IBattleObject& self;
    Handle<Battlefield> field;
    std::vector<UnitSkill> skills;
    Battlefield::Targets struck;  // Keeps its room from one blow to the next.
};

// The skill's share of an attack.
inline float SkillShare(const SkillData& skill) {
    return static_cast<float>(skill.SkillValue) / 100;
}

// Part of a physical hit always lands; of the rest only as much as the attack exceeds the defence.
float DamageAfterDefence(float damage, int atk, int def);

}  // namespace Vorn
