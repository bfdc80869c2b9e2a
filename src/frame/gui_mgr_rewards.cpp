/*
 * Presents granted rewards in the chest window or as tokens, which the scene's IRewardTokens
 * objects handle. Cut lowers the counters before Create flies the tokens that raise them again. A
 * battle reward splits this in time: ReadyDisplay makes the cut, and ShowDisplay later hands the
 * record to its window.
 */
#include "frame/gui_mgr.h"

namespace Vorn {
namespace {

constexpr const char* CHEST_WINDOW = "ChestWindow";

// Calls the operation for each pair of token object and reward, so two objects and three rewards
// make six calls. The reward passed in is a temporary copy, so the operation must not keep a
// reference to it.
template <class Operation>
void ForEachToken(const List<Ref<Resource>>& rewards, Operation operation) {
    for (IRewardTokens* tokens : World::Get<Scenes>().FindAll<IRewardTokens>()) {
        for (const Ref<Resource>& reward : rewards) operation(*tokens, Resource{*reward});
    }
}

DisplayHandler* ShowWindowOf(DisplayInfo::DisplayType type) {
    using enum DisplayInfo::DisplayType;
    switch (type) {
        case Promotion: return GuiMgr::ShowElement<DisplayHandler>("PromotionWindow");
        case LevelUp: return GuiMgr::ShowElement<DisplayHandler>("LevelUpWindow");
        case BattleReward: return GuiMgr::ShowElement<DisplayHandler>("RewardWindow");
        // This dialog and the next go into the history, so Back closes them; the windows above
        // stay out of it.
        case Slot: return GuiMgr::ShowElement<DisplayHandler>("SlotChestDialog", true);
        case Key: return GuiMgr::ShowElement<DisplayHandler>("KeyDialog", true);
        default: return nullptr;
    }
}

}  // namespace

void GuiMgr::ShowReward(const Ref<RewardInfo>& info, const Object* origin) {
    if (info->Type == RewardType::Default) ShowRewardDefault(info, origin);
    if (info->Type == RewardType::Treasure) ShowRewardTreasure(info);
}

void GuiMgr::ShowRewardTreasure(const Ref<RewardInfo>& info) {
    if (auto* window = ShowElement<IChestWindow>(CHEST_WINDOW)) {
        window->SetTreasureId(info->TreasureId);
        window->SetRewards(info->Rewards);
    }
}

void GuiMgr::ShowRewardDefault(const List<Ref<Resource>>& rewards, const Object* origin) {
    CutRewardDefault(rewards);
    CreateReward(rewards, origin);
}

void GuiMgr::CutRewardDefault(const List<Ref<Resource>>& rewards) {
    ForEachToken(rewards, [](IRewardTokens& tokens, const Resource& reward) { tokens.Cut(reward); });
}

void GuiMgr::CreateReward(const List<Ref<Resource>>& rewards, const Object* origin) {
    ForEachToken(rewards, [origin](IRewardTokens& tokens, const Resource& reward) { tokens.Create(origin, reward); });
}

void GuiMgr::ReadyDisplay(const Ref<DisplayInfo>& info) {
    if (info->Type == DisplayInfo::DisplayType::BattleReward) CutRewardDefault(info->RewardInfo->Rewards);
}

void GuiMgr::ShowDisplay(const Ref<DisplayInfo>& info, Callback<> callback) {
    DisplayHandler* handler = ShowWindowOf(info->Type);
    // The handler is also null when the window isn't found or has no active DisplayHandler;
    // running the callback here keeps the caller from waiting for a window that never closes.
    handler ? handler->SetInfo(info, std::move(callback)) : callback();
}

void GuiMgr::OpenRewardTreasure() {
    // Opens without rewards; ShowRewardTreasure later fills the same window.
    if (auto* window = ShowElement<IChestWindow>(CHEST_WINDOW)) window->Reset();
}

void GuiMgr::CloseRewardTreasure() {
    HideElement(CHEST_WINDOW);
}

}  // namespace Vorn
