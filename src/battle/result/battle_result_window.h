#pragma once

#include "battle/result/result_widgets.h"
#include "battle/result/unit_results.h"

namespace Vorn {

// The outcome of a match. A competition goes on to its report, from which the player leaves; any other leaves at once.
class BattleResultWindow : public Component {
public:
    static constexpr const char* REPORT_SCREEN = "BattleReportWindow";

    Handle<Battle> battle;
    Handle<BattleHud> hud;
    Handle<Label> battleResultTxt;
    Handle<Image> titleRibbon;
    Handle<Object> confettiFx;
    Handle<BattleRewardWidget> battleRewardWidget;
    Handle<BattleScoreWidget> scoreWidget;
    Handle<BattleStarWidget> starWidget;
    Handle<BattleDeckResultWidget> deckWidget;
    Handle<BattleUnitRewardWidget> unitRewardWidget;
    Handle<BattleUnitResultList> unitList;
    Handle<Button> reportButton;
    Handle<Button> exitButton;

    void Initialize();
    void ShowReport();
    // Presses whichever of the two buttons is there.
    void OnBack();

private:
    void ShowTitle(BattleResult outcome);
};

// Builds the result window and the report.
void BuildResultWindows(Layout ui, BattleHud& hud);

}  // namespace Vorn
