/*
 * Declares the HTTP side of the server in plain types of its own, so that the transport alone
 * deals with the HTTP library.
 */
#pragma once

#include <deque>
#include <map>
#include <string>

#include "server/net/transport.h"

namespace Vorn::Server {

// These are views into the request that the transport holds, so they must not be kept after Serve
// returns.
struct PageRequest {
    std::string_view method;
    std::string_view path;
    std::string_view cookies;
    std::span<const uint8_t> body;
};

struct Page {
    int status = 200;
    std::string type = "text/plain";
    // When empty, no Set-Cookie header is sent.
    std::string cookie;
    std::vector<uint8_t> body;
};

// What the server answers over plain HTTP.
class Site {
public:
    static constexpr const char* SOCKET_PATH = "/vorn";

    Site(uint16_t port, std::function<Conversation(Carrier)> begin) : port(port), begin(std::move(begin)) {}

    Conversation Begin(Carrier carrier) const { return begin(carrier); }
    Page Serve(const PageRequest& request);

private:
    Page Post(const PageRequest& request);
    std::string IssueCookie();

    // The port actually bound, even if 0 was asked for, since clients are sent to it.
    uint16_t port;
    std::function<Conversation(Carrier)> begin;
    std::map<std::string, Conversation, std::less<>> conversations;
    std::deque<std::string> cookiesByAge;
};

}  // namespace Vorn::Server
