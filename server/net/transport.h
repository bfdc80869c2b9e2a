#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Vorn::Server {

enum class Carrier { WebSocket, Http };

// Answers the messages of one client, in turn. It throws at a message that cannot be read.
using Conversation = std::function<std::vector<uint8_t>(std::span<const uint8_t> message)>;

// How long a connection is waited for, whether it speaks HTTP or WebSocket; past either limit it is dropped.
struct Patience {
    // Since it last sent anything, a byte or a ping.
    std::chrono::milliseconds idle;
    // Since the first bytes of a message, a request or a WebSocket message, that has not yet arrived whole. Pings and
    // bytes that trickle in do not restart it.
    std::chrono::milliseconds message;
};

// One loopback port that serves discovery, the status, the WebSocket and the POST handler, on a thread of its own.
class Transport {
public:
    Transport(uint16_t port, Patience patience, std::function<Conversation(Carrier)> begin);
    ~Transport();

    uint16_t Port() const;
    // Runs the task on the transport's thread, between two messages, and waits for it.
    void Call(const std::function<void()>& task);
    void DropConnections();

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace Vorn::Server
