/*
 * Lists the stages of one adventure, starts a battle on one and claims its chest. StageList::Load
 * takes over the adventure's records and turns their order round. Setup and OnRefresh both go
 * through it, and the cells read from the result. Starting a stage is a chain: the deck is
 * updated, the start request is sent, and its answer prepares the battle session and changes the
 * scene.
 */
#include "lobby/adventure/stages.h"

#include "frame/app.h"
#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "frame/scene_mgr.h"
#include "gamedata/rows.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"

namespace Vorn {

void StageWidget::Setup(int64_t adventure, Ref<StageInfo> info) {
    const DataMgr& data = *DataMgr::Instance();
    // Kept for later, because Refresh and both requests need to know which adventure the stage
    // belongs to.
    adventureSeq = adventure;
    stageInfo = std::move(info);
    stageData = data.GetStageData(stageInfo->StageID);
    stageName->SetText(Helpers::GetStr(stageData->Name, Global::STR_UI));
    const auto enemy = data.GetUnitData(stageData->Units.ValueAt(0));
    enemyIcon->sprite = enemy ? LoadSprite(Global::RES_UNIT_ICON + enemy->Icon) : nullptr;
    // FlagRecord is the number of stars won. With 2, the stars at index 0 and 1 are lit and the
    // one at index 2 is off.
    for (int index = 0; index < std::ssize(stars); ++index) {
        stars[index]->SetSprite(index < stageInfo->FlagRecord ? "UI/icon/ico_star" : "UI/icon/ico_star_off");
    }

    // A chest can be claimed between the win and the claim: not at 0 flags, yes at 1 or more, and
    // no longer once StageReward is set.
    const bool rewardable = stageInfo->FlagRecord > 0 && !stageInfo->StageReward;
    chestButton->Setup(stageData->RewardIds.empty() ? nullptr : FirstReward(stageData->RewardIds[0]), rewardable,
                       rewardable);
    chestButton->SetClaimed(stageInfo->StageReward);

    // A single flag is enough to end play on the stage, so one won with 1 star cannot be repeated
    // for 3.
    const bool playable = stageInfo->FlagRecord == 0;
    highlight->SetActive(playable);
    stageButton->SetInteractable(playable);
    // The developer build shows every stage in the look of one still to be played.
    SetTone(*stageButton, playable || App::Dev() ? Tone::Confirm : Tone::Muted);
    stageButton->label->SetTerm({playable ? "LBL_AdventureStart" : "LBL_AdventureEnd"});
}

void StageWidget::Refresh() {
    const auto adventure = SessionMgr::Instance()->GetAdventureInfo(adventureSeq);
    const auto fresh = FindRow(adventure->StageInfo, &StageInfo::Seq, stageInfo->Seq);
    // If the adventure has no record with this Seq any more, the cell is set up again from the one
    // it holds.
    Setup(adventureSeq, fresh ? fresh : stageInfo);
}

// The stage goes along, because the cell may show another by the time of the answer.
void StageWidget::OnClickStage() {
    // The start request waits in the callback of the deck update, so it is not sent before that
    // step has called back.
    SessionMgr::Instance()->UpdateUserDeck({this, [this, stage = stageData] { SendAdventureStartReq(stage); }});
}

void StageWidget::SendAdventureStartReq(const Ref<StageData>& stage) {
    SessionMgr::Instance()->SendReq(this, AdventureStartReq{stage->Id}, [stage] {
        BattleSession& battle = SessionMgr::Instance()->battleSession;
        // Type and stage are stored before the scene changes, so they are in place when loading
        // begins.
        battle.SetBattleType(BattleType::Stage, false);
        battle.SetStageBattle(stage);
        SceneMgr::Instance()->ChangeScene("Loading");
    });
}

void StageWidget::OnClickReward() {
    // Main claims the chest of one stage and names it by its ID. The reward for exploring a whole
    // adventure is asked for with Sub and carries no stage.
    const AdventureRewardReq request{AdventureRewardReq::AdventureRewardType::Main, stageInfo->StageID, adventureSeq};
    SessionMgr::Instance()->SendReq(this, request,
                                    [](const AdventureRewardRes& res) { GuiMgr::ShowReward(res.RewardInfo); });
}

// A stage that the tables do not know is listed all the same, without its name and its chest.
void StageList::Load(const Ref<AdventureInfo>& adventure) {
    const DataMgr& data = *DataMgr::Instance();
    adventureInfo = adventure;
    stageInfoList = adventure->StageInfo;
    // The newest stage comes last in the record, so stages 1, 2, 3 are listed as 3, 2, 1.
    std::ranges::reverse(stageInfoList);
    // The title is the GroupName in a stage's table row, so it is taken from the first listed
    // stage that has one.
    const auto known =
        FindRowIf(stageInfoList, [&](const StageInfo& stage) { return data.GetStageData(stage.StageID) != nullptr; });
    titleTxt->SetText(Helpers::GetStr(data.GetStageData(known->StageID)->GroupName, Global::STR_UI));
}

void StageList::Setup(const Ref<AdventureInfo>& adventure) {
    Load(adventure);
    scroller->SetSource(this);
}

void StageList::OnRefresh() {
    // The list is registered for refreshes from its creation, before an adventure has been chosen.
    // Until then, or if the adventure is gone from the session, nothing changes.
    const auto fresh = adventureInfo ? SessionMgr::Instance()->GetAdventureInfo(adventureInfo->Seq) : nullptr;
    if (!fresh) return;
    Load(fresh);
    // Setup hands the scroller its source afresh, while a refresh only reloads the cells of the
    // list already on view.
    scroller->ReloadInPlace();
}

void StageList::Left() {
    GuiMgr::HideElement("StagePanel");
}

CellView& StageList::GetCellView(RecyclingList& list, int dataIndex) {
    auto& cell = list.GetCell<StageWidget>(stageCellViewTemplate);
    cell.Setup(adventureInfo->Seq, stageInfoList.ValueAt(dataIndex));
    return cell;
}

}  // namespace Vorn
