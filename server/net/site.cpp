/*
 * Answers plain HTTP: a POST to /handler carries a message for the game, and a GET under
 * /app/tesk/ tells the client its status or where the socket is. HTTP keeps nothing between
 * requests, so a cookie ties each client to its conversation.
 */
#include "server/net/site.h"

#include <fmt/format.h>

#include "server/secrets.h"

namespace Vorn::Server {
namespace {

constexpr std::string_view COOKIE_PREFIX = "session=";
// HTTP never says when a client has left, so the oldest conversations make room for new ones.
constexpr size_t MAX_CONVERSATIONS = 4096;

Page Text(int status, std::string_view text) {
    return {.status = status, .body = {text.begin(), text.end()}};
}

// Keeps the name with the value, as conversations are keyed by both: "a=1; session=x; b=2" gives
// "session=x".
std::string_view SessionCookie(std::string_view cookies) {
    size_t start = cookies.find(COOKIE_PREFIX);
    if (start == std::string_view::npos) return {};
    cookies.remove_prefix(start);
    return cookies.substr(0, cookies.find(';'));
}

}  // namespace

Page Site::Serve(const PageRequest& request) {
    if (request.method == "POST" && request.path == "/handler") return Post(request);
    if (request.method != "GET" || !request.path.starts_with("/app/tesk/")) return Text(404, "Not found");
    // A client asks for the status only after it has failed to connect.
    if (request.path == "/app/tesk/status") return Text(200, "SERVER_MAINTENANCE_MSG");
    return Text(200, fmt::format("ws://127.0.0.1:{}{}", port, SOCKET_PATH));
}

Page Site::Post(const PageRequest& request) {
    Page page{.type = "application/x-java-serialized-object", .cookie = std::string(SessionCookie(request.cookies))};
    // A request without a cookie, or with one that is unknown or has been pushed out, begins a new
    // conversation.
    if (!conversations.contains(page.cookie)) page.cookie = IssueCookie();
    try {
        page.body = conversations.at(page.cookie)(request.body);
    } catch (const std::exception& error) {
        // Here a message that fails is answered with the reason, whereas over the socket it drops
        // the connection.
        return Text(400, error.what());
    }
    return page;
}

std::string Site::IssueCookie() {
    // Age counts from issue, not from last use. Both containers hold the same cookies, so they
    // must grow and shrink together.
    if (cookiesByAge.size() == MAX_CONVERSATIONS) {
        conversations.erase(cookiesByAge.front());
        cookiesByAge.pop_front();
    }
    std::string cookie = std::string(COOKIE_PREFIX) + RandomToken();
    conversations.emplace(cookie, Begin(Carrier::Http));
    cookiesByAge.push_back(cookie);
    return cookie;
}

}  // namespace Vorn::Server
