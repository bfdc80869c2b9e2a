#pragma once

#include "lobby/chests/treasure_slot_panel.h"
#include "lobby/chests/treasure_widget.h"

namespace Vorn {

// Sells the next chest slot.
class SlotDialog : public Component, public IRefreshable {
public:
    Handle<Screen> element;
    Handle<TreasureSlotWidget> treasureSlotWidget;
    Handle<Button> purchaseButton;

    virtual void Setup();
    void OnRefresh() override { Setup(); }
    void OnClickPurchase();
    void AddSlotWithCash() { SendTreasureSlotAddReq(true); }

protected:
    void OnCreated() override;
    void Hook();

    bool withTempTreasure = false;

private:
    void SendTreasureSlotAddReq(bool withCash);

    Ref<Resource> buyPrice;
};

// Offers the next slot for a won chest that found none free. It is one of the server's display windows.
class SlotChestDialog : public SlotDialog {
public:
    Handle<TreasureSlotWidget> temporarySlotWidget;

    void Setup() override;

private:
    void OnCreated() override;
};

// The chests that are sold in the player's league, on as many cards as it has.
class TreasureShopPanel : public Component {
public:
    std::vector<Handle<TreasureWidget>> treasureWidgets;

    void Setup();
};

// A card for each of those chests.
class TreasureList : public Component {
    void OnFirstFrame() override;
};

class TreasureSlotWindow : public Component {
public:
    Handle<TreasureShopPanel> treasureShopPanel;
    Handle<TreasureSlotPanel> treasureSlotPanel;

    void Refresh() { treasureSlotPanel->Setup(); }

private:
    void OnEnabled() override;
};

// The button that opens that window. Its badge counts the chests that are ready, or else those that wait.
class TreasurePanel : public Component, public IRefreshable {
public:
    Handle<Button> treasureButton;
    Handle<BadgeWidget> badge;
    Handle<Object> effect;
    Handle<Object> skel;  // Shown while the chest booster runs.

    void Setup();
    void OnRefresh() override { Setup(); }
    void Cut() { ChangeCut(1); }
    void Add() { ChangeCut(-1); }
    void Guide();
    Object& TreauserIcon() const { return treasureButton->GetObject(); }

private:
    void OnCreated() override;
    void OnClick();
    void ChangeCut(int change);

    int lockedCut = 0;
    Handle<ArrowGuide> guide;
};

}  // namespace Vorn
