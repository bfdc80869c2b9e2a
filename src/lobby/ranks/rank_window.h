/*
 * Declares the ranking window, its list and the row widget they share. The list is the scroller's
 * data source: it registers itself on creation and answers for the count, height and cells from
 * the rows of the last reply, so it reports 0 cells until one arrives.
 */
#pragma once

#include "lobby/ranks/season.h"
#include "protocol/requests/progress.h"

namespace Vorn {

// One row of the ranking.
class RankWidget : public Component {
public:
    // GetCellViewSize reports this for every row, so the row's layout has to be built to the same
    // height.
    static constexpr float HEIGHT = 104;

    RankMark place;
    Handle<Label> userName;
    Handle<Label> trophyPoint;
    Handle<Image> regionIcon;
    Handle<Image> leagueIcon;

    void SetInfo(Ref<RankInfo> info);
    void ShowRankDialog();

private:
    Ref<RankInfo> rankInfo;
};

struct RankCellView : CellView {
    Handle<RankWidget> rankWidget;
};

class RankList : public Component, public IListSource {
public:
    Handle<RecyclingList> scroller;
    Template cellViewTemplate;
    // After a reply, either this row or `playerNotRanked` is active, depending on whether the
    // reply holds a record for the player.
    Handle<RankWidget> playerRankWidget;
    Handle<Object> playerNotRanked;
    Handle<Object> emptyNote;

    void SendRankReq(bool current);

    int GetNumberOfCells() override { return static_cast<int>(rankList.size()); }
    float GetCellViewSize(int) override { return RankWidget::HEIGHT; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnCreated() override { scroller->SetSource(this); }
    void RecvRankRes(const RankRes& res);

    List<Ref<RankInfo>> rankList;
};

// The first tab shows this season's ranking, the second that of the season before.
class RankWindow : public Component {
public:
    Handle<Toggle> worldRankButton;
    Handle<Toggle> localRankButton;
    Handle<RankList> rankList;
    Handle<RankSeasonPanel> seasonPanel;
    Handle<Screen> element;

private:
    void OnCreated() override;
    void Init();
    void Select(bool global);
};

}  // namespace Vorn
