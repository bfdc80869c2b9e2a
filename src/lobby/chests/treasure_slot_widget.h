#pragma once

#include "frame/kit/layout.h"
#include "protocol/records.h"

namespace Vorn {

// One chest slot, in the look of its state. A tap does the one thing that fits.
class TreasureSlotWidget : public Component {
public:
    using TreasureStatus = TreasureInfo::TreasureStatus;

    static constexpr Vec2 SIZE{164, 196};
    static Piece<TreasureSlotWidget> Build(Layout parent, std::string name);

    // Without a record it is a slot that the player does not own.
    void SetInfo(const Ref<TreasureInfo>& info, int idx);
    // Looks empty whatever it holds, while the chest's token is flying here.
    void SetEmpty(bool empty);
    bool IsEmpty() const { return !treasureInfo; }
    // Only the picture of a chest.
    void SetData(int treasureId);
    bool IsBuyable() const;
    // The look of the next slot to buy. Forced, it is only a picture, without the price.
    void SetBuyable(bool force);
    void Reset();
    void Refresh();

    Button& SlotButton() const { return *button; }
    void OnClicked();
    void SendTreasureOpenReq(bool withCash);
    void OpenWithCash() { SendTreasureOpenReq(true); }
    void SendTreasureUnlockReq();
    void SendTreasureSlotAddReq();

private:
    void OnFrame(float) override;
    void ShowChest(const Ref<TreasureData>& row);
    void ShowUnowned();
    void SetStatus(TreasureStatus value);
    void LoadIcon(const Ref<TreasureData>& row);

    Handle<Object> LockedState;
    Handle<Label> buyTxt;
    Handle<Label> buyPriceTmt;
    Handle<Image> lockIcon;
    Handle<Object> UnlockedState;
    Handle<Object> timePanel;
    Handle<Label> timeTxt;
    Handle<Label> durationTxt;  // How long a locked chest takes.
    Handle<Image> treasureIcon;
    Handle<Object> readyGlow;
    Handle<Label> openTxt;
    Handle<Label> openPriceTmt;
    Handle<Label> subNameTxt;
    Handle<Button> button;
    Handle<Image> image;

    Ref<TreasureInfo> treasureInfo;
    TreasureStatus status{};
    int index = 0;
    bool buyable = false;
    bool beEmpty = false;
};

}  // namespace Vorn
