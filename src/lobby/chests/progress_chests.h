#pragma once

#include "lobby/hub/arrow_guide.h"
#include "lobby/hub/lobby.h"
#include "protocol/records.h"

namespace Vorn {

// A chest that fills up, opens with a tap, and then cools down. Its bar is held back by what is still flying to it.
class ProgressChestButton : public Component, public IRefreshable {
public:
    Handle<Button> button;
    Handle<Image> buttonImg;
    Handle<Image> chestIconImg;
    Handle<Object> readyGlow;
    Handle<ValueBar> progressBar;
    Handle<Label> cooltimeTxt;

    void OnRefresh() override { SetContent(); }
    void SetContent();
    bool IsCompleted() const;
    void Cut(int amount);
    void Add(int amount);

protected:
    ProgressChestButton(LobbyTopic topic, TreasureGroup group) : topic(topic), group(group) {}

private:
    void OnCreated() override;
    void OnFrame(float) override;
    void ShowReady(bool ready);
    // Whether the bar, held back by the tokens in flight, reads as full.
    bool IsShownFull() const;
    void OnClick();
    const Ref<ChestInfo>& Info() const;

    LobbyTopic topic;
    TreasureGroup group;
    int64_t cut = 0;
    bool updateCooltime = false;
};

struct CrownButton : ProgressChestButton {
    CrownButton() : ProgressChestButton(LobbyTopic::Crown, TreasureGroup::Crown) {}
};

struct RainbowButton : ProgressChestButton {
    RainbowButton() : ProgressChestButton(LobbyTopic::Rainbow, TreasureGroup::Rainbow) {}
};

// The crown chest and the rainbow chest.
class ChestPanel : public Component, public IRefreshable, public IRewardCounter {
public:
    struct Chest {
        Handle<ProgressChestButton> button;
        Handle<Object> icon;     // Where its tokens land.
        Handle<Object> boostFx;  // Shown while its booster runs.
        Handle<ArrowGuide> guide;
    };

    Chest crown;
    Chest rainbow;

    void Setup();
    void OnRefresh() override { Setup(); }
    // Points a new player at the chests that are full.
    void Check();
    void GuideCrown() { Guide(crown); }
    void GuideRainbow() { Guide(rainbow); }

    const Object* RewardTarget(ResourceType type) override { return ChestOf(type).icon; }
    void CutReward(ResourceType type, int amount) override { ChestOf(type).button->Cut(amount); }
    void AddReward(ResourceType type, int amount) override;
    void CutCrown(int amount) { CutReward(ResourceType::Crown, amount); }
    void AddCrown(int amount) { AddReward(ResourceType::Crown, amount); }
    void CutRainbow(int amount) { CutReward(ResourceType::Rainbow, amount); }
    void AddRainbow(int amount) { AddReward(ResourceType::Rainbow, amount); }

private:
    void OnCreated() override;
    void Guide(Chest& chest);
    Chest& ChestOf(ResourceType type) { return type == ResourceType::Crown ? crown : rainbow; }
};

}  // namespace Vorn
