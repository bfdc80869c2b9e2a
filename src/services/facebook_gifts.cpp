// The flows of FacebookMgr that involve the game server: invitations, gift requests and gifts.

#include <fmt/ranges.h>

#include "frame/helpers.h"
#include "services/facebook_mgr.h"
#include "services/services.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

// Keeps the list's order and shares its entries. With 60 checked friends and a limit of 50, the
// first 50 are taken and the other ten stay checked in the source list.
FriendInfos Picked(const FriendInfos& friends, size_t limit = SIZE_MAX) {
    FriendInfos picked;
    for (const auto& each : friends) {
        if (each->check && picked.size() < limit) picked.push_back(each);
    }
    return picked;
}

std::vector<std::string> IdsOf(const FriendInfos& friends) {
    std::vector<std::string> ids;
    for (const auto& each : friends) ids.push_back(each->id);
    return ids;
}

List<String> ForServer(const std::vector<std::string>& ids) {
    return std::vector<String>(ids.begin(), ids.end());
}

// With nobody picked, the dialog lets the player choose among those whom the filter passes.
void ShowAppRequest(std::string_view term, const FriendInfos& picked, const char* filter,
                    SocialNetwork::OnResult onResult) {
    AppRequest request{Helpers::GetStr(term), IdsOf(picked)};
    if (picked.empty()) request.filters = {filter};
    SocialNetwork::Get().ShowAppRequest(request, std::move(onResult));
}

// The recipients come from the network's answer and not from the picked list, because the player
// may have chosen them in the dialog. Empty ids are dropped.
List<String> RecipientsOf(const SocialResult& result) {
    std::vector<std::string> ids = result.recipients;
    std::erase(ids, "");
    Log::Info("Recipients : {}", fmt::join(ids, ", "));
    return ForServer(ids);
}

void RefreshLobby(LobbyTopic topic) {
    if (LobbyTopics::IsLobbyActive()) LobbyTopics::Fire(topic);
}

}  // namespace

std::vector<std::string> FacebookMgr::GetFriendIds() const {
    return IdsOf(friendList);
}

int FacebookMgr::GetGiftCount() const {
    return SessionMgr::Instance()->GetGiftCount();
}

// Runs the step at once if the friends are known. Otherwise it queues the step, and only the first
// in the queue starts a fetch, so asking for requests and gifts in a row costs one query.
void FacebookMgr::WithFriendList(void (FacebookMgr::*next)()) {
    if (fetchFriends) return (this->*next)();
    // Must be read before Add, which would make it true for the first caller as well.
    const bool asked = afterFriendList.HasListeners();
    afterFriendList.Add(this, next);
    if (!asked) FetchFriendList();
}

void FacebookMgr::Invite() {
    // The picked entries are kept because the checks may change while the dialog is open, and
    // OnInviteResult removes exactly these.
    inviteRequestList = Picked(inviteList, MAX_REQUST);
    ShowAppRequest("LBL_FacebookInvite", inviteRequestList, "app_non_users", {this, &FacebookMgr::OnInviteResult});
}

void FacebookMgr::OnInviteResult(const SocialResult& result) {
    // After an error or a cancellation the invite list stays whole, and the event alone ends the
    // flow.
    if (!FacebookExt::IsSuccess(result)) return OnInviteCallback.Fire();
    for (const auto& invited : inviteRequestList) std::erase(inviteList, invited);
    RefreshLobby(LobbyTopic::Friend);

    const List<String> ids = RecipientsOf(result);
    // With no recipients there is nothing to tell the server, so the flow ends here.
    ids.empty() ? OnInviteCallback.Fire() : SendInviteReq(ids);
}

void FacebookMgr::SendInviteReq(const List<String>& ids) {
    SessionMgr::Instance()->SendReq(this, InviteReq{ids}, &FacebookMgr::RecvInviteRes);
}

void FacebookMgr::RecvInviteRes(const Reply<InviteRes>& res) {
    if (!res.Failed()) {
        Log::Info("New Invitation Count : {}", res->NewCount);
        // The reward is announced before the event that ends the flow. A failed reply brings the
        // event alone.
        World::Get<ServiceRewards>().onReceived.Fire(res->RewardInfo);
    }
    OnInviteCallback.Fire();
}

void FacebookMgr::FetchRequestList() {
    WithFriendList(&FacebookMgr::SendPreGiftRequestReq);
}

void FacebookMgr::SendPreGiftRequestReq() {
    SessionMgr::Instance()->SendReq(this, PreGiftRequestReq{ForServer(GetFriendIds())},
                                    &FacebookMgr::RecvPreGiftRequestRes);
}

void FacebookMgr::RecvPreGiftRequestRes(const Reply<PreGiftRequestRes>& res) {
    // A failed reply empties the list instead of leaving old entries. On success the entries are
    // those of friendList, so a check set here shows there too.
    requestList = res.Failed() ? FriendInfos{} : GetAvailableFriendInfo(res->AvailabeIds);
    OnRequestListCallback.Fire();
}

void FacebookMgr::Request() {
    // Unlike Invite, this keeps no copy of the picked entries, since nothing is removed from
    // requestList afterwards.
    ShowAppRequest("LBL_FacebookRequest", Picked(requestList, MAX_REQUST), "app_users",
                   {this, &FacebookMgr::OnRequestResult});
}

void FacebookMgr::OnRequestResult(const SocialResult& result) {
    if (!FacebookExt::IsSuccess(result)) return OnRequestCallback.Fire();
    RefreshLobby(LobbyTopic::Friend);

    const List<String> ids = RecipientsOf(result);
    ids.empty() ? OnRequestCallback.Fire() : SendGiftRequetReq(ids);
}

void FacebookMgr::SendGiftRequetReq(const List<String>& ids) {
    SessionMgr::Instance()->SendReq(this, GiftRequestReq{ids}, &FacebookMgr::RecvGiftRequestRes);
}

// The reply's content and its failure make no difference here: the lobby is refreshed and the flow
// ends either way.
void FacebookMgr::RecvGiftRequestRes(const Reply<GiftRequestRes>& /*res*/) {
    RefreshLobby(LobbyTopic::Friend);
    OnRequestCallback.Fire();
}

void FacebookMgr::FetchGiftList() {
    WithFriendList(&FacebookMgr::SendPreGiftAcceptReq);
}

void FacebookMgr::SendPreGiftAcceptReq() {
    SessionMgr::Instance()->SendReq(this, PreGiftAcceptReq{ForServer(GetFriendIds())},
                                    &FacebookMgr::RecvPreGiftAcceptRes);
}

// The gifts come with the reply's delta, not in the response.
void FacebookMgr::RecvPreGiftAcceptRes(const Reply<PreGiftAcceptRes>& /*res*/) {
    giftList.clear();
    for (const Ref<GiftInfo>& gift : SessionMgr::Instance()->GiftInfoList) {
        // A gift whose sender is not among the known friends is left out, as there is no entry to
        // show for it. This is why FetchGiftList goes through WithFriendList first.
        const auto sender = GetFriendInfo(gift->Id);
        if (sender && gift->Status != GiftInfo::GiftStatus::Deleted) giftList.push_back(sender);
    }
    OnGiftListCallback.Fire();
}

void FacebookMgr::Accept() {
    const List<String> senders = ForServer(IdsOf(Picked(giftList)));
    // With nobody checked nothing is sent, and OnGiftAcceptCallback does not fire. The number of
    // senders has no limit here.
    if (!senders.empty()) SendGiftAcceptReq(senders);
}

void FacebookMgr::SendGiftAcceptReq(const List<String>& senders) {
    SessionMgr::Instance()->SendReq(this, GiftAcceptReq{senders}, &FacebookMgr::RecvGiftAcceptRes);
}

void FacebookMgr::RecvGiftAcceptRes(const Reply<GiftAcceptRes>& res) {
    if (!res.Failed()) {
        World::Get<ServiceRewards>().onReceived.Fire(res->RewardInfo);
        RefreshLobby(LobbyTopic::Gift);
        // Deletes the network's app requests only after the server has accepted the gifts. The
        // event below does not wait for those deletions.
        ClearRequests();
    }
    OnGiftAcceptCallback.Fire();
}

}  // namespace Vorn
