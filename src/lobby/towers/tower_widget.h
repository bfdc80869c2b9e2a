#pragma once

#include "protocol/records.h"
#include "widgets/unit_cards.h"

namespace Vorn {

// A tower's name, picture and tier.
class TowerInfoWidget : public Component {
public:
    Handle<Label> nameTxt;
    Handle<Image> icon;
    Handle<UnitStar> tier;

    void Setup(const Ref<TowerInfo>& info);
    void SetContent(const Ref<TowerData>& tower);
};

// A tower's card. In the list it offers to use an owned tower, and to buy any other.
class TowerWidget : public Component {
public:
    Handle<TowerInfoWidget> look;
    // Only a card of the list has these.
    Handle<Button> towerUseButton;
    Handle<Button> towerBuyButton;

    // The owned tower `seq`; with 0, the family's first tier.
    void Setup(int groupId, int64_t seq, bool list);
    // Somebody else's tower.
    void Setup(int towerId);
    void Refresh();

    void OnClickUse();
    void OnClickBuy();
    // Chooses the tower by a request of its own rather than with the deck.
    void SendTowerChangeReq();

private:
    void SetContent();
    void SendTowerBuyReq(bool buyWithCash);
    void BuyWithCash() { SendTowerBuyReq(true); }
    void RecvTowerBuyRes();
    void RecvTowerChangeRes();

    int towerGroupId = 0;
    Ref<TowerData> towerData;
    Ref<TowerInfo> towerInfo;
    bool isInList = false;
};

}  // namespace Vorn
