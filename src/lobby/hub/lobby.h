#pragma once

#include <map>

#include "frame/reward_presentation.h"
#include "frame/singleton.h"
#include "session/lobby_topics.h"

namespace Vorn {

class BattlePanel;
class ChestPanel;
class NavWidget;
class TopWidget;
class TreasureSlotPanel;
class UnitDeck;
class UnitList;
class UnitListPanel;
class UnitUsePanel;

// What reward tokens fly to: the top bar, the progress chests, the chest slots.
class IRewardCounter {
public:
    // Where the tokens land. With null they are credited without a flight.
    virtual const Object* RewardTarget(ResourceType type) = 0;
    virtual void CutReward(ResourceType type, int amount) = 0;
    virtual void AddReward(ResourceType type, int amount) = 0;

protected:
    ~IRewardCounter() = default;
};

// The root of the scene "Lobby". It runs the opening sequence, and the panels reach each other through it.
// They hear of changes to the player's state through LobbyTopics.
class Lobby : public SceneObject<Lobby>, public IRewardTokens {
public:
    static constexpr float START_DELAY = 1;

    // Each panel enters itself when it is created.
    Handle<Vorn::TopWidget> TopWidget;
    Handle<Vorn::NavWidget> NavWidget;
    Handle<Vorn::UnitList> UnitList;
    Handle<Vorn::UnitDeck> UnitDeck;
    Handle<Vorn::TreasureSlotPanel> TreasureSlotPanel;
    Handle<Vorn::ChestPanel> ChestPanel;
    Handle<Vorn::UnitListPanel> UnitListPanel;
    Handle<Vorn::UnitUsePanel> UnitUsePanel;
    Handle<Vorn::BattlePanel> BattlePanel;

    // The component implements IRewardCounter.
    void SetCounter(ResourceType type, Component& counter) { counters[type] = counter; }
    IRewardCounter* GetCounter(ResourceType type);

    // The player cannot pay. For gold and keys `res` is the whole price, and the callback pays the shortfall in gems.
    static void ShowGemPopup();
    static void ShowGoldPopup(const Ref<Resource>& res, Callback<> callback);
    static void ShowKeyPopup(const Ref<Resource>& res, Callback<> callback);
    static void ShowSlotPopup();
    // The one of those that suits the price; a toast for what gems cannot buy.
    static void ShowShortagePopup(const Ref<Resource>& price, Callback<> payWithCash);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame(float dt) override;
    void Cut(const Resource& reward) override;
    void Create(const Object* origin, const Resource& reward) override;

    void ReadyQueuedDisplays();
    void FetchDisplayInfo();
    void FinishDisplayInfo();

    std::map<ResourceType, Handle<Component>> counters;
    std::vector<Ref<DisplayInfo>> readied;
    float startDelay = 0;
    bool lateStart = false;
    bool finished = false;
};

}  // namespace Vorn
