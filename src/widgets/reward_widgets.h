#pragma once

#include "widgets/unit_goods.h"

namespace Vorn {

// The picture of a resource, crowns and rainbows included; a gift box for one that has none of its own.
Sprite RewardIcon(const Ref<Resource>& res);

// One slot of a list of rewards: its icon, or a unit's card, above the amount or a chest's name.
class RewardWidget : public Component {
public:
    static constexpr Vec2 SIZE{132, 150};
    static constexpr const char* GIFT_ICON = "UI/icon/ico_gift";
    // `defaultIcon` is what the slot shows for a resource without a picture of its own; empty shows none.
    static Piece<RewardWidget> Build(Layout parent, std::string name = "RewardWidget",
                                     std::string_view defaultIcon = GIFT_ICON);

    void Setup(const Ref<Resource>& res);

private:
    static std::string AmountText(const Ref<Resource>& res);
    void ShowUnit(const Ref<Resource>& res);
    UnitBuyWidget* MakeUnitCard();
    void ShowTreasure(const Ref<Resource>& res);

    Handle<Image> icon;
    Handle<Object> warning;  // A chest is waiting for a slot already.
    Handle<Label> nameTxt;
    Handle<Label> nameTmt;
    Handle<UnitBuyWidget> unitWidget;  // Absent until the slot first shows a unit.
    Sprite defaultIcon;
};

// A button that claims a reward, in its three looks. Whether it can be pressed is its user's business.
class RewardButton : public Component {
public:
    static Piece<RewardButton> Build(Layout parent, std::string name = "RewardButton");

    Handle<Button> button;

    void Activate() { Show(Tone::Confirm, "LBL_Reward"); }
    void Deactivate() { Show(Tone::Muted, "LBL_Reward"); }
    void Disable() { Show(Tone::Muted, "LBL_Complete"); }
    void SetData(const Ref<Resource>& res);

private:
    void Show(Tone tone, const char* term);

    Handle<Label> rewardTxt;
    Handle<Label> rewardTmt;
};

// An icon and an amount on a card.
class ResourceWidget : public Component {
public:
    static Piece<ResourceWidget> Build(Layout parent, std::string name = "ResourceWidget", float fontSize = 30);

    // A resource without a picture of its own shows none.
    void Setup(const Ref<Resource>& res);
    void Setup(ResourceType type, int amount);  // Only the amount.
    void SetBackground(int idx) { bgImage->color = GradeColor(idx); }

private:
    Handle<Image> bgImage;
    Handle<Image> icon;
    Handle<Label> amountTmt;
    Sprite defaultIcon;  // Shown without a resource.
};

struct ResourcePanel : Component {};

struct ResourcePopup : Component {
    Handle<Button> okButton;
    Handle<Label> okTxt;
    Handle<Label> ResourceTmt;
};

}  // namespace Vorn
