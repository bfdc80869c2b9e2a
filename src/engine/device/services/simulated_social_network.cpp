/*
 * Plays a social network with made-up friends, one logged-in user and a list of incoming requests.
 * Login and app requests go through a simulated dialog, and BehindDialog wraps their callbacks so
 * that the game is told when it is covered. Queries are answered from memory as JSON text. The
 * user's index is kept in the settings, from which Initialize restores the user; friends and
 * requests last as long as the object.
 */
#include "engine/device/services/simulated_social_network.h"

#include <nlohmann/json.hpp>

#include "engine/resources/settings.h"
#include "engine/scene/routine.h"

namespace Vorn {
namespace {

using Json = nlohmann::json;
using Simulation::Identity;

constexpr const char* USER_KEY = "Simulated.SocialUser";
// In the order of the buttons in ShowAppRequest, whose chosen index is compared with these.
enum AppRequestOutcome { SENT, SEND_FAILED, SEND_CANCELLED };

std::optional<Identity> StoredUser() {
    // The default of -1 fails the range check below, so a missing key and an index out of range
    // both mean that nobody is logged in.
    const int index = World::Get<Settings>().GetInt(USER_KEY, -1);
    if (index < 0 || index >= Simulation::PLAYERS) return std::nullopt;
    return Simulation::Player("social", index);
}

std::vector<Identity> Numbered(std::string_view prefix, std::initializer_list<const char*> names) {
    std::vector<Identity> people;
    // The size is read before the push, so the ids count from 1: "friend-1", "friend-2" and so on.
    for (const char* name : names) people.push_back({fmt::format("{}-{}", prefix, people.size() + 1), name});
    return people;
}

SocialResult Success(const Json& answer) {
    return {answer.dump()};
}

SocialResult Failure(const std::string& reason) {
    // The reason is given twice: inside the JSON, as an answer of the network would carry it, and
    // as a plain field.
    return {Json{{"error", {{"message", reason}}}}.dump(), reason};
}

SocialResult Cancellation() {
    return {.raw = Json{{"cancelled", true}}.dump(), .cancelled = true};
}

SocialResult ListOf(const std::vector<Identity>& people) {
    Json list = Json::array();
    for (const auto& [id, name] : people)
        list.push_back({{"id", id}, {"first_name", name}, {"picture", {{"data", {{"url", ""}}}}}});
    return Success({{"data", list}});
}

SocialResult ListOf(const std::vector<std::string>& ids) {
    Json list = Json::array();
    for (const std::string& id : ids) list.push_back({{"id", id}});
    return Success({{"data", list}});
}

}  // namespace

SocialNetwork& SocialNetwork::Get() {
    return Simulation::ServiceOr<SocialNetwork, SimulatedSocialNetwork>();
}

SimulatedSocialNetwork::SimulatedSocialNetwork()
    : friends(Numbered("friend", {"Acorn", "Bramble", "Clover", "Dandelion", "Elm", "Fern"})),
      invitableFriends(Numbered("invitable", {"Ginger", "Hazel", "Ivy", "Juniper", "Kiwi", "Lotus", "Maple"})) {}

void SimulatedSocialNetwork::Initialize(Callback<> onComplete, Callback<bool> onShownChanged) {
    // Kept for the dialogs, which report through it each time they cover and uncover the game.
    onShown = std::move(onShownChanged);
    Delay(this, 0, [this, onComplete] {
        initialized = true;
        // The user is restored before onComplete runs, so that callback can already rely on
        // UserId().
        user = StoredUser();
        onComplete();
    });
}

Callback<int> SimulatedSocialNetwork::BehindDialog(std::function<SocialResult(int)> finish, OnResult onResult) {
    // Runs as soon as the callback is built, not when the dialog is answered. Both callers build
    // it as an argument, so the game hears that it is covered before the prompt is raised.
    onShown(false);
    return {this, [this, finish = std::move(finish), onResult = std::move(onResult)](int outcome) {
                // The game is shown again before finish changes any state and before the caller
                // gets the result.
                onShown(true);
                onResult(finish(outcome));
            }};
}

void SimulatedSocialNetwork::Login(const std::vector<std::string>& /*readPermissions*/, OnResult onResult) {
    Simulation::ChooseSignIn("SOCIAL", BehindDialog([this](int outcome) { return FinishLogin(outcome); }, onResult));
}

SocialResult SimulatedSocialNetwork::FinishLogin(int outcome) {
    if (outcome == Simulation::SIGN_IN_CANCELLED) return Cancellation();
    if (outcome == Simulation::SIGN_IN_FAILED) return Failure("The login failed");
    // Past the two checks, the outcome is a player's index, 0 or 1. It is stored first because
    // StoredUser() reads it back, and user must be set before UserId() goes into the answer.
    World::Get<Settings>().SetInt(USER_KEY, outcome);
    user = StoredUser();
    return Success({{"user_id", UserId()}, {"access_token", "simulated-token"}});
}

void SimulatedSocialNetwork::Logout() {
    World::Get<Settings>().Remove(USER_KEY);
    user.reset();
    // The requests belonged to the user who leaves. requestsSent goes on counting, so later
    // request ids do not repeat earlier ones.
    incomingRequests.clear();
}

void SimulatedSocialNetwork::Query(const std::string& path, Method method, OnResult onResult) {
    // The answer is worked out at once and only its delivery is delayed. A deletion therefore
    // takes effect during this call, and a later change of reachable or user does not alter the
    // answer.
    Delay(this, 0, [onResult, answer = Answer(path, method)] { onResult(answer); });
}

SocialResult SimulatedSocialNetwork::Answer(const std::string& path, Method method) {
    if (!reachable) return Failure("The network cannot be reached");
    if (!user) return Failure("Nobody is logged in");
    // For a deletion the whole path is the request's id. Erasing returns how many were removed, so
    // 0 becomes a failure.
    if (method == Method::Delete)
        return std::erase(incomingRequests, path) ? Success({{"success", true}}) : Failure("No such request");

    // Parameters are ignored: "me/friends?limit=5" becomes "me/friends". Without a question mark
    // find gives npos, and substr keeps the whole path.
    const std::string node = path.substr(0, path.find('?'));
    if (node == "me") return Success({{"id", user->id}, {"name", user->name}});
    if (node == "me/friends") return ListOf(friends);
    if (node == "me/invitable_friends") return ListOf(invitableFriends);
    if (node == "me/apprequests") return ListOf(incomingRequests);
    return Failure("No such path");
}

void SimulatedSocialNetwork::ShowAppRequest(const AppRequest& request, OnResult onResult) {
    const std::vector<std::string> recipients = RecipientsOf(request);
    // The recipients are copied into the closure, so the result names those that the prompt
    // counted.
    const auto finish = [this, recipients](int outcome) { return FinishAppRequest(outcome, recipients); };
    const std::string question =
        fmt::format("{}\n{}: {}", request.message, Simulation::Text("RECIPIENTS"), recipients.size());
    Simulation::Choose("SOCIAL", question, {"SEND", "FAIL", "CANCEL"}, BehindDialog(finish, onResult));
}

// Where the real dialog lets the player pick from a list, this one picks the first of it.
std::vector<std::string> SimulatedSocialNetwork::RecipientsOf(const AppRequest& request) const {
    // The filter decides which list stands in for the player's pick, friends unless
    // "app_non_users" is asked for.
    const auto& offered = std::ranges::count(request.filters, "app_non_users") ? invitableFriends : friends;
    // Recipients named by the caller win. If there are none and the list is empty too, the result
    // is empty, which also keeps front() from being called on an empty list.
    if (!request.recipients.empty() || offered.empty()) return request.recipients;
    return {offered.front().id};
}

SocialResult SimulatedSocialNetwork::FinishAppRequest(int outcome, const std::vector<std::string>& recipients) {
    if (outcome == SEND_CANCELLED) return Cancellation();
    // The user is checked when the answer comes, since a logout may happen while the dialog is
    // open.
    if (outcome == SEND_FAILED || !user) return Failure("The request was not sent");
    const std::string id = fmt::format("request-{}", ++requestsSent);
    // A sent request is answered right away: the first one, "request-1", leaves "request-1-answer"
    // among the incoming ones.
    incomingRequests.push_back(id + "-answer");
    return {.raw = Json{{"request", id}, {"to", recipients}}.dump(), .recipients = recipients};
}

}  // namespace Vorn
