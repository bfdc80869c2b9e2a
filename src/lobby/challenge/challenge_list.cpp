/*
 * Fills the list of challenge stages and starts the one the player picks. ChallengeList collects
 * the stages once, on its first frame, and then binds cells to them by index as the scroller asks.
 * A press on a cell may first bring up the key popup, then updates the deck and sends the start
 * request. The reply fills the battle session before the scene changes.
 */
#include "lobby/challenge/challenge_list.h"

#include "frame/global.h"
#include "frame/helpers.h"
#include "frame/scene_mgr.h"
#include "lobby/adventure/mode_pieces.h"
#include "lobby/hub/lobby.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"

namespace Vorn {

int KeysToStart(const StageInfo& stage) {
    // The fraction of the cool time is dropped before pricing: 90.7 is priced as 90.
    return SessionMgr::ChallengeTimeToKey(TruncateToInt(stage.StageCoolTime));
}

void ChallengeWidget::Setup(Ref<StageData> data, Ref<StageInfo> info) {
    stageData = std::move(data);
    stageInfo = std::move(info);
    stageName->SetText(stageData->Name);
    for (int index = 0; index < std::ssize(flagImgs); ++index) {
        // FlagRecord is a count, so a record of 2 lights the stars at index 0 and 1.
        flagImgs[index]->SetSprite(index < stageInfo->FlagRecord ? "UI/icon/ico_star" : "UI/icon/ico_star_off");
    }
    challengeButton->SetInteractable(stageInfo && !IsCompleted());
    challengeTxt->SetText(Helpers::GetStr(IsCompleted() ? "LBL_Complete" : "LBL_Challenge"));
    ShowCoolTime();
}

bool ChallengeWidget::IsCompleted() const {
    return stageInfo && stageInfo->FlagRecord == DataMgr::Instance()->Constants()->FlagPerStage;
}

void ChallengeWidget::ShowCoolTime() {
    // A completed stage shows neither countdown nor price, even if some cool time is left. This
    // runs on every frame, so both texts follow the time.
    const bool cooling = stageInfo->StageCoolTime > 0 && !IsCompleted();
    ShowOrHide(*cooltimeTxt, cooling ? Helpers::GetTimeString(stageInfo->StageCoolTime) : "");
    ShowOrHide(*priceTmt, cooling ? Helpers::PriceToBuy(ResourceType::Key, KeysToStart(*stageInfo)) : "");
}

void ChallengeWidget::OnClickChallenge() {
    // The choice is kept in a member because the request goes out only after the popup and the
    // deck update. It is true only for a resting stage whose keys the player lacks; with enough
    // keys the start goes ahead without a popup. Each press sets it anew.
    withCash = stageInfo->StageCoolTime > 0 && !SessionMgr::Instance()->HasKey(KeysToStart(*stageInfo));
    if (!withCash) return StartChallenge();
    Lobby::ShowKeyPopup(Resource::WithAmount(ResourceType::Key, KeysToStart(*stageInfo)),
                        {this, &ChallengeWidget::StartChallenge});
}

void ChallengeWidget::StartChallenge() {
    SessionMgr::Instance()->UpdateUserDeck({this, &ChallengeWidget::SendChallengeStartReq});
}

void ChallengeWidget::SendChallengeStartReq() {
    SessionMgr& session = *SessionMgr::Instance();
    // The challenge is looked up at the time of sending, since it may have gone while the deck was
    // being updated.
    const auto challenge = session.GetChallengeInfo();
    if (!challenge) return;
    // The stage is captured by value: the cell is recycled, and stageData may belong to another
    // row when the reply comes.
    session.SendReq(this, ChallengeStartReq{challenge->Seq, withCash}, [&session, stage = stageData] {
        session.battleSession.SetBattleType(BattleType::Challenge, false);
        session.battleSession.SetStageBattle(stage);
        SceneMgr::Instance()->ChangeScene("Loading");
    });
}

void ChallengeList::OnFirstFrame() {
    const DataMgr& data = *DataMgr::Instance();
    const auto challenge = SessionMgr::Instance()->GetChallengeInfo();
    const auto row = challenge ? data.GetChallengeData(challenge->ChallengeId) : nullptr;
    for (const auto& entry : row->Stages) {
        const auto stage = data.GetStageData(entry->StageId);
        if (stage->Type == StageData::StageType::Challenge) stageDataList.push_back(stage);
    }
    // The scroller gets its source last, because the number of cells comes from the list filled
    // above.
    scroller->SetSource(this);
}

CellView& ChallengeList::GetCellView(RecyclingList& list, int dataIndex) {
    auto& cell = list.GetCell<ChallengeWidget>(challengeCellViewTemplate);
    cell.Setup(stageDataList.ValueAt(dataIndex), SessionMgr::Instance()->GetChallengeStageInfo(dataIndex));
    return cell;
}

}  // namespace Vorn
