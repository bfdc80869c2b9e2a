#pragma once

#include "widgets/unit_cards.h"

namespace Vorn {

// The dialog that a tap on an owned unit's card opens, found on the screen "UnitDialog". The lobby provides it.
class IUnitDialog {
public:
    static constexpr const char* SCREEN = "UnitDialog";
    virtual void Setup(const Ref<UnitInfo>& info) = 0;

protected:
    ~IUnitDialog() = default;
};

// What the lobby's list and deck put on their cards to drag units from: a long press takes the unit in hand.
class IUnitInfoSlot {
public:
    virtual void TakeInHand(const Ref<UnitInfo>& info, Vec3 position) = 0;

protected:
    ~IUnitInfoSlot() = default;
};

// The card of a unit that the player owns, or may come to: a data card above the gauge of its copies.
class UnitInfoWidget : public Component {
public:
    static constexpr float GAUGE_HEIGHT = 36;
    // The size that it is built in. It stretches to any size near it.
    static constexpr Vec2 SIZE{UNIT_CARD_SIZE.x, UNIT_CARD_SIZE.y + GAUGE_HEIGHT};
    static Piece<UnitInfoWidget> Build(Layout parent, std::string name = "UnitInfoWidget");

    Event<> OnClickEvent;    // On every tap, before the dialog opens.
    bool ShowDialog = true;  // A tap opens the unit dialog. SetInfo and SetData switch it on.

    // Shows an owned unit. Without one of that Seq a card in the deck is empty, and any other hides itself.
    void SetInfo(int64_t seq, bool inDeck = false, int deckIdx = 0);
    // Shows a table row that the player need not own, without level or copies.
    void SetData(int unitId);
    void SetDefault();
    void Refresh();

    void SetNewEffect(bool isNew, bool showLabel);
    void SetSoldoutEffect(bool isSoldout, bool showLabel);
    void ClearNew();

    const Ref<Protocols::UnitInfo>& UnitInfo() const { return unitInfo; }
    Vorn::UnitDataWidget& UnitDataWidget() const { return *unitDataWidget; }
    int DeckSlotIdx() const { return deckSlotIdx; }
    bool IsMaxLevel() const;
    bool IsUpgradable() const;
    // What degrading pays for all the copies held.
    Ref<Resource> GetDegradePrice() const;

    // The unit dialog's buttons, which the card enables and prices from then on.
    void SetUprade(Button& button, Label& priceTmt);
    void SetDegrade(Button& button, Label& priceTmt);

    // Only a pinned card can be dragged into the deck.
    bool IsPinned() const { return isPinned; }
    void Pin() { isPinned = true; }
    void Unpin() { isPinned = false; }

    void OnClick();
    void OnLongClick();

    void Magnifiy() { ScaleTo(1.1f); }
    void Normalize() { ScaleTo(1); }
    void PunchEffect();
    void Swing();
    void Stable();
    // A copy of the card floats up and fades, as when it has been bought.
    void GhostEffect();

private:
    const Ref<UnitData>& Row() const { return unitDataWidget->UnitData(); }
    void ShowCopies();
    void ShowButtons();
    void ScaleTo(float scale);

    Handle<Vorn::UnitDataWidget> unitDataWidget;
    Handle<ValueBar> unitGauge;
    Handle<Label> unitAmount;
    Handle<Object> upgradeMark;
    Handle<Object> unitNew;
    Handle<Object> unitNewLbl;
    Handle<Object> unitNewBurst;
    Handle<Object> unitSoldout;
    Handle<Object> unitSoldoutLbl;
    Handle<Button> unitUpgradeButton;
    Handle<Button> unitDegradeButton;
    Handle<Label> unitUpgradePrice;
    Handle<Label> unitDegradePrice;
    Tween swingSeq;
    Tween scaling;

    int64_t unitSeq = 0;
    Ref<Protocols::UnitInfo> unitInfo;
    bool isInDeck = false;
    int deckSlotIdx = 0;
    bool isPinned = false;
};

}  // namespace Vorn
