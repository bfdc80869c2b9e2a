/*
 * Runs the two chests that fill as tokens are collected, and the panel that holds them. A button
 * draws itself from the session's record less cut, the tokens still in flight, so the bar grows as
 * they land. Cut and Add move that amount and redraw through SetContent. The panel passes landed
 * tokens to the right button and points new players to a finished chest.
 */
#include "lobby/chests/progress_chests.h"

#include "engine/audio/audio.h"
#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "session/session_mgr.h"

namespace Vorn {

using ChestStatus = ChestInfo::ChestStatus;

void ProgressChestButton::OnCreated() {
    button->onClick.Add(this, &ProgressChestButton::OnClick);
    LobbyTopics::Register(topic, this);
    SetContent();
}

const Ref<ChestInfo>& ProgressChestButton::Info() const {
    const auto* session = SessionMgr::Instance();
    return group == TreasureGroup::Crown ? session->CrownInfo : session->RainbowInfo;
}

bool ProgressChestButton::IsCompleted() const {
    return Info()->Status == ChestStatus::Completed;
}

void ProgressChestButton::SetContent() {
    // Without a chest, or in a state that it does not know, the button stays as it was.
    const ChestStatus status = Info()->Status;
    if (status != ChestStatus::Processing && status != ChestStatus::Completed && status != ChestStatus::Waiting) return;
    const auto chestData = DataMgr::Instance()->GetTreasureData(Info()->TreasureId);
    const bool waiting = status == ChestStatus::Waiting;
    ShowReady(IsCompleted());
    chestIconImg->grey = waiting;
    if (chestData) chestIconImg->SetSprite(Global::RES_TREASURE_ICON + chestData->Icon);

    cooltimeTxt->GetObject().SetActive(waiting);
    updateCooltime = waiting;
    progressBar->GetObject().SetActive(!waiting);
    // Clamped because the record may hold less than what is still in flight: with 2 taken and 5
    // cut, the bar shows 0 and not -3.
    progressBar->Set(static_cast<float>(std::max<int64_t>(0, Info()->TakenAmount - cut)),
                     static_cast<float>(chestData->OpenAmount));
    // Fills in the countdown at once, so that a label just shown does not keep an old text until
    // the next frame.
    OnFrame(0);
}

// Changes the looks alone; OnClick goes by the session's status, so a tap can open a chest that
// does not look ready yet.
void ProgressChestButton::ShowReady(bool ready) {
    buttonImg->SetSprite(Theme::SpriteOf(ready ? Surface::Highlight : Surface::Raised));
    readyGlow->SetActive(ready);
    chestIconImg->GetObject().Get<Pulse>()->SetEnabled(ready);
}

// Until the chest is shown collecting again, even through a state that the game does not know.
void ProgressChestButton::OnFrame(float) {
    if (updateCooltime && Info()) cooltimeTxt->SetText(Helpers::GetTimeString(Info()->UnLockLeft));
}

bool ProgressChestButton::IsShownFull() const {
    const auto chestData = DataMgr::Instance()->GetTreasureData(Info()->TreasureId);
    return chestData && Info()->TakenAmount - cut == chestData->OpenAmount;
}

// Until the first token lands, a chest that the reward filled does not look ready.
void ProgressChestButton::Cut(int amount) {
    cut += amount;
    // SetContent sets the looks by status, so the correction comes after it. With 10 of 10 taken
    // and 3 cut, the bar stands at 7 and the glow goes out; Add(1) then redraws at 8 with the glow
    // back, since the status is Completed.
    SetContent();
    if (!IsShownFull()) ShowReady(false);
}

void ProgressChestButton::Add(int amount) {
    cut -= amount;
    SetContent();
    if (IsShownFull()) ShowReady(true);
}

void ProgressChestButton::OnClick() {
    if (!IsCompleted()) return;
    SessionMgr::Instance()->SendReq(this, ChestOpenReq{group},
                                    [](const ChestOpenRes& res) { GuiMgr::ShowReward(res.RewardInfo); });
}

void ChestPanel::OnCreated() {
    Lobby& lobby = *Lobby::Instance();
    lobby.ChestPanel = this;
    LobbyTopics::Register(LobbyTopic::Booster, this);
    for (const ResourceType type : {ResourceType::Crown, ResourceType::Rainbow}) {
        lobby.SetCounter(type, *this);
        ChestOf(type).button->button->onClick.Add(this, [&chest = ChestOf(type)] {
            if (chest.guide) std::exchange(chest.guide, nullptr)->GetObject().Destroy();
        });
    }
    Setup();
}

void ChestPanel::Setup() {
    crown.boostFx->SetActive(SessionMgr::Instance()->IsBoosted(BoosterType::Crown));
    rainbow.boostFx->SetActive(SessionMgr::Instance()->IsBoosted(BoosterType::Rainbow));
}

void ChestPanel::AddReward(ResourceType type, int amount) {
    Chest& chest = ChestOf(type);
    chest.button->Add(amount);
    World::Get<Audio>().Play(type == ResourceType::Crown ? "collect_crown" : "collect_rainbow");
    // An unfinished punch is brought to its end first; otherwise tokens landing in quick
    // succession would start from a swollen icon and leave it so.
    Tweens::KillAll(chest.icon, true);
    Tweens::PunchScale(*chest.icon, 0.3f, 0.2f);
}

void ChestPanel::Check() {
    constexpr int LAST_GUIDED_LEVEL = 2;
    const auto& user = SessionMgr::Instance()->sessionUserInfo;
    if (!user || user->Level > LAST_GUIDED_LEVEL) return;
    if (crown.button->IsCompleted()) GuideCrown();
    if (rainbow.button->IsCompleted()) GuideRainbow();
}

void ChestPanel::Guide(Chest& chest) {
    // The arrow is made once and shown again later, until a tap on its chest destroys it and
    // clears the handle.
    if (chest.guide) return chest.guide->GetObject().SetActive(true);
    chest.guide = ArrowGuide::Create(GetObject(), chest.button->GetObject());
    chest.guide->Setup(320, 120, false);
}

}  // namespace Vorn
