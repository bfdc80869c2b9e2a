/*
 * Declares the messages of the shops: renewing and buying offers, money, cash, treasures, chests
 * and boosters. A cash purchase takes two exchanges, PreCashBuyReq with the store and the product,
 * then CashBuyReq with the receipt. Purchases that grant something directly answer with a
 * RewardInfo; the other replies are empty.
 */
#pragma once

#include "protocol/tables/shops.h"

namespace Vorn {
inline namespace Protocols {

struct ShopRenewRes {
    static constexpr int RESPONSE_KEY = 23;
};

struct ShopRenewReq {
    using Reply = ShopRenewRes;
    bool Force = false;
};

struct ShopBuyRes {
    static constexpr int RESPONSE_KEY = 24;
};

struct ShopBuyReq {
    using Reply = ShopBuyRes;
    int64_t Seq = 0;
    // False unless set, so JSON that leaves it out does not ask to pay with cash.
    bool WithCash = false;
};

struct MoneyBuyRes {
    static constexpr int RESPONSE_KEY = 39;
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct MoneyBuyReq {
    using Reply = MoneyBuyRes;
    int MoneyId = 0;
};

struct PreCashBuyRes {
    static constexpr int RESPONSE_KEY = 40;
    // As wide as the Seq of CashBuyReq, so it can be passed on without loss.
    int64_t Seq = 0;
};

struct PreCashBuyReq {
    using Reply = PreCashBuyRes;
    Protocols::StoreType StoreType{};
    // An int id, like MoneyId and TreasureId, where other requests use a 64-bit Seq.
    int CashId = 0;
};

struct CashBuyRes {
    static constexpr int RESPONSE_KEY = 41;
    Ref<Protocols::RewardInfo> RewardInfo;
    bool Refresh = false;
};

struct CashBuyReq {
    using Reply = CashBuyRes;
    int64_t Seq = 0;
    String Receipt;
    String Extra;
    String TransactionId;
    // Appears in the reply too, as a value of its own that nothing here ties to this one.
    bool Refresh = false;
};

struct TreasureBuyRes {
    static constexpr int RESPONSE_KEY = 42;
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct TreasureBuyReq {
    using Reply = TreasureBuyRes;
    int TreasureId = 0;
};

struct TreasurePackBuyRes {
    static constexpr int RESPONSE_KEY = 43;
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct TreasurePackBuyReq {
    using Reply = TreasurePackBuyRes;
    int64_t Seq = 0;
};

struct TreasureUnlockRes {
    static constexpr int RESPONSE_KEY = 44;
};

struct TreasureUnlockReq {
    using Reply = TreasureUnlockRes;
    int64_t Seq = 0;
    bool Cut = false;
    // A text of the same name is sent by KeyReq and MissionReplaceReq.
    String KeyPayload;
};

struct TreasureUpdateRes {
    static constexpr int RESPONSE_KEY = 45;
};

struct TreasureUpdateReq {
    using Reply = TreasureUpdateRes;
    int64_t Seq = 0;
};

struct TreasureOpenRes {
    static constexpr int RESPONSE_KEY = 46;
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct TreasureOpenReq {
    using Reply = TreasureOpenRes;
    enum class TreasureOpenType { Invalid, Normal, Instant };

    int64_t Seq = 0;
    // Group, Type and ResourceType all start at zero, which is Invalid for the last two, so a
    // caller has to choose them.
    TreasureGroup Group{};
    TreasureOpenType Type{};
    Protocols::ResourceType ResourceType{};
    bool WithCash = false;
};

struct TreasureSlotAddRes {
    static constexpr int RESPONSE_KEY = 47;
};

struct TreasureSlotAddReq {
    using Reply = TreasureSlotAddRes;
    // Two separate flags: the type itself does not stop both from being set.
    bool WithCash = false;
    bool WithTempTreasure = false;
};

struct ChestOpenRes {
    static constexpr int RESPONSE_KEY = 48;
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct ChestOpenReq {
    using Reply = ChestOpenRes;
    // A chest is addressed by its group alone, without a Seq.
    TreasureGroup Group{};
};

struct BoosterBuyRes {
    static constexpr int RESPONSE_KEY = 49;
};

struct BoosterBuyReq {
    using Reply = BoosterBuyRes;
    int Id = 0;
};

}  // namespace Protocols
}  // namespace Vorn
