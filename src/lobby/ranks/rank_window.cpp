/*
 * Fetches a ranking from the server and shows it as a list of reused rows, with the player's own
 * row kept apart. Opening the window or switching a tab on goes through Select, which sends the
 * request and passes the same choice to the season panel. The reply replaces the rows and reloads
 * the scroller, which pulls them back one by one through GetCellView.
 */
#include "lobby/ranks/rank_window.h"

#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "gamedata/record_helpers.h"
#include "lobby/profile/user_dialog.h"
#include "session/session_mgr.h"

namespace Vorn {

void RankWidget::SetInfo(Ref<RankInfo> info) {
    rankInfo = std::move(info);
    const auto user = rankInfo->UserDetailInfo->CachedUserInfo;
    place.Show(rankInfo->Rank);
    userName->SetText(user->Name);
    trophyPoint->SetText(Helpers::SpriteChar(ResourceType::Trophy) + std::to_string(rankInfo->Score));

    const auto region = DataMgr::Instance()->GetRegionData(user->RegionId);
    const auto league = DataMgr::Instance()->GetLeagueData(rankInfo->LeagueId);
    // A missing region or league assigns null, so a reused row does not keep the icon of the entry
    // it showed before.
    regionIcon->sprite = region ? LoadSprite(Global::RES_UI_FLAG + region->Icon) : nullptr;
    leagueIcon->sprite = league ? LoadSprite(Global::RES_UI_ICON + league->Icon) : nullptr;
}

void RankWidget::ShowRankDialog() {
    if (!rankInfo->UserDetailInfo) return;
    if (auto* dialog = GuiMgr::ShowElement<UserDialog>("UserDialog", true)) dialog->Setup(rankInfo->UserDetailInfo);
}

void RankList::SendRankReq(bool current) {
    using Type = RankReq::RankType;
    SessionMgr::Instance()->SendReq(this, RankReq{current ? Type::Current : Type::Previous}, &RankList::RecvRankRes);
}

void RankList::RecvRankRes(const RankRes& res) {
    // The new rows are stored before the reload, because the scroller reads the count and the
    // cells from this list.
    rankList = res.RankInfo;
    playerRankWidget->GetObject().SetActive(res.MyRankInfo != nullptr);
    playerNotRanked->SetActive(!res.MyRankInfo);
    if (res.MyRankInfo) playerRankWidget->SetInfo(res.MyRankInfo);
    emptyNote->SetActive(rankList.empty());
    scroller->ReloadInPlace();
}

CellView& RankList::GetCellView(RecyclingList& list, int dataIndex) {
    auto& cell = list.GetCell<RankCellView>(cellViewTemplate);
    cell.rankWidget->SetInfo(rankList.ValueAt(dataIndex));
    return cell;
}

void RankWindow::OnCreated() {
    element->showStarted.Add(this, &RankWindow::Init);
    for (Toggle* tab : {worldRankButton.Get(), localRankButton.Get()}) {
        tab->onChanged.Add(this, [this, tab](bool on) {
            // Only the toggle that turns on acts, so the one turning off sends no request.
            if (on) Select(tab == worldRankButton);
        });
    }
}

void RankWindow::Init() {
    worldRankButton->SetOn(true, false);
    // Select stores the season flag that Setup reads for its labels, so it goes first. After a
    // visit to the second tab, the other order would label the reopened window with the previous
    // season.
    Select(true);
    seasonPanel->Setup();
}

void RankWindow::Select(bool global) {
    rankList->SendRankReq(global);
    seasonPanel->SetGlobal(global);
}

}  // namespace Vorn
