/*
 * Handles the side of FacebookMgr that talks to the social network: login, profile, friend lists
 * and pending app requests. The calls for data go through Query, which guards against a change of
 * user, and their JSON answers are read without exceptions into text or FriendInfo entries. Lists
 * are replaced only by a readable answer, while their events fire either way. Logout empties
 * everything, including the flag that spares a second fetch of the friends.
 */
#include "services/facebook_mgr.h"

#include <nlohmann/json.hpp>

namespace Vorn {
namespace {

using Json = nlohmann::json;

constexpr std::string_view FRIEND_FIELDS = "?fields=first_name,id,picture&limit=1000";

Json Parse(const SocialResult& result) {
    // With exceptions off, malformed or empty text gives a discarded value. It contains no key, so
    // the readers below treat it like an answer without data.
    return Json::parse(result.raw, nullptr, false);
}

// The text at a path such as "/picture/data/url", if there is one.
std::optional<std::string> TextAt(const Json& json, const char* path) {
    const Json::json_pointer pointer(path);
    if (!json.contains(pointer) || !json[pointer].is_string()) return std::nullopt;
    return json[pointer].get<std::string>();
}

// The entries of the answer's "data" list, if it has one.
std::optional<FriendInfos> ReadList(const SocialResult& result) {
    const Json answer = Parse(result);
    // No list and an empty list are different results: the first gives nullopt, which lets callers
    // keep their old entries, the second replaces them with none.
    if (!answer.contains("data") || !answer["data"].is_array()) return std::nullopt;
    FriendInfos entries;
    for (const Json& entry : answer["data"]) {
        // A missing field becomes an empty string, so an entry without a picture is still listed.
        const auto text = [&](const char* path) { return TextAt(entry, path).value_or(""); };
        entries.push_back(
            std::make_shared<FriendInfo>(FriendInfo{text("/id"), text("/first_name"), text("/picture/data/url")}));
    }
    return entries;
}

}  // namespace

// The checks run in order of weight: an error counts even if raw text came with it, and an empty
// answer is no success.
bool FacebookExt::IsSuccess(const SocialResult& result) {
    if (!result.error.empty()) {
        Log::Info("FacebookMgr, Error Response:\n{}", result.error);
    } else if (result.cancelled) {
        Log::Info("FacebookMgr, Cancelled Response");
    } else if (result.raw.empty()) {
        Log::Info("FacebookMgr, Empty Response.");
    } else {
        Log::Info("FacebookMgr, Success Response");
        return true;
    }
    return false;
}

void FacebookMgr::Initialize() {
    SocialNetwork::Get().Initialize({this, &FacebookMgr::OnInitComplete}, {this, OnHideApp});
}

void FacebookMgr::OnInitComplete() {
    auto& network = SocialNetwork::Get();
    Log::Info("OnInitCompleteCalled IsLoggedIn='{}' IsInitialized='{}'", IsLoggedIn(), network.IsInitialized());
    if (!network.IsInitialized()) return;
    network.ActivateApp();
    // A login remembered from an earlier run gets its profile here, and OnLoginCallback then fires
    // through EndLogin.
    if (IsLoggedIn()) Me();
}

void FacebookMgr::OnHideApp(bool isGameShown) {
    Log::Info("Is game shown: {}", isGameShown);
}

void FacebookMgr::Login(Callback<> onEnded) {
    // Someone already logged in gets the event and the callback at once, without a new profile
    // query.
    if (IsLoggedIn()) return EndLogin(onEnded);
    const auto onLoginResult = [this, onEnded](const SocialResult& result) {
        FacebookExt::IsSuccess(result) ? Me(onEnded) : EndLogin(onEnded);
    };
    SocialNetwork::Get().Login({"public_profile", "user_friends"}, {this, onLoginResult});
}

void FacebookMgr::EndLogin(const Callback<>& onEnded) {
    OnLoginCallback.Fire();
    onEnded();
}

void FacebookMgr::Logout() {
    // The network's logout is skipped when nobody is logged in, but the local data is cleared and
    // the event fires regardless.
    if (IsLoggedIn()) SocialNetwork::Get().Logout();
    UserName.clear();
    UserEmail.clear();
    for (FriendInfos* list : {&friendList, &inviteList, &requestList, &giftList, &inviteRequestList}) list->clear();
    // Makes the next WithFriendList fetch again, or the next user would work with an emptied list.
    fetchFriends = false;
    OnLoginCallback.Fire();
}

void FacebookMgr::Query(const std::string& path, SocialNetwork::OnResult onResult, SocialNetwork::Method method) {
    // An answer that was on its way during a logout must not be taken for the next user's.
    const auto check = [this, onResult = std::move(onResult), asker = UserId()](const SocialResult& result) {
        onResult(asker == UserId() ? result : SocialResult{.error = "The user has changed"});
    };
    SocialNetwork::Get().Query(path, method, {this, check});
}

void FacebookMgr::Me(Callback<> onEnded) {
    const auto finish = [this, onEnded](const SocialResult& result) {
        OnMeResult(result);
        // Runs after a failed query too, so a login with no readable profile still ends.
        EndLogin(onEnded);
    };
    Query("me?fields=name", {this, finish});
}

void FacebookMgr::OnMeResult(const SocialResult& result) {
    if (!FacebookExt::IsSuccess(result)) return;
    const Json profile = Parse(result);
    // A field that the answer lacks keeps its present value.
    UserName = TextAt(profile, "/name").value_or(UserName);
    UserEmail = TextAt(profile, "/email").value_or(UserEmail);
}

void FacebookMgr::FetchFriendList() {
    Query(fmt::format("me/friends{}", FRIEND_FIELDS), {this, &FacebookMgr::OnFriendListResult});
}

void FacebookMgr::OnFriendListResult(const SocialResult& result) {
    // An unreadable answer leaves the old list and the flag alone, so a first failure lets a later
    // WithFriendList try again.
    if (auto friends = ReadList(result)) {
        friendList = std::move(*friends);
        fetchFriends = true;
    }
    OnFriendListCallback.Fire();
    // The queued steps run even after a failure, with whatever friendList holds. They come after
    // the assignment because they read the ids from it.
    afterFriendList.FireOnce();
}

void FacebookMgr::FetchInviteList() {
    Query(fmt::format("me/invitable_friends{}", FRIEND_FIELDS), {this, &FacebookMgr::OnInviteListResult});
}

void FacebookMgr::OnInviteListResult(const SocialResult& result) {
    if (auto invitables = FacebookExt::IsSuccess(result) ? ReadList(result) : std::nullopt) {
        Log::Info("Invitables : {}", invitables->size());
        inviteList = std::move(*invitables);
    }
    OnInviteListCallback.Fire();
}

void FacebookMgr::ClearRequests() {
    Query("me/apprequests", {this, &FacebookMgr::OnAppRequests});
}

void FacebookMgr::OnAppRequests(const SocialResult& result) {
    if (!FacebookExt::IsSuccess(result)) return;
    Log::Info("FacebookMgr::OnAppRequests()");
    // ReadList serves here for its ids alone; the name and picture are unused. Each request with
    // an id is deleted by a query of its own.
    for (const auto& request : ReadList(result).value_or(FriendInfos{})) {
        if (!request->id.empty()) Query(request->id, {this, OnDeleteAppRequest}, SocialNetwork::Method::Delete);
    }
}

void FacebookMgr::OnDeleteAppRequest(const SocialResult& result) {
    if (FacebookExt::IsSuccess(result)) Log::Info("FacebookMgr::OnDeleteAppRequests()");
}

// Returns the shared entry itself, so a changed check shows in the lists that hold it, or null if
// the id is unknown.
std::shared_ptr<FriendInfo> FacebookMgr::GetFriendInfo(std::string_view id) const {
    const auto found = std::ranges::find(friendList, id, &FriendInfo::id);
    return found == friendList.end() ? nullptr : *found;
}

FriendInfos FacebookMgr::GetAvailableFriendInfo(const List<String>& ids) const {
    // Only the pointers are copied. The result keeps the order of friendList, and ids that match
    // no friend are ignored.
    FriendInfos available = friendList;
    std::erase_if(available,
                  [&](const auto& each) { return std::find(ids.begin(), ids.end(), each->id) == ids.end(); });
    return available;
}

}  // namespace Vorn
