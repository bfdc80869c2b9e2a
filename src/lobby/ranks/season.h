#pragma once

#include "protocol/tables/progress.h"
#include "session/lobby_topics.h"
#include "widgets/reward_widgets.h"

namespace Vorn {

// A medal for the first three places, and a numbered shield for the others.
struct RankMark {
    Handle<Image> rankingIcon;
    Handle<Label> rankingTmt;

    void Show(int rank, std::string_view prefix = "") const;
};

class RankSeasonPanel : public Component, public IRefreshable {
public:
    Handle<Object> seasonLeftLbl;
    Handle<Label> seasonLeftTxt;
    Handle<Object> prevSeasonLbl;

    void Setup();
    // Which season the rewards button shows; the labels follow at the next `Setup`.
    void SetGlobal(bool global) { currentSeason = global; }
    void OnRefresh() override { Setup(); }
    // Shows the rewards of the ranking in view.
    void OnClick();

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Season, this); }
    void OnFrame(float) override;

    bool currentSeason = true;
};

// The rewards of one band of ranks.
struct SeasonRewardCellView : Component {
    RankMark place;
    std::vector<Handle<ResourceWidget>> resourceWidgets;

    void Setup(const Ref<SeasonRewardData>& row);
};

struct SeasonRewardDialog : Component {
    std::vector<Handle<SeasonRewardCellView>> seasonRewardCellViews;

    void Setup(bool global, int group);
};

}  // namespace Vorn
