/*
 * Plays out an advert's reward piece by piece. Setup cuts the whole amount from the player's
 * counter and splits it into a queue, and Generate sends one part back with a star, a sound and a
 * burst. Both the timer in OnFrame and a tap call Generate. The call that finds the queue empty
 * goes to Complete, which hides the panel shortly after.
 */
#include "lobby/shop/key_panel.h"

#include "engine/audio/audio.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "gamedata/data_mgr.h"
#include "gamedata/record_helpers.h"
#include "lobby/rewards/reward_spirit.h"

namespace Vorn {

void LuckyPanel::Show(const KeyChanceData& data) {
    GetObject().SetActive(true);
    // With four pictures, multipliers 1 to 3 have their own; 0, a negative one or 4 and above get
    // the first.
    const bool hasPicture = data.Multiply > 0 && data.Multiply < std::ssize(luckySprs);
    luckyImg->sprite = luckySprs.at(hasPicture ? data.Multiply : 0);
    InitStar(data.Grade);
}

void LuckyPanel::InitStar(int count) {
    totalStar = count;
    currentStar = 0;
    for (const auto& star : stars) star->SetActive(false);
}

void LuckyPanel::AddStar() {
    // A grade of 3 lights three stars even if the reward comes in five parts; the later calls do
    // nothing.
    if (currentStar >= std::min<int>(totalStar, std::ssize(stars))) return;
    Object& star = *stars[currentStar++];
    star.SetActive(true);
    star.SetLocalScale(2.5f);
    Tweens::Scale(star, 1, 0.35f).SetEase(Ease::OutBack);
}

void KeyPanel::Present(const KeyRes& res, ResourceType type) {
    const Ref<Resource> reward = res.RewardInfo->Rewards.ValueAt(0);
    const Ref<KeyChanceData> outcome = DataMgr::Instance()->GetKeyChanceData(res.KeyChanceId);
    if (reward->Type != type || !outcome) return;
    if (auto* panel = GuiMgr::ShowElement<KeyPanel>(SCREEN)) panel->Setup(*reward, *outcome);
}

std::deque<int> KeyPanel::PartsOf(int amount, int clicks) {
    constexpr int MOST_PARTS = 100;
    // Whatever the table says, all that was cut from the counter flies back to it.
    const int count = std::clamp(clicks, 1, MOST_PARTS);
    // An amount of 10 in 3 clicks gives 3, 3 and 4. With 0 clicks it is one part of 10, and 2 in 5
    // clicks gives four empty parts and a last one of 2.
    std::deque<int> parts(count, amount / count);
    parts.back() += amount % count;
    return parts;
}

void KeyPanel::Setup(const Resource& reward, const KeyChanceData& data) {
    // What an earlier reward has cut from its counter must still come back.
    while (!keyAmountQueue.empty()) Generate();
    // An earlier Complete may still have its hide pending, which would close the panel on the new
    // reward.
    hiding.Stop();

    backgroundButton->SetInteractable(true);
    RewardSpirit::Cut(reward);
    keyAmountQueue = PartsOf(reward.Amount, data.Click);
    // With clicks the first part waits a full second; without them the delay starts at its limit,
    // so the next frame pays out the only part.
    delay = data.Click > 0 ? 0 : GENERATE_DELAY;
    paid = Resource::WithAmount(reward.Type, 0);
    paidTxt->SetText("");
    rewardIcon->sprite = Helpers::GetResourceIcon(reward);
    luckyPanel->Show(data);
    generate = true;
}

void KeyPanel::OnFrame(float dt) {
    if (!generate) return;
    delay += dt;
    if (delay > GENERATE_DELAY) Generate();
}

void KeyPanel::Generate() {
    // A tap resets the timer too, so the next automatic part is a full second away.
    delay = 0;
    if (keyAmountQueue.empty()) return Complete();
    const Resource part = Resource::WithAmount(paid.Type, keyAmountQueue.front());
    keyAmountQueue.pop_front();
    RewardSpirit::Create(nullptr, part);
    World::Get<Audio>().Play(keySound);
    luckyPanel->AddStar();

    paid.Amount += part.Amount;
    paidTxt->SetText(Helpers::AmountStr(paid.Amount, true));
    burst->Play();
    Tweens::KillAll(rewardIcon->GetObject(), true);
    Tweens::PunchScale(rewardIcon->GetObject(), 0.25f, 0.4f);
}

void KeyPanel::Complete() {
    constexpr float HIDE_DELAY = 0.5f;
    // A tap during the wait would call Complete again. Setup makes the button react once more.
    backgroundButton->SetInteractable(false);
    generate = false;
    // Kept as a task so that Setup can stop it.
    hiding = Delay(this, HIDE_DELAY, [this] { Hide(); });
}

void KeyPanel::Hide() {
    luckyPanel->Hide();
    GuiMgr::HideElement(SCREEN);
}

}  // namespace Vorn
