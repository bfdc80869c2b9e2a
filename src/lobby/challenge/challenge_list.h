#pragma once

#include "frame/kit/layout.h"
#include "protocol/state/progress.h"

namespace Vorn {

// The price of not waiting for a stage that is resting.
int KeysToStart(const StageInfo& stage);

// One stage of the challenge. It is locked without a stage record, and the server sends none so far.
class ChallengeWidget : public CellView {
public:
    static constexpr float HEIGHT = 92;

    Handle<Label> stageName;
    Handle<Button> challengeButton;
    Handle<Label> challengeTxt;
    Handle<Label> cooltimeTxt;
    Handle<Label> priceTmt;
    std::vector<Handle<Image>> flagImgs;

    void Setup(Ref<StageData> data, Ref<StageInfo> info);
    void OnClickChallenge();

private:
    void OnFrame(float) override { ShowCoolTime(); }
    void ShowCoolTime();
    bool IsCompleted() const;
    void StartChallenge();
    void SendChallengeStartReq();

    Ref<StageData> stageData;
    Ref<StageInfo> stageInfo;
    bool withCash = false;
};

class ChallengeList : public Component, public IListSource {
public:
    Handle<RecyclingList> scroller;
    Template challengeCellViewTemplate;

    int GetNumberOfCells() override { return static_cast<int>(stageDataList.size()); }
    float GetCellViewSize(int) override { return ChallengeWidget::HEIGHT; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnFirstFrame() override;

    List<Ref<StageData>> stageDataList;
};

}  // namespace Vorn
