#include "engine/net/web_socket.h"

#include <condition_variable>
#include <mutex>

#include "engine/net/network.h"
#include "engine/net/web_socket_link.h"

namespace Vorn {

// Carries the link's reports over to the main thread.
class WebSocket::Channel : public NetworkChannel {
public:
    using Link = WebSocketLink;

    Channel(WebSocket& socket, WebSocketOptions options) : socket(&socket) {
        link = Link::Open(std::move(options), [this](Link::Report report) { Post(std::move(report)); });
    }

    void Send(std::vector<uint8_t> message) {
        if (!open) return;
        const std::lock_guard lock(mutex);
        unanswered = true;
        link->Send(std::move(message));
    }

    void Close() {
        socket = nullptr;
        link.reset();
    }

    bool AwaitAnswers(Deadline deadline) override {
        std::unique_lock lock(mutex);
        return posted.wait_until(lock, deadline, [this] { return !unanswered || ended; });
    }

    void Deliver() override {
        for (const Link::Report& report : TakeReports()) {
            if (socket) std::visit([this](const auto& each) { Announce(each); }, report);
        }
    }

    bool open = false;
    int latency = 0;

private:
    void Post(Link::Report report) {
        const std::lock_guard lock(mutex);
        if (!std::holds_alternative<Link::Ponged>(report)) unanswered = false;
        if (std::holds_alternative<Link::Closed>(report) || std::holds_alternative<Link::Failed>(report)) ended = true;
        reports.push_back(std::move(report));
        posted.notify_all();
    }

    std::vector<Link::Report> TakeReports() {
        const std::lock_guard lock(mutex);
        return std::exchange(reports, {});
    }

    void Announce(const Link::Opened&) {
        open = true;
        socket->onOpen.Fire();
    }

    void Announce(const Link::Received& received) { socket->onBinary.Fire(received.message); }

    void Announce(const Link::Ponged& pong) { latency = pong.milliseconds; }

    void Announce(const Link::Closed&) {
        open = false;
        socket->onClosed.Fire();
    }

    void Announce(const Link::Failed& failure) {
        open = false;
        socket->onError.Fire(failure.reason);
    }

    WebSocket* socket;

    std::mutex mutex;  // Guards the four below.
    std::condition_variable posted;
    std::vector<Link::Report> reports;
    bool unanswered = true;
    bool ended = false;

    std::unique_ptr<Link> link;
};

WebSocket::WebSocket(WebSocketOptions options) : channel(std::make_shared<Channel>(*this, std::move(options))) {
    World::Get<Network>().Watch(channel);
}

WebSocket::~WebSocket() {
    channel->Close();
}

bool WebSocket::IsOpen() const {
    return channel->open;
}

int WebSocket::Latency() const {
    return channel->latency;
}

void WebSocket::Send(std::vector<uint8_t> message) {
    channel->Send(std::move(message));
}

}  // namespace Vorn
