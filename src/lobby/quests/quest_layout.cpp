/*
 * Builds the side buttons for missions and achievements and the two windows they open. Both
 * windows get their rows from BuildQuestList and BuildQuestCell, templates that make the same row
 * for either cell type. The mission window adds a panel for the reward of the whole mission and a
 * button that swaps the mission for an advert. The builders create widgets and bind handles, while
 * the components supply the content.
 */
#include "lobby/quests/quest_layout.h"

#include "lobby/hub/small_pieces.h"
#include "lobby/quests/achievements.h"
#include "lobby/quests/missions.h"

namespace Vorn {
namespace {

// Cell needs a questWidget handle and an OnRewardButtonClicked method. The two cell classes have
// no common base that declares these, hence a template.
template <class Cell>
void BuildQuestCell(Layout ui) {
    auto& cell = ui.Add<Cell>();
    const Layout row = ui.Row("QuestWidget").Padding({16, 20, 16, 12});
    auto& widget = row.Add<QuestWidget>();
    cell.questWidget = widget;
    // Plate and highlight fill the row and are made first, so that the content lies on top of
    // them.
    row.Panel("Plate").Fill();
    widget.highlight = row.Panel("Highlight", Surface::Highlight).Fill();
    widget.icon = row.Image("Icon").Size(88);
    const Layout middle = row.Column("Goal", 4).Width(0).Flex();
    widget.goalText = middle.Text("goalText", Theme::Outlined(26)).Wrap().Align(Anchor::LEFT).Height(52);
    widget.progressBar = middle.Bar("progressBar", Theme::GREEN, true);
    widget.rewardButton = RewardButton::Build(row).Size(156, 88);
    // The click goes to the cell and not to the QuestWidget: the widget only displays, while the
    // cell knows which request claims its kind of quest.
    widget.rewardButton->button->onClick.Add(&cell, &Cell::OnRewardButtonClicked);
}

// List needs the handles scroller and cellViewTemplate. The cell builder is stored there as a
// function, for the list to use when it makes cells.
template <class List, class Cell>
List& BuildQuestList(Layout well, const char* cellName) {
    auto& list = well.Add<List>();
    list.scroller = well.List("scroller").Fill(Edges::All(12));
    list.cellViewTemplate = {cellName, BuildQuestCell<Cell>};
    return list;
}

// Leaves missionList unbound, as the list is built after the panel; the caller sets it through the
// returned reference.
MissionPanel& BuildMissionPanel(Layout window) {
    const auto row = window.Panel("MissionPanel").AsRow().Padding({16, 20, 20, 14}).Height(176);
    auto& panel = row.Add<MissionPanel>();
    const Layout prize = row.Box("Prize").Size(140);
    prize.Rays(190);
    panel.rewardIcon = prize.Image("rewardIcon").With<Hover>(4, 2.2f);
    const Layout middle = row.Column("Progress", 8).Width(0).Flex();
    middle.Text(Term{"LBL_MissionGoal"}, Theme::Outlined(27, Theme::GOLD)).Wrap().Height(68);
    panel.progressBar = middle.Bar("progressBar", Theme::GOLD, true);
    panel.rewardButton = RewardButton::Build(row, "MissionRewardButton").Size(150, 92);
    panel.rewardButton->button->onClick.Add(&panel, &MissionPanel::OnClickRewardButton);
    return panel;
}

void BuildMissionWindow(Layout ui) {
    const auto window = ui.Window("MissionWindow", Term{"LBL_Missions"});
    auto& missions = window.Add<MissionWindow>();
    missions.element = window;
    MissionPanel& panel = BuildMissionPanel(window);
    // Gives each quest its 126 plus 10, and 16 once for the whole: 3 quests would need 3 * 136 +
    // 16 = 424. The height follows QUEST_COUNT, so all rows fit without a change here.
    constexpr float LIST_HEIGHT = MissionInfo::QUEST_COUNT * (QuestWidget::HEIGHT + 10) + 16;
    const Layout well = window.Panel("MissionList", Surface::Inset).Height(LIST_HEIGHT);
    // Window and panel must share one list: the first sets it up on showing, the second refreshes
    // it when the mission changes.
    missions.missionList = panel.missionList = BuildQuestList<MissionList, MissionCellView>(well, "MissionCellView");

    const auto button = window.Button("ReplaceButton", Tone::Special).Width(420);
    button.Icon("ico_advert", 56);
    button.Text(Term{"LBL_MissionReplace"}, Theme::Outlined(30));
    auto& replace = button.Add<ReplaceButton>();
    // OnClick hands the button back, so the handler and the handle are bound in one step.
    replace.button = button.OnClick(replace, &ReplaceButton::OnClick);
}

void BuildAchievementWindow(Layout ui) {
    const auto window = ui.Window("AchievementWindow", Term{"LBL_Achievements"}, {.tall = true});
    auto& achievements = window.Add<AchievementWindow>();
    achievements.element = window;
    // Takes the height that is left in the window, as the number of achievements is not fixed like
    // that of a mission's quests.
    const Layout well = window.Panel("AchievementList", Surface::Inset).Flex();
    achievements.achievementList = BuildQuestList<AchievementList, AchievementCellView>(well, "AchievementCellView");
}

}  // namespace

void BuildQuestButtons(Layout column) {
    const auto first = BuildSideButton(column, "MissionButton", "ico_quest", Term{"LBL_Missions"});
    auto& mission = first.Add<MissionButton>();
    mission.button = first.OnClick(mission, &MissionButton::OnClick);
    mission.badge = first.GetObject().GetInChildren<BadgeWidget>(true);
    // Found by name, which is the icon name passed to BuildSideButton above; the two strings must
    // change together.
    mission.icon = first.GetObject().Find("ico_quest")->Get<Image>();
    // Lies over the middle of the button, and MissionButton shows it only while the button is
    // closed.
    mission.coolTimeTxt = first.Text("coolTimeTxt", Theme::Outlined(21, Theme::GOLD)).Size(100, 28).Pin(Anchor::CENTER);

    const auto second = BuildSideButton(column, "AchievementButton", "ico_star", Term{"LBL_AchievementsShort"});
    auto& achievement = second.Add<AchievementButton>();
    achievement.badge = second.GetObject().GetInChildren<BadgeWidget>(true);
    second.OnClick(achievement, &AchievementButton::OnClick);
}

void BuildQuestWindows(Layout ui) {
    BuildMissionWindow(ui);
    BuildAchievementWindow(ui);
}

}  // namespace Vorn
