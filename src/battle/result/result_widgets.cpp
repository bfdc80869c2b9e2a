/*
 * Fills the result screen's rewards, score and crowns, and the report's unit rewards. Each widget
 * works on handles set by the layout code and takes its figures from the battle, the session or a
 * reward. Most write their labels at once, while the crowns light up one after another through
 * delayed calls.
 */
#include "battle/result/result_widgets.h"

#include "battle/hud/highlight.h"
#include "engine/audio/audio.h"
#include "frame/app.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

void ShowSide(const BattleScoreWidget::Side& labels, const ArenaUserInfo& plate, int score, int potions) {
    labels.nameTxt->SetText(plate.userName->Text());
    labels.clanTxt->SetText(plate.clanName->Text());
    // A computer opponent has no clan: its name alone then stands in the middle of its half.
    labels.clanTxt->GetObject().SetActive(!plate.clanName->Text().empty());
    labels.scoreTmt->SetNumber(score);
    labels.potionTmt->SetNumber(potions);
}

}  // namespace

// Null entries, crowns and rainbow pieces get no slot. Rewards A, Crown, B, Treasure leave A, B,
// Treasure, which the swap turns into A, Treasure, B; with any other number of slots the order is
// kept.
std::vector<Ref<Resource>> BattleRewardWidget::SlotsOf(const RewardInfo& reward) {
    std::vector<Ref<Resource>> slots;
    for (const Ref<Resource>& resource : reward.Rewards) {
        if (resource && resource->Type != ResourceType::Crown && resource->Type != ResourceType::Rainbow)
            slots.push_back(resource);
    }
    // A chest takes the middle of three.
    if (slots.size() == 3 && slots[2]->Type == ResourceType::Treasure) std::swap(slots[1], slots[2]);
    return slots;
}

void BattleRewardWidget::Setup(const Ref<RewardInfo>& reward) {
    const auto slots = SlotsOf(*reward);
    GetObject().SetActive(!slots.empty());
    warningTxt->GetObject().SetActive(reward && SessionMgr::Instance()->HasPendingTreasure());
    // Clears the slots of an earlier call, which would otherwise stay beside the new ones.
    row->DestroyChildren();
    for (const Ref<Resource>& resource : slots) RewardWidget::Build(*row)->Setup(resource);

    for (const Ref<Resource>& resource : reward->Rewards) {
        if (resource->Type != ResourceType::Rainbow) continue;
        rainbowCountTmt->SetNumber(resource->Amount);
        rainbowCountTmt->GetObject().Parent()->SetActive(true);
        // Rainbow pieces alone leave no slots, so the panel was switched off above and has to come
        // back for the counter.
        GetObject().SetActive(true);
    }
}

void BattleScoreWidget::Setup(const Battle& battle, const BattleHud& hud) {
    const auto& outcome = battle.BattleResultInfo();
    ShowSide(player, *hud.player.userInfo, outcome->PlayerScore, battle.PotionCount(UnitSide::Player));
    ShowSide(opponent, *hud.enemy.userInfo, outcome->EnemyScore, battle.PotionCount(UnitSide::Opponent));
    if (!outcome) {
        for (Label* label : {player.scoreTmt, player.potionTmt, opponent.scoreTmt, opponent.potionTmt})
            label->SetText("");
    }

    const BattleSession& match = SessionMgr::Instance()->battleSession;
    // The battle info is read only for a competition, where a Uid of 0 means that no person is
    // playing.
    const bool isPerson = match.battleType == BattleType::Competition && match.battleInfo->UserInfo->Uid != 0;
    // Hides the whole row, icon included, and not just the number.
    opponent.potionTmt->GetObject().Parent()->SetActive(App::Dev() || isPerson);
}

// A score of 2 lights crown 0 without delay and crown 1 a second later. A score above the number
// of crowns lights them all, and cmp_less makes a negative one light none instead of wrapping to a
// huge unsigned value.
void BattleStarWidget::Initialize(int score) {
    for (size_t i = 0; i < stars.size() && std::cmp_less(i, score); ++i)
        Delay(this, static_cast<float>(i), [this, i] { Light(i); });
}

void BattleStarWidget::Light(size_t index) {
    stars[index]->SetActive(true);
    Bounce(*stars[index], 2.2f);
    // A crown without a sound of its own lights up silently.
    if (index < starSounds.size()) World::Get<Audio>().Play(starSounds[index]);
}

// A slot beyond the rewards shows an empty one.
void BattleUnitRewardWidget::Setup(const Ref<RewardInfo>& reward) {
    if (!reward) return;
    for (size_t i = 0; i < rewardWidgets.size(); ++i)
        rewardWidgets[i]->Setup(i < reward->Rewards.size() ? reward->Rewards[i]
                                                           : Ref{Resource::WithAmount(ResourceType::Invalid, 0)});
}

}  // namespace Vorn
