#pragma once

#include <memory>

#include "engine/device/services/social_network.h"
#include "frame/singleton.h"
#include "protocol/records.h"
#include "session/net/request.h"

namespace Vorn {

struct FriendInfo {
    std::string id;
    std::string name;     // Another player's text: draw it literally.
    std::string picture;  // An address, or empty.
    bool check = true;    // Picked for the next invitation, gift request or acceptance.
};

// The lists of friends who play share their entries, and so their checks.
using FriendInfos = std::vector<std::shared_ptr<FriendInfo>>;

namespace FacebookExt {

// Logs the outcome, but never the answer, which may hold the access token.
bool IsSuccess(const SocialResult& result);

}  // namespace FacebookExt

// The game's gateway to the social network: the login, the friends, invitations and gifts. Each flow raises its event
// when it ends, however it went.
class FacebookMgr : public Singleton<FacebookMgr> {
public:
    static constexpr int MAX_REQUST = 50;

    void Knock() override { Initialize(); }
    void Initialize();

    // `onEnded` runs once, after OnLoginCallback.
    void Login(Callback<> onEnded = nullptr);
    // Forgets all that is known of the user.
    void Logout();
    bool IsLoggedIn() const { return !UserId().empty(); }
    std::string UserId() const { return SocialNetwork::Get().UserId(); }
    void Me(Callback<> onEnded = nullptr);

    std::string UserName;
    std::string UserEmail;

    void FetchFriendList();
    void FetchInviteList();
    void FetchRequestList();
    void FetchGiftList();
    const FriendInfos& FriendList() const { return friendList; }
    const FriendInfos& InviteList() const { return inviteList; }
    const FriendInfos& RequestList() const { return requestList; }
    const FriendInfos& GiftList() const { return giftList; }

    std::vector<std::string> GetFriendIds() const;
    std::shared_ptr<FriendInfo> GetFriendInfo(std::string_view id) const;
    FriendInfos GetAvailableFriendInfo(const List<String>& ids) const;
    int GetGiftCount() const;

    // These act on the checked entries of InviteList, RequestList and GiftList.
    void Invite();
    void Request();
    void Accept();
    // Deletes the app requests that wait for the player on the network.
    void ClearRequests();

    Event<> OnLoginCallback;  // Also after a logout, and when start-up finds a remembered login.
    Event<> OnInviteListCallback;
    Event<> OnInviteCallback;
    Event<> OnFriendListCallback;
    Event<> OnRequestListCallback;
    Event<> OnRequestCallback;
    Event<> OnGiftListCallback;
    Event<> OnGiftAcceptCallback;

private:
    void OnInitComplete();
    static void OnHideApp(bool isGameShown);
    void EndLogin(const Callback<>& onEnded);
    void Query(const std::string& path, SocialNetwork::OnResult onResult,
               SocialNetwork::Method method = SocialNetwork::Method::Get);
    void OnMeResult(const SocialResult& result);
    void OnFriendListResult(const SocialResult& result);
    void OnInviteListResult(const SocialResult& result);
    void OnAppRequests(const SocialResult& result);
    static void OnDeleteAppRequest(const SocialResult& result);

    void WithFriendList(void (FacebookMgr::*next)());
    void OnInviteResult(const SocialResult& result);
    void SendInviteReq(const List<String>& ids);
    void RecvInviteRes(const Reply<InviteRes>& res);
    void SendPreGiftRequestReq();
    void RecvPreGiftRequestRes(const Reply<PreGiftRequestRes>& res);
    void OnRequestResult(const SocialResult& result);
    void SendGiftRequetReq(const List<String>& ids);
    void RecvGiftRequestRes(const Reply<GiftRequestRes>& res);
    void SendPreGiftAcceptReq();
    void RecvPreGiftAcceptRes(const Reply<PreGiftAcceptRes>& res);
    void SendGiftAcceptReq(const List<String>& senders);
    void RecvGiftAcceptRes(const Reply<GiftAcceptRes>& res);

    FriendInfos friendList;
    FriendInfos inviteList;
    FriendInfos requestList;
    FriendInfos giftList;
    FriendInfos inviteRequestList;  // Those picked for the last invitation.
    bool fetchFriends = false;      // The friends are known, and need not be asked for again.
    Event<> afterFriendList;
};

}  // namespace Vorn
