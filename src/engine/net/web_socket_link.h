#pragma once

#include <variant>

#include "engine/net/web_socket.h"

namespace Vorn {

// The part of a WebSocket that runs on the connection's thread. Internal to the engine.
class WebSocketLink {
public:
    struct Opened {};
    struct Received {
        std::vector<uint8_t> message;
    };
    struct Ponged {
        int milliseconds;
    };
    struct Closed {};
    struct Failed {
        std::string reason;
    };
    using Report = std::variant<Opened, Received, Ponged, Closed, Failed>;
    using Reporter = std::function<void(Report)>;

    // Reports from any thread. An address that cannot be used is reported at once, and gives null.
    static std::unique_ptr<WebSocketLink> Open(WebSocketOptions options, Reporter report);
    // Sends what is queued and says goodbye, but waits only a moment for that.
    virtual ~WebSocketLink() = default;

    virtual void Send(std::vector<uint8_t> message) = 0;
};

}  // namespace Vorn
