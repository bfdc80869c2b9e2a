/*
 * Builds the ranking button, the ranking window and the dialog that lists the season's rewards.
 * BuildRankWidget makes one row and serves both the cells of the list and the player's own row
 * below it, so a change there alters both. BuildRankMark is shared in the same way by these rows
 * and the reward bands. The builders bind handles and leave it to the components to fill in names,
 * places and rewards.
 */
#include "lobby/ranks/rank_layout.h"

#include "frame/gui_mgr.h"
#include "lobby/hub/small_pieces.h"
#include "lobby/ranks/rank_window.h"

namespace Vorn {
namespace {

// Font and margin follow the icon's size: 100 gives a font of 36 and a margin of 14, and 76 gives
// 27.36 and 10.64.
RankMark BuildRankMark(Layout row, float size) {
    const auto icon = row.Image("rankingIcon").Size(size);
    return {icon, icon.Text("rankingTmt", Theme::Outlined(size * 0.36f)).Fill(Edges::All(size * 0.14f))};
}

RankWidget& BuildRankWidget(Layout row, Surface surface) {
    auto& widget = row.AsRow(12).Padding({14, 14, 22, 8}).Add<RankWidget>();
    row.Panel("Plate", surface).Fill();
    widget.place = BuildRankMark(row, 76);
    widget.leagueIcon = row.Image("leagueIcon").Size(64);
    widget.regionIcon = row.Image("regionIcon").Size(46);
    // A user's name is free text, hence literal. It takes the width that the fixed columns leave,
    // so a long name does not push the points aside.
    widget.userName = row.Text("userName", Theme::Outlined(29)).Literal().Align(Anchor::LEFT).Width(0).Flex();
    widget.trophyPoint = row.Text("trophyPoint", Theme::Outlined(30, Theme::GOLD)).Align(Anchor::RIGHT).Width(124);
    return widget;
}

// The RankWidget sits on a box inside the button, which passes its clicks on. The player's own row
// uses the same widget without such a button, so it gets no click handler.
void BuildRankCell(Layout ui) {
    const auto button = ui.Tappable("RankWidget");
    RankWidget& widget = BuildRankWidget(button.Box("Row"), Surface::Raised);
    button.OnClick(widget, &RankWidget::ShowRankDialog);
    ui.Add<RankCellView>().rankWidget = widget;
}

RankSeasonPanel& BuildSeasonPanel(Layout window) {
    const Layout row = window.Row("RankSeasonPanel", 10).Height(80);
    auto& panel = row.Add<RankSeasonPanel>();
    row.Icon("ico_time", 56);
    const Layout texts = row.Column("Texts", 0).Width(0).Flex();
    // The panel is given both captions, for a running season and for one that is over, so that it
    // can choose between them.
    panel.seasonLeftLbl = texts.Text(Term{"LBL_SeasonLeft"}, Theme::NOTE).Align(Anchor::LEFT);
    panel.seasonLeftTxt = texts.Text("seasonLeftTxt", Theme::Outlined(32, Theme::GOLD)).Align(Anchor::LEFT);
    panel.prevSeasonLbl = texts.Text(Term{"LBL_SeasonOver"}).Align(Anchor::LEFT);
    const auto info = row.Button("seasonInfoButton", Tone::Pay).Size(230, 76).OnClick(panel, &RankSeasonPanel::OnClick);
    info.Icon("ico_gift", 48);
    info.Text(Term{"LBL_SeasonRewardsShort"});
    return panel;
}

RankList& BuildRankList(Layout window) {
    const auto well = window.Panel("RankList", Surface::Inset).Flex();
    auto& list = well.Add<RankList>();
    list.emptyNote = BuildEmptyNote(well, "ico_rank", Term{"LBL_RankEmpty"});
    list.scroller = well.List("scroller").Fill(Edges::All(12));
    list.cellViewTemplate = {"RankCellView", BuildRankCell};

    // The player's row and the note for unranked players share this box. Both start hidden, so
    // neither shows before the list knows which one applies, and the fixed height keeps the list
    // above from jumping when it does.
    const Layout own = window.Box("Own").Height(RankWidget::HEIGHT);
    list.playerRankWidget = BuildRankWidget(own.Box("playerRankWidget").Hidden(), Surface::Highlight);
    const auto unranked = own.Panel("playerNotRanked", Surface::Inset).Hidden();
    unranked.Paragraph(Term{"LBL_RankNone"}).Fill(Edges::All(16));
    list.playerNotRanked = unranked;
    return list;
}

void BuildRankWindow(Layout ui) {
    const auto window = ui.Window("RankWindow", Term{"LBL_Ranking"}, {.tall = true});
    auto& ranks = window.Add<RankWindow>();
    ranks.element = window;
    const Layout tabs = window.Row("Tabs", 8);
    // The names speak of world and local, but the tabs are labelled as the current and the
    // previous season.
    ranks.worldRankButton = tabs.Tab("worldRankButton", Term{"LBL_SeasonCurrent"});
    ranks.localRankButton = tabs.Tab("localRankButton", Term{"LBL_SeasonPrevious"});
    ranks.seasonPanel = BuildSeasonPanel(window);
    ranks.rankList = BuildRankList(window);
}

void BuildSeasonRewardDialog(Layout ui) {
    // All slots are made in advance, 6 bands of 3 rewards, so 18 widgets. A table with more bands
    // or more rewards in a band needs these numbers raised.
    constexpr int BANDS = 6;
    constexpr int REWARDS_A_BAND = 3;
    const auto window = ui.Window("SeasonRewardDialog", Term{"LBL_SeasonRewards"}, {.width = 580});
    auto& dialog = window.Add<SeasonRewardDialog>();
    for (int band = 0; band < BANDS; ++band) {
        const auto row = window.Panel("Band", Surface::Inset).AsRow(12).Padding(Edges::Axes(22, 10));
        auto& cell = row.Add<SeasonRewardCellView>();
        cell.place = BuildRankMark(row, 100);
        // Takes up the free width, so the rewards line up on the right.
        row.Spacer();
        for (int slot = 0; slot < REWARDS_A_BAND; ++slot) {
            cell.resourceWidgets.push_back(ResourceWidget::Build(row, "ResourceWidget", 23).Size(108, 116));
        }
        // Bands are stored from top to bottom, so an index in this vector is also the row's place
        // in the dialog.
        dialog.seasonRewardCellViews.emplace_back(cell);
    }
}

}  // namespace

void BuildRankButton(Layout column) {
    const auto button = BuildSideButton(column, "RankButton", "ico_rank", Term{"LBL_Ranking"});
    // Unlike the mail and quest buttons, this one gets no component of its own: it has no badge to
    // bind, and a lambda is enough to open the window.
    button->onClick.Add(*button, [] { GuiMgr::ShowElement("RankWindow", true); });
}

void BuildRankWindows(Layout ui) {
    BuildRankWindow(ui);
    BuildSeasonRewardDialog(ui);
}

}  // namespace Vorn
