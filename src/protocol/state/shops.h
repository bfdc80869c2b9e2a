#pragma once

#include "protocol/resource.h"

namespace Vorn {
inline namespace Protocols {

// A chest slot and what lies in it.
struct TreasureInfo {
    enum class TreasureStatus { Invalid, Empty, Locked, Unlocking, Unlocked };

    int64_t Seq = 0;
    int64_t Uid = 0;
    int TreasureId = 0;
    double UnLockLeft = 0;
    TreasureStatus Status{};
    int OpenCount = 0;
    DateTime UpdateDt;
};

// The crown chest or the rainbow chest.
struct ChestInfo {
    enum class ChestStatus { Invalid, Processing, Completed, Waiting };

    int64_t Seq = 0;
    int64_t Uid = 0;
    int TreasureId = 0;
    double UnLockLeft = 0;
    ChestStatus Status{};
    int TakenAmount = 0;
    int OpenRecord = 0;
};

// A chest on offer for a limited time.
struct ShopTreasureInfo {
    int64_t Seq = 0;
    int TreasureId = 0;
    double LeftTime = 0;
    int LeftCount = 0;
    int LimitCount = 0;
};

struct GoodsInfo {
    int64_t Seq = 0;
    Ref<Resource> Goods;
    Ref<Resource> Price;
    bool IsBuyable = false;
};

// The unit shop.
struct ShopBuyInfo {
    List<Ref<Protocols::GoodsInfo>> GoodsInfo = EMPTY_LIST;
    double LeftTime = 0;
};

struct CashBuyInfo {
    int CashId = 0;
    bool IsBuyable = false;  // The product's bonus is still open.
};

struct BoosterInfo {
    enum class BoosterStatus { Invalid, Buyable, Bought, Unbuyable };

    int Id = 0;
    BoosterStatus Status{};
    double LeftTime = 0;
};

}  // namespace Protocols
}  // namespace Vorn
