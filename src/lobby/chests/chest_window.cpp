/*
 * Runs the opening of a chest as a series of taps. SetTreasureId stands a model before the camera,
 * SetRewards queues the rewards, and a tap that is let through takes one off the queue and gives
 * it to the card. The card leaps, turns and fires onSettled, which lets the next tap through. A
 * tap is read through two flags: isSkippable cuts the running leap short, enableSkip goes on. With
 * the queue empty, the tap closes the window and passes the rewards on.
 */
#include "lobby/chests/chest_window.h"

#include "engine/audio/audio.h"
#include "frame/extensions.h"
#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

constexpr int LEGEND_STAR = 5;

// The family's first level; absent for any other reward.
Ref<UnitData> UnitOf(const Ref<Resource>& reward) {
    return reward->Type == ResourceType::Unit ? DataMgr::Instance()->GetDefaultUnitData(reward->Id) : nullptr;
}

bool IsNewlyFound(const Ref<UnitData>& unit) {
    return unit && SessionMgr::Instance()->UserSession().IsNewUnitGroupFound(unit->Group);
}

// Gems, legends and new families get their whole moment.
bool MayBeHurried(const Ref<Resource>& reward) {
    const auto unit = UnitOf(reward);
    return reward->Type != ResourceType::Cash && unit->Star != LEGEND_STAR && !IsNewlyFound(unit);
}

}  // namespace

// Open counts on this to drop what the previous card still had pending: the sequence that ends in
// Reveal, and the count and delayed onSettled tied to the reveal lifetime. A leftover onSettled
// would let a tap through too early.
void ChestCard::HideAll() {
    animation.Kill();
    reveal.EndWork();
    for (Component* part :
         std::initializer_list<Component*>{resourceWidget, unitInfoWidget, rewardName, rewardCount, halo})
        part->GetObject().SetActive(false);
    reverse->SetActive(false);
}

void ChestCard::Open(const Ref<Resource>& res) {
    constexpr float LEAP_SECONDS = 0.38f;
    constexpr float SUSPENSE_PER_STAR = 0.2f;
    constexpr float TURN_SECONDS = 0.1f;
    resource = res;
    HideAll();
    // Reveal's scaling back to full size is not part of animation, so HideAll does not stop it;
    // left running, it would fight the new leap over the scale.
    Tweens::KillAll(skel);
    reverse->SetActive(true);
    skel->SetLocalPosition(chestOffset);
    skel->SetLocalScale(0.1f);

    // The rarer the unit, the longer its card trembles before it turns.
    const float suspense = SUSPENSE_PER_STAR * static_cast<float>(std::clamp(UnitOf(res)->Star - 2, 0, LEGEND_STAR));
    animation = Sequence{this}
                    .Append(Tweens::MoveLocal(*skel, Vec3{0}, LEAP_SECONDS).SetEase(Ease::OutBack))
                    .Join(Tweens::Scale(*skel, 1, LEAP_SECONDS))
                    .Append(Tweens::Shake(*skel, 14, suspense).SetEase(Ease::InQuad))
                    .Append(Tweens::Scale(*skel, {0, 1.1f, 1}, TURN_SECONDS))
                    .OnComplete(this, [this] { Reveal(); });
}

void ChestCard::Reveal() {
    const auto unit = UnitOf(resource);
    const Color color = unit ? GradeColor(unit->Star) : Theme::GOLD;
    reverse->SetActive(false);
    // The sequence has just narrowed the card to no width, so the faces are swapped while it
    // stands edge-on. This widens it again for the second half of the turn.
    Tweens::Scale(*skel, 1, 0.25f).SetEase(Ease::OutBack);
    halo->color = color.WithAlpha(0.8f);
    halo->GetObject().SetActive(true);
    burst->settings.endColor = color.WithAlpha(0);
    burst->Play();
    if (unit) return RevealUnit(*unit);

    resourceWidget->GetObject().SetActive(true);
    resourceWidget->Setup(resource);
    Delay(reveal, DEFAULT_SKIP_DELAY, [this] { onSettled.Fire(); });
}

void ChestCard::RevealUnit(const UnitData& unit) {
    auto& session = *SessionMgr::Instance();
    // Read before ClearNewUnitGroupFound below, after which a further card of the same family
    // counts as already known.
    const bool found = session.UserSession().IsNewUnitGroupFound(unit.Group);
    const auto owned = session.GetUnitInfo(unit.Group);
    for (Component* part : std::initializer_list<Component*>{unitInfoWidget, rewardName, rewardCount})
        part->GetObject().SetActive(true);
    owned ? unitInfoWidget->SetInfo(owned->Seq) : unitInfoWidget->SetData(unit.Id);
    unitInfoWidget->ShowDialog = false;
    unitInfoWidget->SetNewEffect(found, true);
    rewardName->SetTerm({Global::STR_UNIT + unit.Name});
    World::Get<Audio>().Play(unit.Star >= LEGEND_STAR ? "card_legend" : found ? "card_new" : "collect_card");
    session.UserSession().ClearNewUnitGroupFound(unit.Group);

    const auto amount = static_cast<float>(resource->Amount);
    // The count lasts longer for larger amounts: a single copy takes 0.1 s and 100 copies 0.5 s,
    // so onSettled fires after 0.4 s and 0.8 s.
    const float amountDelay = Extensions::Remap(amount, 1, 100, AMOUNT_MIN_DELAY, AMOUNT_MAX_DELAY);
    rewardCount->SetText(Helpers::AmountStr(1));
    Tweens::Value(reveal, 1, amount, amountDelay,
                  [this](float count) { rewardCount->SetText(Helpers::AmountStr(RoundToInt(count))); });
    Delay(reveal, amountDelay + DEFAULT_SKIP_DELAY, [this] { onSettled.Fire(); });
}

void TreasurePart::OnCreated() {
    GetObject().Get<Model>()->onEvent.Add(this, [this](const std::string& event) {
        if (event == "OnEffectStart") OnEffectStart();
        if (event == "OnEffectEnd") OnEffectEnd();
    });
}

void TreasurePart::OnEffectEnd() {
    for (ParticleSystem* system : openEffect->GetObject().GetAllInChildren<ParticleSystem>()) system->Stop();
}

void ChestWindow::OnCreated() {
    card->onSettled.Add(this, [this] { SetEnableSkip(true); });
    GetObject().Get<Screen>()->hideEnded.Add(this, &ChestWindow::Reset);
    Reset();
}

void ChestWindow::Reset() {
    DestroyChest();
    badge->GetObject().SetActive(false);
    rewardList.clear();
    SetEnableSkip(false);
}

void ChestWindow::DestroyChest() {
    if (chest) std::exchange(chest, nullptr)->GetObject().Destroy();
}

void ChestWindow::SetTreasureId(int id) {
    const auto row = DataMgr::Instance()->GetTreasureData(id);
    if (!row) return;
    DestroyChest();
    Object& object = camera->subject->AddChild("Chest");
    chest = object.Add<Model>(Global::RES_PROP + row->ModelName);
    // The model has to be on the object first, because TreasurePart looks it up in OnCreated to
    // hear its clip events.
    object.Add<TreasurePart>(*openEffect);
    chest->Play("Closed");

    const Vec3 size = chest->Data()->boundsMax - chest->Data()->boundsMin;
    chest->shadowRadius = size.x * 0.75f;
    // The viewpoint scales with the model's width: a chest 2 wide is seen from (1.8, 3.4, 7).
    // Chests of different sizes so look about equally large.
    camera->LookAt(Vec3{0.9f, 1.7f, 3.5f} * size.x, {0, size.y * 0.8f, 0});
    object.SetLocalPosition(Vec3{0, size.y * 1.2f, 0});
    Tweens::MoveLocal(object, Vec3{0}, 0.55f).SetEase(Ease::OutBounce);
}

void ChestWindow::SetRewards(const List<Ref<Resource>>& list) {
    // A second chest that comes before the first is emptied joins it, and all of both flies at the end.
    rewards.insert(rewards.end(), list.begin(), list.end());
    rewardList.insert(rewardList.end(), list.begin(), list.end());
    if (chest) ShowRewardsLeft();
    SetEnableSkip(true);
}

// Both flags are set here, so a change of enableSkip also takes away the right to hurry a reveal.
// RevealNext therefore sets isSkippable after its call, not before.
void ChestWindow::SetEnableSkip(bool enable) {
    enableSkip = enable;
    isSkippable = false;
    hint->SetActive(enable);
}

// With the last reward out the badge reads 0 until the window closes.
void ChestWindow::ShowRewardsLeft() {
    badge->GetObject().SetActive(true);
    badge->SetCount(static_cast<int>(rewardList.size()));
}

void ChestWindow::OnClick() {
    // The tap uses the flag up, so a second one during the same reveal does nothing until
    // enableSkip is turned on again.
    if (std::exchange(isSkippable, false)) {
        if (chest) chest->Play("Closed", 0.2f);
        card->OpenNow();
    } else if (enableSkip) {
        rewardList.empty() ? Finish() : RevealNext();
    }
}

void ChestWindow::RevealNext() {
    const Ref<Resource> reward = rewardList.front();
    rewardList.pop_front();
    SetEnableSkip(false);
    isSkippable = MayBeHurried(reward);
    if (chest) chest->Play("Open");
    card->Open(reward);
    ShowRewardsLeft();
    World::Get<Audio>().Play("chest_open");
}

void ChestWindow::Finish() {
    // Reset empties the queue but not rewards, so the full list is still there to hand over; the
    // exchange then leaves it empty for the next chest.
    Reset();
    GuiMgr::CloseRewardTreasure();
    GuiMgr::ShowReward(std::exchange(rewards, {}));
}

}  // namespace Vorn
