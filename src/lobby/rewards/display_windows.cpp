/*
 * Runs the timed windows that celebrate a level-up, a promotion or a battle's rewards. The base
 * class waits for its screen to start showing, starts the timer and calls the subclass's Present
 * with the handler's record. When the timer hides the screen, the end of hiding reports the record
 * as handled.
 */
#include "lobby/rewards/display_windows.h"

#include "engine/audio/audio.h"
#include "frame/gui_mgr.h"
#include "lobby/hub/top_widget.h"
#include "session/session_mgr.h"

namespace Vorn {

void TimedDisplayWindow::OnCreated() {
    element = GetObject().Get<Screen>();
    handler = GetObject().Get<DisplayHandler>();
    element->showStarted.Add(this, &TimedDisplayWindow::OnShowStarted);
    // Bound to the end of hiding rather than to the timer, so the record counts as handled only
    // once the screen has gone.
    element->hideEnded.Add(handler.Get(), &DisplayHandler::Handled);
}

void TimedDisplayWindow::OnShowStarted() {
    // Without a record, neither the timer nor Present runs.
    if (!handler->DisplayInfo()) return;
    Delay(this, seconds, [this] { element->Hide(); });
    Present(handler->DisplayInfo());
}

Piece<RewardRow> RewardRow::Build(Layout parent) {
    const Layout row = parent.Row("Rewards").Height(RewardWidget::SIZE.y);
    return {row, row.Add<RewardRow>()};
}

void RewardRow::Setup(const List<Ref<Resource>>& rewards) {
    constexpr size_t MOST_SHOWN = 4;
    // The window is reused, so the slots of the previous record are cleared first.
    GetObject().DestroyChildren();
    // Six rewards fill four slots with the first four; an empty list leaves the row empty.
    for (size_t i = 0; i < std::min(rewards.size(), MOST_SHOWN); ++i)
        RewardWidget::Build(GetObject())->Setup(rewards[i]);
}

void LevelUpWindow::Present(const Ref<DisplayInfo>& record) {
    World::Get<Audio>().Play("level_up");
    origin->Setup(record->RewardInfo->Rewards);
    // The slots were only just built, so they are laid out before the row serves as the origin of
    // the reward display.
    ApplyLayouts(GetObject());
    GuiMgr::ShowReward(record->RewardInfo, &origin->GetObject());
}

void PromotionWindow::Present(const Ref<DisplayInfo>&) {
    World::Get<Audio>().Play("promotion");
}

bool RewardWindow::HasEnergy(const Ref<RewardInfo>& info) {
    return std::ranges::any_of(info->Rewards,
                               [](const Ref<Resource>& reward) { return Extensions::IsEnergyType(reward->Type); });
}

void RewardWindow::Present(const Ref<DisplayInfo>& record) {
    World::Get<Audio>().Play("reward");
    // The panel is asked for as long as this window stays up.
    if (HasEnergy(record->RewardInfo)) Lobby::Instance()->TopWidget->ShowEnergyPanel(SECONDS);
    GuiMgr::CreateReward(record->RewardInfo->Rewards, origin);
}

}  // namespace Vorn
