#pragma once

#include <string>

#include "engine/base/math.h"
#include "protocol/records.h"

namespace Vorn {

// What one row of the shop shows.
struct ShopContent {
    virtual ~ShopContent() = default;
};

struct ShopContentHeader : ShopContent {
    Color shopColor;
    std::string shopName;
    std::string shopDesc;
};

struct ShopContentTimeHeader : ShopContentHeader {
    double shopLeftTime = 0;
    bool renew = false;
    Ref<ShopTreasureInfo> shopInfo;  // The offer whose time is shown, if it is an offer's header.
};

struct ShopContentTreasure : ShopContent {
    List<Ref<TreasureData>> treasureList;
};

struct ShopContentBooster : ShopContent {
    List<Ref<BoosterInfo>> boosterList;
};

struct ShopContentChest : ShopContent {
    Ref<TreasureData> treasureData;
    int avails = 0;
    int max = 0;
};

struct ShopContentBuy : ShopContent {
    int index = 0;  // Among the rows of goods.
    List<Ref<GoodsInfo>> buyList;
};

struct ShopContentSell : ShopContent {
    List<Ref<GoodsInfo>> sellList;
};

struct ShopContentFooter : ShopContent {};

}  // namespace Vorn
