#include "server/net/transport.h"

#include <future>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include "codec/framing.h"
#include "server/net/site.h"

namespace Vorn::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using Error = beast::error_code;
using Clock = std::chrono::steady_clock;

// A buffer that has grown past this for one large message is given back.
constexpr size_t KEPT_BUFFER_BYTES = 64 << 10;
// A message is read in parts of at most this, each of which shows that the client is still there.
constexpr size_t READ_PART_BYTES = 64 << 10;
constexpr std::chrono::milliseconds ACCEPT_RETRY_DELAY{50};

void Trim(beast::flat_buffer& buffer) {
    if (buffer.capacity() > KEPT_BUFFER_BYTES) buffer.shrink_to_fit();
}

// Speaks HTTP until it is upgraded. Its pending operation keeps it alive, so it ends by starting none.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Tcp::socket socket, Site& site, std::chrono::milliseconds idleLimit)
        : stream(std::move(socket)), site(site), idleLimit(idleLimit), idle(stream.get_executor()) {}

    void ReadRequest() {
        Trim(buffer);
        parser.emplace();
        parser->body_limit(Codec::MAX_FRAME_BYTES);
        stream.next_layer().expires_after(idleLimit);
        http::async_read(stream.next_layer(), buffer, *parser, Then(&Connection::OnRequest));
    }

    void Close() { stream.next_layer().close(); }

private:
    // A completion handler that takes the step unless the operation failed.
    struct Continuation {
        void operator()(Error error, size_t = 0) const {
            if (!error) std::invoke(step, *connection);
        }

        std::shared_ptr<Connection> connection;
        void (Connection::*step)();
    };

    Continuation Then(void (Connection::*step)()) { return {shared_from_this(), step}; }

    void OnRequest() {
        auto& request = parser->get();
        if (beast::websocket::is_upgrade(request) && request.target() == Site::SOCKET_PATH) return Upgrade();

        Page page = site.Serve({.method = request.method_string(),
                                .path = request.target(),
                                .cookies = request[http::field::cookie],
                                .body = request.body()});
        response = {static_cast<http::status>(page.status), request.version(), std::move(page.body)};
        response.set(http::field::content_type, page.type);
        if (!page.cookie.empty()) response.set(http::field::set_cookie, page.cookie);
        response.keep_alive(request.keep_alive());
        response.prepare_payload();
        http::async_write(stream.next_layer(), response, Then(&Connection::OnResponseSent));
    }

    void OnResponseSent() {
        if (response.keep_alive()) ReadRequest();
    }

    // The stream's own timer would count from the start of each read, which the pings of a game do not restart.
    void Upgrade() {
        conversation = site.Begin(Carrier::WebSocket);
        stream.next_layer().expires_never();
        stream.read_message_max(Codec::MAX_FRAME_BYTES);
        stream.auto_fragment(false);
        stream.binary(true);
        stream.control_callback([this](auto, auto) { Stir(); });
        Stir();
        WatchIdle();
        stream.async_accept(parser->get(), Then(&Connection::ReadFrame));
    }

    void ReadFrame() {
        buffer.clear();
        ReadPart();
    }

    void ReadPart() { stream.async_read_some(buffer, READ_PART_BYTES, Then(&Connection::OnPart)); }

    void OnPart() {
        Stir();
        stream.is_message_done() ? OnFrame() : ReadPart();
    }

    void OnFrame() {
        try {
            reply = conversation({static_cast<const uint8_t*>(buffer.data().data()), buffer.size()});
        } catch (const std::exception& error) {
            fmt::print(stderr, "Dropped a connection: {}\n", error.what());
            return;
        }
        // Before the answer goes out, so that a large frame is given back by the time it arrives.
        buffer.clear();
        Trim(buffer);
        stream.async_write(asio::buffer(reply), Then(&Connection::ReadFrame));
    }

    void Stir() { stirred = Clock::now(); }

    // Wakes when the limit has passed since the connection last stirred, and drops it if it has not stirred since. It
    // holds the connection only weakly, so that a connection that has ended is not kept for it.
    void WatchIdle() {
        idle.expires_at(stirred + idleLimit);
        idle.async_wait([weak = weak_from_this()](Error error) {
            if (const auto connection = weak.lock(); connection && !error) connection->OnIdleWatch();
        });
    }

    void OnIdleWatch() { Clock::now() - stirred >= idleLimit ? Close() : WatchIdle(); }

    beast::websocket::stream<beast::tcp_stream, false> stream;
    Site& site;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::vector_body<uint8_t>>> parser;
    http::response<http::vector_body<uint8_t>> response;
    Conversation conversation;
    std::vector<uint8_t> reply;
    const std::chrono::milliseconds idleLimit;
    // When the client last sent anything.
    Clock::time_point stirred;
    asio::steady_timer idle;
};

Tcp::acceptor Listen(asio::io_context& context, uint16_t port) {
    try {
        return {context, {asio::ip::address_v4::loopback(), port}};
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
    }
}

}  // namespace

class Transport::Listener {
public:
    Listener(uint16_t wantedPort, std::chrono::milliseconds idleLimit, std::function<Conversation(Carrier)> begin)
        : acceptor(Listen(context, wantedPort)),
          port(acceptor.local_endpoint().port()),
          idleLimit(idleLimit),
          site(port, std::move(begin)) {
        Accept();
        thread = std::jthread([this] { context.run(); });
    }

    ~Listener() { context.stop(); }

    uint16_t Port() const { return port; }

    void Call(const std::function<void()>& task) {
        auto packaged = std::make_shared<std::packaged_task<void()>>(task);
        std::future<void> done = packaged->get_future();
        asio::post(context, [packaged] { (*packaged)(); });
        done.get();
    }

    void CloseAll() {
        for (const auto& known : connections) {
            if (auto connection = known.lock()) connection->Close();
        }
    }

private:
    void Accept() {
        acceptor.async_accept([this](Error error, Tcp::socket socket) {
            if (error) return AcceptLater();
            socket.set_option(Tcp::no_delay(true), error);
            auto connection = std::make_shared<Connection>(std::move(socket), site, idleLimit);
            std::erase_if(connections, [](const auto& known) { return known.expired(); });
            connections.push_back(connection);
            connection->ReadRequest();
            Accept();
        });
    }

    // Out of descriptors, accepting again at once would only spin.
    void AcceptLater() {
        retry.expires_after(ACCEPT_RETRY_DELAY);
        retry.async_wait([this](Error) { Accept(); });
    }

    asio::io_context context{1};
    Tcp::acceptor acceptor;
    asio::steady_timer retry{context};
    uint16_t port;
    const std::chrono::milliseconds idleLimit;
    Site site;
    std::vector<std::weak_ptr<Connection>> connections;
    std::jthread thread;
};

Transport::Transport(uint16_t port, std::chrono::milliseconds idleLimit, std::function<Conversation(Carrier)> begin)
    : listener(std::make_unique<Listener>(port, idleLimit, std::move(begin))) {}

Transport::~Transport() = default;

uint16_t Transport::Port() const {
    return listener->Port();
}

void Transport::Call(const std::function<void()>& task) {
    listener->Call(task);
}

void Transport::DropConnections() {
    Call([this] { listener->CloseAll(); });
}

}  // namespace Vorn::Server
