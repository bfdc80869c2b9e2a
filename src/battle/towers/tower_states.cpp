#include "battle/towers/tower.h"

namespace Vorn {

class Tower::TowerAny : public State<Tower> {
    void OnUpdateDelta(Tower& tower, int) override {
        if (tower.isDead) return tower.fsm.SetState("Die");
        if (tower.isStand) tower.fsm.SetState("Stand");
    }
};

// A tower that has fallen, or whose fight is over.
class Tower::TowerStill : public State<Tower> {
    void OnEnter(Tower& tower) override { tower.PlayClip("Idle"); }
};

class Tower::TowerIdle : public TowerStill {
    // A weapon that is still finishing another clip neither aims nor shoots.
    void OnUpdateDelta(Tower& tower, int) override {
        if (tower.towerPart && tower.towerPart->GetModel().CurrentName() != "Idle") return;
        if (!tower.IsValidToAttack()) return tower.FindAttackTarget();
        if (tower.IsReadyToAttack()) tower.fsm.ChangeState("Attack");
    }
};

// The shot itself comes from the clip's event, which therefore has to come before the clip is cut short here.
class Tower::TowerAttack : public State<Tower> {
    static constexpr float PLAYED_SHARE = 0.9f;

    void OnEnter(Tower& tower) override { tower.PlayClip("Attack"); }

    void OnUpdateDelta(Tower& tower, int) override {
        const Model* model = tower.towerPart ? &tower.towerPart->GetModel() : nullptr;
        const Clip* clip = model ? model->FindClip("Attack") : nullptr;
        if (clip && model->Time() > PLAYED_SHARE * clip->length) tower.fsm.ChangeState("Idle");
    }

    void OnExit(Tower& tower) override { tower.FinishSkill(); }
};

void Tower::AddStates() {
    fsm.AddState("Idle", std::make_unique<TowerIdle>());
    fsm.AddState("Attack", std::make_unique<TowerAttack>());
    fsm.AddState("Die", std::make_unique<TowerStill>());
    fsm.AddState("Stand", std::make_unique<TowerStill>());
    fsm.SetAnyState(std::make_unique<TowerAny>());
}

void Tower::PlayClip(std::string_view name) {
    constexpr float BLEND = 0.1f;
    if (towerPart) towerPart->GetModel().Play(name, BLEND);
}

}  // namespace Vorn
