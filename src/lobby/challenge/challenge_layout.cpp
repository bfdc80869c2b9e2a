/*
 * Builds the challenge button, the challenge window and the cells of its stage list. Each builder
 * creates controls and stores their handles in the component that later fills them, so structure
 * lives here and behaviour in the components. The window is put together from top to bottom:
 * progress, milestones, stage panel, list. A new handle in one of those components has to be set
 * here before the component's Setup uses it.
 */
#include "lobby/challenge/challenge_layout.h"

#include "lobby/challenge/challenge_list.h"
#include "lobby/challenge/challenge_panel.h"

namespace Vorn {
namespace {

void BuildProgress(Layout window, ChallengePanel& panel) {
    const Layout time = window.Row("Time", 8).Height(40);
    time.Icon("ico_time", 38);
    panel.challengeLeftTimeTxt = time.Text("challengeLeftTimeTxt");

    const Layout wins = window.Row("Wins", 10).Height(76);
    wins.Icon("ico_challenge", 76);
    wins.Text(Term{"LBL_ChallengeWins"}, Theme::HEADING);
    panel.challengeVictoryTmt = wins.Text("challengeVictoryTmt", Theme::Outlined(52, Theme::GOLD)).Width(56);
    // Zero width with Flex lets the bar grow into whatever the icon, caption and number leave free
    // in the row.
    panel.progressBar = wins.Bar("progressBar", Theme::GOLD, true).Height(44).Width(0).Flex();
}

ChallengeRewardWidget& BuildMilestone(Layout row) {
    // The cards start from zero width and flex, so they share the row evenly whatever they
    // contain.
    const auto card = row.Panel("Milestone", Surface::Inset).AsColumn(6).Padding(10).Width(0).Flex();
    auto& widget = card.Add<ChallengeRewardWidget>();
    const Layout goal = card.Row("Goal", 4).Height(40);
    goal.Icon("ico_challenge", 36);
    widget.numberTmt = goal.Text("numberTmt", Theme::Outlined(32, Theme::GOLD));
    widget.rewardIcon = card.Image("rewardIcon").Size(84);
    widget.button = RewardButton::Build(card).Height(84);
    // The press goes to the milestone widget, which knows its index and whether the reward can be
    // claimed.
    widget.button->button->onClick.Add(&widget, &ChallengeRewardWidget::OnClick);
    // Setup shows this tick for a milestone that has been reached, whether or not its reward has
    // been taken.
    widget.numberToggle = card.Icon("ico_check", 46).Pin(Anchor::TOP_RIGHT, {-20, -20});
    return widget;
}

// The button has two faces: buttonTxt for an ordinary start, and the caption with the key price
// for a stage that is resting. ChallengeStageButton::Setup shows one and hides the other.
ChallengeStageButton& BuildStageButton(Layout column) {
    const auto button = column.PriceButton("challengeStageBtn", Term{"LBL_ChallengeStartNow"}).Height(108);
    auto& start = button.Add<ChallengeStageButton>();
    start.button = button.OnClick(start, &ChallengeStageButton::OnClick);
    start.buttonTxt = button.Text("buttonTxt", Theme::HEADING);
    // The caption is found by its object name, so renaming it in PriceButton would break this
    // lookup.
    start.buttonUpTxt = button.GetObject().Find("Caption")->Get<Label>();
    start.buttonPriceTmt = button->label;
    // It starts hidden, and ShowCoolTime returns at once while it is hidden, so frames before the
    // first Setup do not read the stage record.
    start.coolTimeWidget = CoolTimeWidget::Build(column).Hidden();
    start.battleStartSfx = "battle_start";
    return start;
}

ChallengeStagePanel& BuildStagePanel(Layout window) {
    const auto row = window.Panel("ChallengeStagePanel").AsRow(16).Padding({22, 26, 24, 16});
    auto& panel = row.Add<ChallengeStagePanel>();
    panel.challengeChestButton = PrizeChestButton::Build(row, "challengeChestButton", 26).Size(230);
    panel.challengeChestButton->button->onClick.Add(&panel, &ChallengeStagePanel::OnClickChest);
    const Layout column = row.Column("Start", 18).Width(0).Flex();
    panel.goalTxt = column.Paragraph(Term{"LBL_ChallengeGoal"});
    panel.challengeStageBtn = BuildStageButton(column);
    return panel;
}

void BuildChallengeCell(Layout ui) {
    constexpr int FLAGS = 3;
    auto& widget = ui.Add<ChallengeWidget>();
    const auto row = ui.Panel("ChallengeWidget").AsRow(6).Padding({22, 12, 14, 6});
    widget.stageName = row.Text("stageName", Theme::Outlined(26, Theme::MIST)).Align(Anchor::LEFT).Width(0).Flex();
    widget.cooltimeTxt = row.Text("cooltimeTxt", Theme::SMALL);
    // The stars are stored from left to right because ChallengeWidget::Setup lights them by index.
    // Their number is separate from the FlagPerStage constant, which decides when a stage is
    // complete.
    for (int flag = 0; flag < FLAGS; ++flag) widget.flagImgs.push_back(row.Icon("ico_star_off", 34));
    const auto button =
        row.Button("challengeButton", Tone::Confirm).Size(150, 64).OnClick(widget, &ChallengeWidget::OnClickChallenge);
    widget.challengeButton = button;
    widget.challengeTxt = button.Text("challengeTxt", Theme::Outlined(26));
    widget.priceTmt = button.Text("priceTmt", Theme::SMALL);
}

}  // namespace

void BuildChallengeButton(Layout slot) {
    slot.Add<ChallengeButton>().Build(slot, "ico_challenge", Term{"LBL_Challenge"}, Tone::Special);
}

void BuildChallengeWindow(Layout ui) {
    const auto window = ui.Window("ChallengeWindow", Term{"LBL_Challenge"});
    auto& panel = window.Add<ChallengePanel>();
    BuildProgress(window, panel);
    const Layout milestones = window.Row("Milestones", 10);
    // The position in rewardWidgets is the milestone's index: SetContent uses it to pick the
    // reward row and its status, and it is sent with the claim. The widgets must therefore be
    // added in order.
    for (int step = 0; step < ChallengeInfo::STEP_COUNT; ++step)
        panel.rewardWidgets.push_back(BuildMilestone(milestones));
    panel.stagePanel = BuildStagePanel(window);

    const auto well = window.Panel("ChallengeList", Surface::Inset).Height(220);
    auto& list = well.Add<ChallengeList>();
    list.scroller = well.List("scroller").Fill(Edges::All(10));
    list.scroller->centresShortContent = true;
    // The list passes this template along whenever it asks for a cell, and the builder gives the
    // cell its ChallengeWidget.
    list.challengeCellViewTemplate = {"ChallengeCellView", BuildChallengeCell};
}

}  // namespace Vorn
