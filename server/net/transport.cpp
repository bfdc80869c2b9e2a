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
#include "protocol/wire.h"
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

// Once a connection's buffers have gone back to the heap, the heap gives the system what they took. Declared before
// them, so that it acts after they are freed.
struct GiveBackWhenFreed {
    bool large = false;
    ~GiveBackWhenFreed() {
        if (large) GiveBackFreedMemory();
    }
};

// Speaks HTTP until it is upgraded. Its pending operation keeps it alive, so it ends by starting none.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Tcp::socket socket, Site& site, Patience patience)
        : stream(std::move(socket)), site(site), patience(patience), watch(stream.get_executor()) {}

    void Start() {
        Stir();
        Watch();
        ReadRequest();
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

    void ReadRequest() {
        Trim(buffer);
        parser.emplace();
        parser->body_limit(Codec::MAX_FRAME_BYTES);
        ParseRequest();
    }

    // As the bytes come rather than as the parser asks for them, so that those of a head show too that the client is
    // still there.
    void ReadRequestPart() {
        stream.next_layer().async_read_some(buffer.prepare(READ_PART_BYTES),
                                            [this, self = shared_from_this()](Error error, size_t read) {
                                                if (error) return;
                                                buffer.commit(read);
                                                Arriving();
                                                ParseRequest();
                                            });
    }

    // A request that cannot be parsed ends the connection.
    void ParseRequest() {
        Error error;
        while (buffer.size() > 0 && !parser->is_done()) {
            const size_t used = parser->put(buffer.data(), error);
            buffer.consume(used);
            if (error == http::error::need_more && used == 0) break;
            if (error && error != http::error::need_more) return;
        }
        givingBack.large |= parser->get().body().capacity() > KEPT_BUFFER_BYTES;
        if (!parser->is_done()) return ReadRequestPart();
        arriving.reset();
        OnRequest();
    }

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

    // Its pings restart the idle limit, though they end no read.
    void Upgrade() {
        conversation = site.Begin(Carrier::WebSocket);
        stream.read_message_max(Codec::MAX_FRAME_BYTES);
        stream.auto_fragment(false);
        stream.binary(true);
        stream.control_callback([this](auto, auto) { Stir(); });
        stream.async_accept(parser->get(), Then(&Connection::ReadFrame));
    }

    void ReadFrame() {
        buffer.clear();
        ReadPart();
    }

    void ReadPart() { stream.async_read_some(buffer, READ_PART_BYTES, Then(&Connection::OnPart)); }

    void OnPart() {
        Arriving();
        if (!stream.is_message_done()) return ReadPart();
        arriving.reset();
        OnFrame();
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

    // Some of a message has come: the first part starts its clock.
    void Arriving() {
        Stir();
        if (!arriving) arriving = stirred;
        givingBack.large |= buffer.capacity() > KEPT_BUFFER_BYTES;
    }

    Clock::time_point Deadline() const {
        const Clock::time_point idle = stirred + patience.idle;
        return arriving ? std::min(idle, *arriving + patience.message) : idle;
    }

    // Wakes at the deadline, and drops the connection unless it has stirred since and so moved it. It holds the
    // connection only weakly, so that a connection that has ended is not kept for it.
    void Watch() {
        watch.expires_at(Deadline());
        watch.async_wait([weak = weak_from_this()](Error error) {
            if (const auto connection = weak.lock(); connection && !error) connection->OnWatch();
        });
    }

    void OnWatch() { Clock::now() >= Deadline() ? Close() : Watch(); }

    GiveBackWhenFreed givingBack;
    beast::websocket::stream<beast::tcp_stream, false> stream;
    Site& site;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::vector_body<uint8_t>>> parser;
    http::response<http::vector_body<uint8_t>> response;
    Conversation conversation;
    std::vector<uint8_t> reply;
    const Patience patience;
    // When the client last sent anything.
    Clock::time_point stirred;
    // When the first part of the message that is on its way came, while one is.
    std::optional<Clock::time_point> arriving;
    asio::steady_timer watch;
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
    Listener(uint16_t wantedPort, Patience patience, std::function<Conversation(Carrier)> begin)
        : acceptor(Listen(context, wantedPort)),
          port(acceptor.local_endpoint().port()),
          patience(patience),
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
            // Apart from its count of owners, which the list below keeps until the next accept, so that all else that
            // a connection holds goes as soon as it ends.
            std::shared_ptr<Connection> connection(new Connection(std::move(socket), site, patience));
            std::erase_if(connections, [](const auto& known) { return known.expired(); });
            connections.push_back(connection);
            connection->Start();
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
    const Patience patience;
    Site site;
    std::vector<std::weak_ptr<Connection>> connections;
    std::jthread thread;
};

Transport::Transport(uint16_t port, Patience patience, std::function<Conversation(Carrier)> begin)
    : listener(std::make_unique<Listener>(port, patience, std::move(begin))) {}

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
