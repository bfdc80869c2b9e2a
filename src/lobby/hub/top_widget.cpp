/*
 * Keeps the lobby's top bar in step with the session's user record and held amounts. OnCreated
 * hooks the bar into the Lobby and the User topic, after which OnRefresh redraws all of it. Reward
 * flights work through a counter's cut: CutReward holds an amount back from the label, and
 * AddReward gives it back as tokens land. The panels are shown and hidden by name through GuiMgr,
 * with energyPanelTimer bringing the player back.
 */
#include "lobby/hub/top_widget.h"

#include "engine/audio/audio.h"
#include "engine/ui/layout_group.h"
#include "frame/gui_mgr.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

const char* CollectSound(ResourceType type) {
    switch (type) {
        case ResourceType::Cash: return "collect_cash";
        case ResourceType::Money: return "collect_money";
        case ResourceType::Key: return "collect_key";
        default: return "collect_energy";
    }
}

void SetShown(std::string_view screen, bool shown) {
    shown ? GuiMgr::ShowElement(screen) : GuiMgr::HideElement(screen);
}

}  // namespace

ResourceType TopWidget::ResourceOf(EnergyType type) {
    // Relies on both enums listing the energies in the same order. A type with value 1 gives
    // RedEnergy + 1 - 1, so RedEnergy itself.
    if (type < EnergyType::Red || type > EnergyType::Purple) return ResourceType::Invalid;
    return static_cast<ResourceType>(static_cast<int>(ResourceType::RedEnergy) + static_cast<int>(type) - 1);
}

void TopWidget::OnCreated() {
    Lobby& lobby = *Lobby::Instance();
    lobby.TopWidget = this;
    // Registers just the counters already in the vector, so BuildTopWidget must have filled it by
    // now.
    for (const Counter& counter : counters) lobby.SetCounter(counter.type, *this);
    LobbyTopics::Register(LobbyTopic::User, this);
    OnRefresh();
}

void TopWidget::OnFirstFrame() {
    // Only what is shown gets laid out, and tokens fly to the energies while those are hidden too.
    GuiMgr::ShowElement("StonePanel", false, true);
    ApplyLayouts(GetObject());
    GuiMgr::HideElement("StonePanel", true);
    SetHomeMode(true);
}

void TopWidget::OnRefresh() {
    UpdateUser();
    UpdateExp();
    UpdateTrophy();
    std::ranges::for_each(counters, Redraw);
}

void TopWidget::UpdateUser() {
    const auto& user = SessionMgr::Instance()->sessionUserInfo;
    user->Name.empty() ? userName->SetTerm({"LBL_Guest"}) : userName->SetText(user->Name);
    userLevelText->SetNumber(user->Level);
}

void TopWidget::UpdateExp() {
    const auto& user = SessionMgr::Instance()->sessionUserInfo;
    const auto levelData = DataMgr::Instance()->GetUserLevelData(user->Level);
    if (levelData) expBar->Set(static_cast<float>(user->CurrentExp), static_cast<float>(levelData->ReqExp));
}

void TopWidget::UpdateTrophy() {
    trophyAmountText->SetNumber(SessionMgr::Instance()->sessionUserInfo->TrophyPoint);
}

void TopWidget::Redraw(const Counter& counter) {
    // With 500 held and a cut of 100 the label reads 400, and landing 30 of them makes it 430. A
    // refresh midway keeps the cut.
    counter.label->SetNumber(SessionMgr::Instance()->GetHeldAmount(counter.type).value_or(0) - counter.cut);
}

void TopWidget::SetHomeMode(bool home) {
    // A ShowPlayer still pending would bring PlayerPanel back on another page.
    energyPanelTimer.Stop();
    SetShown("PlayerPanel", home);
    SetShown("SettingPanel", home);
    SetShown("ClosePanel", !home);
    if (home) GuiMgr::HideElement("StonePanel");
}

void TopWidget::ShowEnergyPanel(float delay) {
    GuiMgr::HideElement("PlayerPanel");
    GuiMgr::ShowElement("StonePanel");
    // A second call starts the wait afresh: with a delay of 2, called again after 1, the player
    // returns at 3.
    energyPanelTimer.Stop();
    energyPanelTimer = Delay(this, delay, [this] { ShowPlayer(); });
}

void TopWidget::ShowPlayer() {
    GuiMgr::ShowElement("PlayerPanel");
    GuiMgr::HideElement("StonePanel");
}

// The pointer is into counters, so it holds only until the vector grows.
TopWidget::Counter* TopWidget::Find(ResourceType type) {
    const auto found = std::ranges::find(counters, type, &Counter::type);
    return found == counters.end() ? nullptr : &*found;
}

const Object* TopWidget::RewardTarget(ResourceType type) {
    const Counter* counter = Find(type);
    return counter ? counter->icon.Get() : nullptr;
}

// An amount of 0 just redraws, which is what UpdateCash and its like use. A type without a counter
// is ignored.
void TopWidget::CutReward(ResourceType type, int amount) {
    if (Counter* counter = Find(type)) {
        counter->cut += amount;
        Redraw(*counter);
    }
}

void TopWidget::AddReward(ResourceType type, int amount) {
    Counter* counter = Find(type);
    if (!counter) return;
    CutReward(type, -amount);
    World::Get<Audio>().Play(CollectSound(type));
    Tweens::KillAll(counter->icon, true);
    Tweens::PunchScale(*counter->icon, 0.25f, 0.2f);
}

}  // namespace Vorn
