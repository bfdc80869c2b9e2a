#pragma once

#include "engine/device/services/advert_network.h"
#include "frame/kit/layout.h"
#include "protocol/records.h"
#include "session/lobby_topics.h"
#include "session/net/request.h"

namespace Vorn {

// What a chest holds, and what can be done with it: bought from the shop, or unlocked, hurried and opened in its slot.
class ChestDialog : public Component, public IRefreshable {
public:
    static constexpr const char* SCREEN = "ChestDialog";

    Handle<Image> chestIcon;
    Handle<Label> chestNameTxt;
    Handle<Label> chestGold;
    Handle<Label> chestUnit;
    Handle<Object> chestContent;
    Handle<Label> chestUnitContent;
    Handle<Object> chestBonus;
    Handle<Label> chestBonusTmt;
    Handle<Button> purchaseButton;
    Handle<Button> startUnlockButton;
    Handle<Button> openButton;
    Handle<Button> openNowButton;
    Handle<Button> cutNowButton;
    Handle<Button> cutAdsButton;

    static bool HasContent(const Ref<TreasureData>& data);
    // Opens a slot's chest, with the chest window waiting for the reply.
    static void Open(Component& sender, const TreasureOpenReq& request);

    void Setup(const Ref<TreasureData>& data);
    void Setup(const Ref<TreasureInfo>& info);
    void OnRefresh() override;

    void OnClickPurchase();
    void OnClickOpen();
    void OnClickAds();
    void OpenWithCash() { SendTreasureOpenReq(true); }

private:
    void OnCreated() override;
    void OnFrame(float) override { ShowOpenPrice(); }
    // The session's record of now, which a merge may have replaced since the dialog opened.
    Ref<TreasureInfo> Slot() const;
    // Whether opening now skips a wait, and so costs gems.
    bool IsInstant() const;
    int SecondsLeft() const;
    void SetContent();
    void ShowButtons();
    void ShowOpenPrice();
    void ShowCallback(ShowResult result);
    void SendTreasureBuyReq();
    void SendTreasureOpenReq(bool withCash);
    void SendTreasureUnlockReq(bool cut);
    void RecvTreasureBuyRes(const TreasureBuyRes& res);
    void RecvTreasureUnlockRes();

    Ref<TreasureData> treasureData;
    int64_t treasureSeq = 0;  // 0 for a chest of the shop.
};

void BuildChestDialog(Layout ui);

}  // namespace Vorn
