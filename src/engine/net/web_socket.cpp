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
        awaited = true;
        link->Send(std::move(message));
    }

    void Answered() {
        const std::lock_guard lock(mutex);
        awaited = false;
    }

    void Close() {
        socket = nullptr;
        link.reset();
    }

    bool AwaitAnswers(Deadline deadline) override {
        std::unique_lock lock(mutex);
        return posted.wait_until(lock, deadline, [this] { return !awaited || heard || ended; });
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
        // A pong says nothing to the owner, and comes whether or not the server answers.
        if (!std::holds_alternative<Link::Ponged>(report)) heard = true;
        if (std::holds_alternative<Link::Closed>(report) || std::holds_alternative<Link::Failed>(report)) ended = true;
        reports.push_back(std::move(report));
        posted.notify_all();
    }

    std::vector<Link::Report> TakeReports() {
        const std::lock_guard lock(mutex);
        heard = false;
        return std::exchange(reports, {});
    }

    void Announce(const Link::Opened&) {
        open = true;
        // The opening was what a new connection awaited.
        Answered();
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

    std::mutex mutex;  // Guards the five below.
    std::condition_variable posted;
    std::vector<Link::Report> reports;
    bool awaited = true;  // From the opening or a send until the owner has what it waited for.
    bool heard = false;   // Among the reports is more than a pong.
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

void WebSocket::Answered() {
    channel->Answered();
}

}  // namespace Vorn
