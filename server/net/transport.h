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

// One loopback port that serves discovery, the status, the WebSocket and the POST handler, on a thread of its own.
class Transport {
public:
    // A connection that has sent nothing for `idleLimit` is dropped, whether it speaks HTTP or WebSocket.
    Transport(uint16_t port, std::chrono::milliseconds idleLimit, std::function<Conversation(Carrier)> begin);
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
