/*
 * Supplies the entry button of a game mode and the pressable reward chest, along with two small
 * helpers. A mode's button refreshes by calling CheckLevel and then ShowOpen, and its press goes
 * through OpenOrExplain, which reads the flag that CheckLevel left. A chest is built once and then
 * driven by its owner, with Setup for its content and state and SetClaimed for the tick.
 */
#include "lobby/adventure/mode_pieces.h"

#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"
#include "widgets/reward_widgets.h"

namespace Vorn {

void ModeButton::Build(Layout slot, std::string_view iconName, const Term& caption, Tone tone) {
    // Kept because ShowOpen replaces the tone with Muted while the mode is closed and needs this
    // one to restore it.
    openTone = tone;
    // OnClick is virtual, so the press reaches the subclass although the pointer names ModeButton.
    const auto face = slot.Button("Button", tone).Fill().AsColumn(-2).OnClick(*this, &ModeButton::OnClick);
    button = face;
    icon = face.Icon(iconName, 78);
    face.Text(caption, Theme::Outlined(25));
    limitLbl = slot.Text("limitLbl", Theme::Outlined(30, Theme::GOLD)).Size(150, 40).Pin(Anchor::CENTER, {0, 18});
    // Takes the same spot as the level label and therefore starts hidden.
    coolTimeTxt =
        slot.Text("coolTimeTxt", Theme::Outlined(28, Theme::GOLD)).Size(150, 40).Pin(Anchor::CENTER, {0, 18}).Hidden();
    const auto badge = slot.Badge("badgeEx");
    badge->SetChar('!');
    badgeEx = badge;
}

// During the tutorial the mode stays closed whatever the level, and no level is shown, since
// reaching it would not help yet. Otherwise a limit of 5 that is not reached shows the level word
// followed by 5.
void ModeButton::CheckLevel(bool reached, int limitLevel) {
    const bool training = SessionMgr::Instance()->IsTutorial();
    possible = reached && !training;
    ShowOrHide(*limitLbl, possible || training ? "" : Helpers::GetStr("LBL_Level") + std::to_string(limitLevel));
}

// A closed mode is only dimmed. The button stays pressable, so that OpenOrExplain can tell the
// player why it does not open.
void ModeButton::ShowOpen(bool open, bool hasReward) {
    icon->grey = !open;
    icon->color = Color::White().WithAlpha(open ? 1 : 0.45f);
    SetTone(*button, open ? openTone : Tone::Muted);
    badgeEx->SetActive(open && hasReward);
}

void ModeButton::OpenOrExplain(std::string_view screen) const {
    if (possible) return GuiMgr::ShowElement(screen, true);
    GuiMgr::Instance()->NotifyText(
        Helpers::GetStr(SessionMgr::Instance()->IsTutorial() ? "LBL_TrainingFirst" : "LBL_LevelTooLow"));
}

Piece<PrizeChestButton> PrizeChestButton::Build(Layout parent, std::string name, float fontSize) {
    const Layout root = parent.Box(std::move(name));
    auto& chest = root.Add<PrizeChestButton>();
    // The pulse starts switched off, and Setup turns it on for a chest that should draw attention.
    root.Add<Pulse>().SetEnabled(false);
    chest.button = root.Add<Button>();
    chest.button->clickSound = Theme::TAP_SOUND;
    chest.glow = root.Image("Glow", "UI/kit/glow").Tint(Theme::GOLD).Fill(Edges::All(-26));
    // The picture leaves a strip as wide as the font size free for the name. At size 18 the name's
    // own strip is 18 * 1.35 = 24.3 high, so it reaches a little into the picture.
    chest.chestIcon = root.Image("chestIcon").Fill({0, fontSize, 0, 0});
    chest.chaestName = root.Text("chaestName", Theme::Outlined(fontSize)).AlongBottom(fontSize * 1.35f);
    chest.tick = root.Icon("ico_check", 56).Pin(Anchor::CENTER, {0, 8}).Hidden();
    const auto badge = root.Badge().Pin(Anchor::TOP_RIGHT, {-18, -18});
    badge->SetChar('!');
    chest.badge = badge;
    return {root, chest};
}

// Two separate signals: "rewardable" lets the chest be pressed and lights the glow, "pulses"
// drives the motion and the badge. The adventure's stages pass the same value for both.
void PrizeChestButton::Setup(const Ref<Resource>& chest, bool rewardable, bool pulses) {
    GetObject().SetActive(chest != nullptr);
    GetObject().Get<Pulse>()->SetEnabled(pulses);
    button->SetInteractable(rewardable);
    glow->SetActive(rewardable);
    badge->SetActive(pulses);
    // Picture and name come from the chest's row; without one they stay as they were.
    const auto row = DataMgr::Instance()->GetTreasureData(chest->Id);
    if (!row) return;
    chestIcon->sprite = LoadSprite(Global::RES_TREASURE_ICON + row->Icon);
    chaestName->SetText(Helpers::GetStr(row->Name, Global::STR_UI));
}

// Setup leaves the grey and the tick alone, so a cell that is reused must call this with false as
// well as with true.
void PrizeChestButton::SetClaimed(bool claimed) {
    chestIcon->grey = claimed;
    tick->SetActive(claimed);
}

Ref<Resource> FirstReward(int rewardId) {
    return DataMgr::Instance()->GetRewardData(rewardId)->Rewards.ValueAt(0);
}

void Toast(std::string_view term) {
    GuiMgr::Instance()->NotifyText(Helpers::GetStr(term));
}

}  // namespace Vorn
