/*
 * Shows the season's remaining time beside the ranking and the rewards each band of ranks earns.
 * The panel keeps one flag for the season in view, which picks its labels and, on a click, the
 * reward group handed to the dialog. The dialog looks up that group's rows and passes them to its
 * prebuilt cells, which draw ranks with the same mark as the ranking.
 */
#include "lobby/ranks/season.h"

#include "frame/extensions.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "session/session_mgr.h"

namespace Vorn {

// Rank 2 shows the icon "rank_2" and hides the number; rank 4 shows "rank_other" with "4", or "~4"
// with the prefix "~". A rank of 0 or less gets "rank_other" without a number.
void RankMark::Show(int rank, std::string_view prefix) const {
    constexpr int MEDALS = 3;
    rankingIcon->SetSprite(rank >= 1 && rank <= MEDALS ? fmt::format("UI/icon/rank_{}", rank) : "UI/icon/rank_other");
    rankingTmt->GetObject().SetActive(rank > MEDALS);
    rankingTmt->SetText(fmt::format("{}{}", prefix, rank));
}

void RankSeasonPanel::Setup() {
    seasonLeftLbl->SetActive(currentSeason);
    seasonLeftTxt->GetObject().SetActive(currentSeason);
    prevSeasonLbl->SetActive(!currentSeason);
    // Without a season record the text stays as it was.
    const auto& season = SessionMgr::Instance()->SeasonInfo;
    if (!season) return;
    seasonLeftTxt->SetText(season->LeftTime < 0 ? Helpers::GetStr("LBL_NoSchedule")
                                                : Helpers::GetTimeString(season->LeftTime));
}

void RankSeasonPanel::OnFrame(float) {
    const auto& season = SessionMgr::Instance()->SeasonInfo;
    // A negative time is passed over, so the no-schedule text written by Setup stays in place.
    if (season && season->LeftTime >= 0) seasonLeftTxt->SetText(Helpers::GetTimeString(season->LeftTime));
}

void RankSeasonPanel::OnClick() {
    const auto season = SessionMgr::Instance()->SeasonInfo;
    if (!season) return;
    // The flag picks both the reward type and the group id, and the two must agree because the
    // dialog looks rows up by the pair.
    GuiMgr::ShowElement<SeasonRewardDialog>("SeasonRewardDialog")
        ->Setup(currentSeason, currentSeason ? season->GlobalRewardGroupId : season->LocalRewardGroupId);
}

void SeasonRewardCellView::Setup(const Ref<SeasonRewardData>& row) {
    GetObject().SetActive(row != nullptr);
    place.Show(row->Rank, "~");
    for (int index = 0; index < std::ssize(resourceWidgets); ++index) {
        const auto reward = row->Rewards.ValueAt(index);
        // A reward of type Invalid marks an empty slot.
        resourceWidgets[index]->GetObject().SetActive(reward->Type != ResourceType::Invalid);
        resourceWidgets[index]->Setup(reward);
    }
}

void SeasonRewardDialog::Setup(bool global, int group) {
    using Type = SeasonRewardData::SeasonRewardType;
    const auto rows = DataMgr::Instance()->GetSeasonRewardData(global ? Type::Global : Type::Local, group);
    for (int index = 0; index < std::ssize(seasonRewardCellViews); ++index) {
        seasonRewardCellViews[index]->Setup(Extensions::At(rows, index));
    }
}

}  // namespace Vorn
