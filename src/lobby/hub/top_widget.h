#pragma once

#include <array>

#include "frame/kit/layout.h"
#include "gamedata/record_extensions.h"
#include "lobby/hub/lobby.h"

namespace Vorn {

// The top bar: who the player is and what they hold. A counter shows what is held less its cut, the part of a reward
// whose tokens have not landed yet.
class TopWidget : public Component, public IRefreshable, public IRewardCounter {
public:
    static constexpr float HEIGHT = 150;

    struct Counter {
        ResourceType type;
        Handle<Label> label;
        Handle<Object> icon;
        int64_t cut = 0;
    };

    Handle<Label> userName;
    Handle<Label> userLevelText;
    Handle<Label> trophyAmountText;
    Handle<ValueBar> expBar;
    std::vector<Counter> counters;

    void OnRefresh() override;
    void SetHomeMode(bool home);
    // Shows the energies in place of the player for that long.
    void ShowEnergyPanel(float delay);

    void UpdateUser();
    void UpdateExp();
    void UpdateTrophy();

    const Object* RewardTarget(ResourceType type) override;
    void CutReward(ResourceType type, int amount) override;
    void AddReward(ResourceType type, int amount) override;

    void UpdateCash() { CutCash(0); }
    void UpdateMoney() { CutMoney(0); }
    void UpdateKey() { CutKey(0); }
    void UpdateEnergy(EnergyType type) { CutEnergy(type, 0); }
    void CutCash(int n) { CutReward(ResourceType::Cash, n); }
    void CutMoney(int n) { CutReward(ResourceType::Money, n); }
    void CutKey(int n) { CutReward(ResourceType::Key, n); }
    void CutEnergy(EnergyType type, int n) { CutReward(ResourceOf(type), n); }
    void AddCash(int n) { AddReward(ResourceType::Cash, n); }
    void AddMoney(int n) { AddReward(ResourceType::Money, n); }
    void AddKey(int n) { AddReward(ResourceType::Key, n); }
    void AddEnergy(EnergyType type, int n) { AddReward(ResourceOf(type), n); }
    const Object* GetEnergyIcon(EnergyType type) { return RewardTarget(ResourceOf(type)); }

    static ResourceType ResourceOf(EnergyType type);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void ShowPlayer();
    Counter* Find(ResourceType type);
    static void Redraw(const Counter& counter);

    Task energyPanelTimer;
};

void BuildTopWidget(Layout ui);

}  // namespace Vorn
