#pragma once

#include "protocol/state/collection.h"
#include "protocol/state/notices.h"
#include "protocol/state/player.h"
#include "protocol/state/progress.h"
#include "protocol/state/shops.h"
#include "protocol/union.h"

namespace Vorn {
inline namespace Protocols {

// The session block. The client returns the last one it accepted with each request.
struct Common {
    enum class ResponseCode {
        Invalid,
        Ok,
        InvalidReq,
        InvalidSig,
        InvalidTicket,
        InvalidData,
        InvalidSession,
        Retry,
        Fault
    };

    String Signature;
    int64_t Uid = 0;
    ResponseCode Code{};
    String DataHash;
    int Ticket = 0;
    List<String> Version;
    bool Retry = false;
    String Guid;
};

enum class ResultCode { Invalid, Success, Failure };

struct Result {
    Protocols::ResultCode ResultCode{};
    String ResultTitle;
    String ResultMsg;  // This and the title name terms under "Server/".
};

// What a request changed. Rows replace the client's of the same key or are added; nothing is ever removed.
struct Update {
    Ref<Protocols::UserInfo> UserInfo;
    List<Ref<Protocols::UnitInfo>> UnitInfo;
    List<Ref<Protocols::TreasureInfo>> TreasureInfo;
    List<Ref<Protocols::QuestInfo>> QuestInfo;
    List<Ref<Protocols::TowerInfo>> TowerInfo;
    Ref<Protocols::UserDeckInfo> UserDeckInfo;
    List<Ref<Protocols::AdventureInfo>> AdventureInfo;
    Ref<Protocols::ShopBuyInfo> ShopBuyInfo;
    List<Ref<Protocols::MissionInfo>> MissionInfo;
    List<Ref<Protocols::ChallengeInfo>> ChallengeInfo;
    List<Ref<Protocols::UserMailInfo>> UserMailInfo;
    List<Ref<Protocols::DisplayInfo>> DisplayInfo;
    Ref<Protocols::SeasonDescInfo> SeasonDescInfo;
    List<Ref<Protocols::GiftInfo>> GiftInfo;
    List<Ref<ShopTreasureInfo>> LegendaryTreasures;
    Ref<ChestInfo> CrownInfo;
    List<Ref<ShopTreasureInfo>> UnitPackTreasures;
    Ref<ChestInfo> RainbowInfo;
    List<Ref<Protocols::CashBuyInfo>> CashBuyInfo;
    List<Ref<Protocols::BoosterInfo>> BoosterInfo;
};

struct ChatMsg {
    static constexpr int MESSAGE_KEY = 102;

    String Name;
    String Chat;
};

struct BaseReq {
    Ref<Protocols::Common> Common;
    IRequest Request;
};

struct BaseRes {
    Ref<Protocols::Common> Common;
    IResponse Response;
    Ref<Protocols::Result> Result;
    Ref<Protocols::Update> Update;
    IMessage Message;  // When present, the envelope answers no request.
};

}  // namespace Protocols
}  // namespace Vorn
