#pragma once

#include "battle/hud/battle_hud.h"
#include "widgets/reward_widgets.h"

namespace Vorn {

// What the match has paid. Crowns have their own show, and rainbow pieces a counter.
class BattleRewardWidget : public Component {
public:
    Handle<Object> row;
    Handle<Label> warningTxt;
    Handle<Label> rainbowCountTmt;  // Its parent is shown only with an amount.

    void Setup(const Ref<RewardInfo>& reward);
    // The rewards that get a slot, in the order they stand in.
    static std::vector<Ref<Resource>> SlotsOf(const RewardInfo& reward);
};

// Both sides' names, crowns and spirit.
class BattleScoreWidget : public Component {
public:
    struct Side {
        Handle<Label> nameTxt, clanTxt, scoreTmt, potionTmt;
    };

    Side player, opponent;

    void Setup(const Battle& battle, const BattleHud& hud);
};

// Lights a crown a second for those that the player has won.
class BattleStarWidget : public Component {
public:
    std::vector<Handle<Object>> stars;
    std::vector<std::string> starSounds;

    void Initialize(int score);

private:
    void Light(size_t index);
};

// What each unit of the deck has earned in a competition.
class BattleUnitRewardWidget : public Component {
public:
    std::vector<Handle<RewardWidget>> rewardWidgets;

    void Setup(const Ref<RewardInfo>& reward);
};

}  // namespace Vorn
