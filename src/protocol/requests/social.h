/*
 * Declares the messages for keys, mail, Facebook friends, invitations, gifts and reviews.
 * Requesting and accepting gifts each have a preliminary exchange, whose reply lists ids or gifts,
 * before the one that acts. Friends are passed as lists of text ids, so one request can cover
 * several.
 */
#pragma once

#include "protocol/state/notices.h"

namespace Vorn {
inline namespace Protocols {

struct KeyRes {
    static constexpr int RESPONSE_KEY = 26;
    Ref<Protocols::RewardInfo> RewardInfo;
    // Stays 0 unless the reply sets it.
    int KeyChanceId = 0;
};

struct KeyReq {
    using Reply = KeyRes;
    String KeyPayload;
    bool Bonus = false;
};

struct MailCsRes {
    static constexpr int RESPONSE_KEY = 29;
};

struct MailCsReq {
    using Reply = MailCsRes;
    String Content;
};

struct MailCheckRes {
    static constexpr int RESPONSE_KEY = 30;
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct MailCheckReq {
    using Reply = MailCheckRes;
    int64_t Seq = 0;
};

struct FacebookListRes {
    static constexpr int RESPONSE_KEY = 31;
    List<String> Users;
};

struct FacebookListReq {
    using Reply = FacebookListRes;
    List<String> FacebookIds;
};

struct FacebookRewardRes {
    static constexpr int RESPONSE_KEY = 32;
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct FacebookRewardReq {
    using Reply = FacebookRewardRes;
};

struct InviteRes {
    static constexpr int RESPONSE_KEY = 33;
    Ref<Protocols::RewardInfo> RewardInfo;
    int NewCount = 0;
};

struct InviteReq {
    using Reply = InviteRes;
    List<String> InviteIds;
};

struct PreGiftRequestRes {
    static constexpr int RESPONSE_KEY = 34;
    // The JSON form uses this spelling as the member's name, so changing it changes that form; the
    // wire form goes by position and would not notice.
    List<String> AvailabeIds;
};

struct PreGiftRequestReq {
    using Reply = PreGiftRequestRes;
    List<String> SendToIds;
};

struct GiftRequestRes {
    static constexpr int RESPONSE_KEY = 35;
};

struct GiftRequestReq {
    using Reply = GiftRequestRes;
    // Has the same shape as the preliminary request, but is a distinct type and so gets a
    // different reply.
    List<String> SendToIds;
};

struct PreGiftAcceptRes {
    static constexpr int RESPONSE_KEY = 36;
    List<Ref<Protocols::GiftInfo>> GiftInfo;
};

struct PreGiftAcceptReq {
    using Reply = PreGiftAcceptRes;
    List<String> FriendIds;
};

struct GiftAcceptRes {
    static constexpr int RESPONSE_KEY = 37;
    // One RewardInfo answers the whole list of senders.
    Ref<Protocols::RewardInfo> RewardInfo;
};

struct GiftAcceptReq {
    using Reply = GiftAcceptRes;
    List<String> SenderFromIds;
};

// Both sides are empty: the exchange itself is the message.
struct ReviewRes {
    static constexpr int RESPONSE_KEY = 38;
};

struct ReviewReq {
    using Reply = ReviewRes;
};

}  // namespace Protocols
}  // namespace Vorn
