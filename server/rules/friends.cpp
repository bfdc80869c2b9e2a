/*
 * Handles friends of the social network: who among them plays, invitations, and gifts asked of
 * them. A gift record moves from Waiting to Unchecked when its time is reached, and to Deleted
 * when it is taken, after which the same record is used for the next request. Invitations are kept
 * in the store until the invited account is bound, when ThankInviters rewards the senders by mail.
 * Lists of ids from the client are checked by RequireFriends before use.
 */
#include "server/rules/friends.h"

#include "server/rules/mail.h"
#include "server/rules/text.h"

namespace Vorn::Server {
namespace {

using Status = GiftInfo::GiftStatus;

// As many as the friends list shows. The social network's dialog may return more recipients than are invited.
constexpr size_t MAX_FRIENDS = 1000;

// A friend with a record can be asked again only once the last gift was taken, even when the list
// is full. A new friend needs an id and room for another record.
bool CanAsk(const Player& player, const String& friendId) {
    const GiftInfo* gift = Find(player.state.GiftInfo, &GiftInfo::Id, friendId);
    return gift ? gift->Status == Status::Deleted : !friendId.empty() && player.state.GiftInfo.size() < MAX_FRIENDS;
}

// An empty id, which the game drops, is passed over.
void RequireFriends(const List<String>& ids) {
    Require(ids.size() <= MAX_FRIENDS && std::ranges::all_of(ids, FitsPlatformId), "INVALID_FRIENDS");
}

// Adds an empty record for an unknown friend, which the caller must fill. CanAsk has to come
// first, as the limit on records is checked there.
GiftInfo& GiftOf(Player& player, const String& friendId) {
    if (GiftInfo* gift = Find(player.state.GiftInfo, &GiftInfo::Id, friendId)) return *gift;
    return *player.state.GiftInfo.emplace_back(GiftInfo{});
}

}  // namespace

void SettleGifts(Player& player) {
    for (const auto& gift : player.state.GiftInfo) {
        // LeftTime is stored as the moment of arrival on the player's clock, not as a duration,
        // and is zeroed once the gift is there.
        if (gift->Status == Status::Waiting && player.Reached(gift->LeftTime)) *gift = {gift->Id, 0, Status::Unchecked};
    }
}

void ThankInviters(Player& player) {
    for (int64_t uid : player.store.TakeInviters(player.info.FacebookId)) {
        // An inviter whose account cannot be read goes without, rather than keeping the friend out.
        std::optional<Account> account = uid == player.Uid() ? std::nullopt : player.store.LoadOther(uid);
        if (!account) continue;
        // The inviter gets a Player of their own for the length of this pass, so what is changed
        // here is lost unless it is saved below.
        Player inviter{std::move(*account), player.tables, player.store, player.chance, player.now};
        ++inviter.User().JoinCount;
        SendMail(inviter, "joined", {player.Constants().FacebookJoinGift});
        player.store.Save(inviter);
    }
}

FacebookListRes Answer(Player& player, const FacebookListReq& request) {
    RequireFriends(request.FacebookIds);
    FacebookListRes reply{EMPTY_LIST};
    for (const String& id : request.FacebookIds) {
        if (player.store.Owner(Identity::Facebook, id)) reply.Users.push_back(id);
    }
    return reply;
}

FacebookRewardRes Answer(Player& player, const FacebookRewardReq&) {
    Require(!player.info.FacebookId.empty(), "NOT_CONNECTED");
    // Sets the flag and tests its old value in one step. The check for a connection comes first,
    // so a refusal there does not use up the reward.
    Require(!std::exchange(player.User().FacebookReward, true), "ALREADY_CLAIMED");
    return {Grant(player, Resource::WithId(ResourceType::Treasure, player.Constants().FacebookRewardId))};
}

InviteRes Answer(Player& player, const InviteReq& request) {
    RequireFriends(request.InviteIds);
    int& total = player.User().InviteCount;
    const int before = total;
    for (const String& id : request.InviteIds) {
        // The limit covers all invitations ever counted. With 8 counted, a limit of 10 and five
        // new ids, two are counted and two gifts paid. The test precedes the insertion below, so
        // an id beyond the limit is not marked as invited.
        if (id.empty() || total >= player.Constants().FacebookInvMaxLimit) continue;
        // An id that was invited before, or is repeated in this request, earns nothing again.
        if (!player.ledger.invited.insert(id).second) continue;
        player.store.AddInvitation(player.Uid(), id);
        ++total;
    }
    return {Grant(player, Times(*player.Constants().FacebookInviteGift, total - before)), total - before};
}

PreGiftRequestRes Answer(Player& player, const PreGiftRequestReq& request) {
    RequireFriends(request.SendToIds);
    PreGiftRequestRes reply{EMPTY_LIST};
    for (const String& id : request.SendToIds) {
        if (CanAsk(player, id)) reply.AvailabeIds.push_back(id);
    }
    return reply;
}

GiftRequestRes Answer(Player& player, const GiftRequestReq& request) {
    RequireFriends(request.SendToIds);
    double arrival = player.now + player.Constants().FacebookFriendGiftCoolSecond;
    for (const String& id : request.SendToIds) {
        // An id repeated in the request is passed over the second time, because its record is then
        // Waiting.
        if (CanAsk(player, id)) GiftOf(player, id) = {id, arrival, Status::Waiting};
    }
    return {};
}

PreGiftAcceptRes Answer(Player& player, const PreGiftAcceptReq&) {
    PreGiftAcceptRes reply{EMPTY_LIST};
    for (const auto& gift : player.state.GiftInfo) {
        // The client gets the seconds that remain rather than the moment of arrival, and never a
        // negative number.
        reply.GiftInfo.push_back(GiftInfo{gift->Id, std::max(0.0, gift->LeftTime - player.now), gift->Status});
    }
    return reply;
}

GiftAcceptRes Answer(Player& player, const GiftAcceptReq& request) {
    // The client also sends the friends whose gifts are still on their way.
    RequireFriends(request.SenderFromIds);
    int taken = 0;
    for (const String& id : request.SenderFromIds) {
        GiftInfo* gift = Find(player.state.GiftInfo, &GiftInfo::Id, id);
        if (!gift || gift->Status != Status::Unchecked) continue;
        // Changed before the next id is looked at, so a repeated id is counted once.
        gift->Status = Status::Deleted;
        ++taken;
    }
    Require(taken > 0, "NOT_READY");
    return {Grant(player, Times(*player.Constants().FacebookFriendGift, taken))};
}

}  // namespace Vorn::Server
