#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace Vorn {

struct WebSocketOptions {
    std::string url;  // ws or wss; certificates are verified.
    std::map<std::string, std::string> headers;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds{15};
    std::chrono::milliseconds pingInterval = std::chrono::seconds{1};
    // The connection fails when nothing has arrived for this long, not even the answer to a ping.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds{60};
    // A longer message is not read: it arrives empty, and the connection fails.
    size_t maxMessageBytes = 16 << 20;
};

// One connection, which starts to open when it is made and closes when it is destroyed. It works on a thread of its
// own. Its events fire at the start of a frame, never after its destruction, and any of their handlers may destroy it.
class WebSocket {
public:
    explicit WebSocket(WebSocketOptions options);
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    // From onOpen until onClosed or onError.
    bool IsOpen() const;
    // The round trip of the last ping, in milliseconds.
    int Latency() const;
    // One binary message. It is dropped unless the connection is open. From now until `Answered`, the connection is
    // awaited: a frame of a virtual clock waits for its next message (Network::AwaitAnswers).
    void Send(std::vector<uint8_t> message);
    // Says that what was awaited has come, so that messages that were passed over do not count as the answer.
    void Answered();

    Event<> onOpen;
    Event<std::span<const uint8_t>> onBinary;  // Text messages are ignored.
    // One of these two ends every connection that is not destroyed first. A bad address is an error like any other.
    Event<> onClosed;
    Event<const std::string&> onError;

private:
    class Channel;

    std::shared_ptr<Channel> channel;
};

}  // namespace Vorn
