/*
 * Applies skills to a unit's health and runs its one effect over time. TakeDamage changes the
 * health by damage or heal, settles it within its limits, reports the amount, and then applies
 * knockback, stun and a new effect if there is an attacker. Poison comes back through TakeDamage
 * without an attacker, so its ticks count in no statistics and cannot restart the effect.
 */
#include "battle/units/unit.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "gamedata/data_mgr.h"

namespace Vorn {
namespace {

constexpr Color FIRE_TINT{0.3f, 0, 0};
constexpr Color COLD_TINT{0, 0.2f, 0.3f};
constexpr Color POISON_TINT{0, 0.3f, 0};
constexpr int STRONGEST_KNOCKBACK = 10;

float Percent(double value) {
    return static_cast<float>(value) / 100;
}

}  // namespace

// Gives the share of damage that gets through: a row value of 30 yields 0.7. Melee is reduced by
// Dark and Missile by Light.
float Unit::GetDamageReduction(DamageType type) const {
    switch (type) {
        case DamageType::Fire: return Percent(100.0 - unitData->Fire);
        case DamageType::Cold: return Percent(100.0 - unitData->Cold);
        case DamageType::Poison: return Percent(100.0 - unitData->Poison);
        case DamageType::Melee: return Percent(100.0 - unitData->Dark);
        case DamageType::Missile: return Percent(100.0 - unitData->Light);
        default: return 1;
    }
}

void Unit::TakeDamage(const std::optional<Attacker>& attacker, const Ref<SkillData>& skill, int atk) {
    // Stopping at the dead also keeps a kill from being counted twice.
    if (!unitData || isDead) return;
    std::optional<float> amount;
    if (skill->SkillType == SkillType::AtkAtkPercent) amount = SufferDamage(attacker, *skill, atk);
    if (skill->SkillType == SkillType::HealAtkPercent) amount = ReceiveHeal(attacker, *skill, atk);
    SettleHealth(attacker);
    if (amount) onHpChanged.Fire(RoundToInt(*amount), *skill);
    if (attacker) SufferSideEffects(*attacker, skill, atk);
}

float Unit::SufferDamage(const std::optional<Attacker>& attacker, const SkillData& skill, int atk) {
    float damage = GetDamageReduction(skill.DamageType) * static_cast<float>(atk) * SkillShare(skill);
    // Burning raises damage of every type: with a value of 20, 50 becomes 60. Defence comes after
    // this, and for physical damage only.
    if (dot.skill && dot.skill->DamageType == DamageType::Fire) damage += damage * Percent(dot.value);
    if (TypeExt::IsPhysical(skill.DamageType)) damage = DamageAfterDefence(damage, atk, unitData->Def);
    healthPoint -= damage;

    if (attacker && field) {
        // Health is already reduced here: 50 damage on 30 health leaves -20, so 30 is counted.
        const int withoutOverkill = TruncateToInt(damage + std::min(healthPoint, 0.0f));
        field->Stat().DamageDealt(attacker->side, attacker->index, withoutOverkill);
        field->Stat().DamageTaken(unitSide, index, withoutOverkill);
    }
    if (unitPart) unitPart->Flash();
    return damage;
}

float Unit::ReceiveHeal(const std::optional<Attacker>& attacker, const SkillData& skill, int atk) {
    // Light 40 and Dark 10 heal at 1.3 times the normal amount. The clamp keeps the factor between
    // 0 and 2.
    const double affinity = std::clamp(static_cast<double>(unitData->Light) - unitData->Dark, -100.0, 100.0);
    const float heal = (Percent(affinity) + 1) * static_cast<float>(atk) * SkillShare(skill);
    healthPoint += heal;

    // Only the statistics leave out the excess: healing 25 at 90 of 100 counts 10 but returns 25.
    // SettleHealth caps the health afterwards.
    const float excess = std::max(healthPoint - HealthPointMax(), 0.0f);
    if (attacker && field) field->Stat().HealingDone(attacker->side, attacker->index, TruncateToInt(heal - excess));
    return heal;
}

// A unit at exactly 0 is still alive.
void Unit::SettleHealth(const std::optional<Attacker>& attacker) {
    if (healthPoint >= 0) {
        healthPoint = std::min(healthPoint, HealthPointMax());
        return;
    }
    healthPoint = 0;
    isDead = true;
    if (attacker && field) field->Stat().Kill(attacker->side, attacker->index);
    World::Get<Audio>().FireEvent("UnitDestroyed");
}

void Unit::SufferSideEffects(const Attacker& attacker, const Ref<SkillData>& skill, int atk) {
    if (skill->Knockback > 0) {
        const auto strongest = static_cast<float>(DataMgr::Instance()->Constants()->KnockbackMax);
        const auto strength = static_cast<float>(std::min(skill->Knockback, STRONGEST_KNOCKBACK));
        // A knockback of 5 gives half the table's maximum, and anything above 10 counts as 10. A
        // later knock replaces one still queued.
        queued.impulse = attacker.forward * (strongest * strength / STRONGEST_KNOCKBACK * World::PHYSICS_STEP * 100);
    }
    TakeDot(skill, atk);
    if (Random::Value() < static_cast<float>(skill->Stun) * 0.01f) isHit = true;
}

void Unit::TakeDot(const Ref<SkillData>& skill, int atk) {
    // Physical hits leave a running effect alone. Any other type replaces it, even with a weaker
    // one.
    if (TypeExt::IsPhysical(skill->DamageType)) return;
    ResetDot();
    dot.skill = skill;
    dot.duration = static_cast<float>(skill->DotDuration);
    switch (skill->DamageType) {
        case DamageType::Poison:
            // Poison stores damage per tick, so 20 percent of an attack of 50 is 10. Cold and fire
            // store the percentage itself.
            dot.value = RoundToInt(Percent(skill->DotValue) * static_cast<float>(atk));
            return ShowDot(POISON_TINT, 1);
        case DamageType::Cold:
            dot.value = skill->DotValue;
            // A value of 30 slows the unit to 0.7, and 100 or more stops it.
            return ShowDot(COLD_TINT, std::max(0.0f, Percent(100.0 - skill->DotValue)));
        case DamageType::Fire: dot.value = skill->DotValue; return ShowDot(FIRE_TINT, 1);
        default: return;
    }
}

void Unit::ResetDot() {
    dot = {};
    // Ending an effect must also restore the speed, or a chilled unit would stay slow.
    ShowDot(Color::Black(), 1);
}

void Unit::ShowDot(Color tint, float speedFactor) {
    speedMultiplier = speedFactor;
    animator.SetSpeed(speedFactor);
    if (unitPart) unitPart->GetModel().emission = tint;
}

void Unit::UpdateDot(float seconds) {
    if (!dot.skill) return;
    if (dot.skill->DamageType == DamageType::Poison) dot.elapsed += seconds;
    if (dot.elapsed > 1) {
        // Subtracting keeps the remainder, so ticks stay a second apart on average.
        dot.elapsed -= 1;
        // The stored value serves as the attack, so the skill's share and the unit's resistance
        // apply to each tick.
        TakeDamage(std::nullopt, dot.skill, dot.value);
    }
    dot.duration -= seconds;
    if (dot.duration <= 0) ResetDot();
}

}  // namespace Vorn
