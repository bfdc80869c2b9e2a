#pragma once

#include "frame/kit/layout.h"
#include "protocol/records.h"
#include "widgets/reward_widgets.h"

namespace Vorn {

// A chest of the tables as a card. A tap offers it for sale.
class TreasureWidget : public Component {
public:
    static constexpr Vec2 SIZE{220, 290};

    static Piece<TreasureWidget> Build(Layout parent, std::string name = "TreasureWidget");

    // Grey unless it is `rewardable`. An absent row changes nothing.
    void Setup(const Ref<TreasureData>& data, bool rewardable);
    void OnClick();

private:
    static constexpr int BONUS_SLOTS = 3;

    void ShowBonuses(const List<Ref<Resource>>& bonuses);

    Handle<Image> cardImage;
    Handle<Label> treasureName;
    Handle<Label> treasureSubName;
    Handle<Image> treasureIcon;
    Handle<Label> treasurePriceTmt;
    Handle<Object> treasureBonus;
    Handle<Label> treasureBonusTmt;
    std::array<Handle<RewardWidget>, BONUS_SLOTS> bonusResourceWidgets;
    Ref<TreasureData> treasureData;
};

// The colour that a chest of that kind is shown on.
Color ChestColor(TreasureType type);
// The cards that a chest promises by their stars, with those of five on a line of their own.
std::string ChestStarsText(const Ref<TreasureData>& chest);

}  // namespace Vorn
