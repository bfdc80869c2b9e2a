/*
 * Runs one WebSocket connection with Boost.Beast on its own thread, over plain TCP or TLS as the
 * scheme demands. Each asynchronous step starts the next from its completion handler: Resolve,
 * Secure, Upgrade, Start. From then on reading, writing and pinging go on side by side. Send and
 * the destructor only post work to that thread, so its state needs no lock. The Reporter is told
 * of the opening, messages, pongs and the end, and Stop ends the thread by stopping the
 * io_context.
 */
#include "engine/net/web_socket_link.h"

#include <deque>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/net/address.h"

namespace Vorn {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using Clock = std::chrono::steady_clock;
using Error = boost::system::error_code;
using Tcp = asio::ip::tcp;
using Tls = asio::ssl::stream<Tcp::socket>;

constexpr std::chrono::milliseconds GOODBYE_TIME{200};
// The buffer that has grown past this for one large message is given back.
constexpr size_t KEPT_INBOX_BYTES = 64 << 10;
// A message is read in parts of at most this, so that one over the bound is caught early.
constexpr size_t READ_PART_BYTES = 64 << 10;

// Apart from the constructor, the destructor and Send, everything runs on the link's thread.
template <class Transport>
class BeastLink final : public WebSocketLink {
public:
    BeastLink(WebSocketOptions options, Address address, Reporter report)
        : options(std::move(options)), address(std::move(address)), report(std::move(report)), stream(MakeStream()) {
        // The first operation is queued before the thread starts, since io.run returns at once
        // when it has no work.
        Resolve();
        thread = std::jthread([this] { io.run(); });
    }

    ~BeastLink() override {
        // After this post the destruction of `thread` waits until io.run has returned. Reports can
        // still come during that wait, so their receiver must still exist, and the caller must not
        // hold a lock that the Reporter takes. If the link had already stopped, the post never
        // runs and the wait ends at once.
        asio::post(io, [this] { SayGoodbye(); });
    }

    void Send(std::vector<uint8_t> message) override {
        asio::post(io, [this, message = std::move(message)]() mutable {
            outbox.push_back(std::move(message));
            // Beast allows one write at a time. A message stays in the queue while it is written,
            // so a size of 1 means that none was under way; later ones are taken up by OnWritten.
            if (outbox.size() == 1) Write();
        });
    }

private:
    static constexpr bool SECURE = std::same_as<Transport, Tls>;
    using Stream = websocket::stream<Transport, false>;

    // Called while the members are being initialized, so `io` has to be declared before `stream`.
    Stream MakeStream() {
        if constexpr (SECURE) {
            asio::ssl::context tls(asio::ssl::context::tls_client);
            tls.set_default_verify_paths();
            tls.set_verify_mode(asio::ssl::verify_peer);
            // The stream's SSL object holds its own reference to the OpenSSL context, so `tls` may
            // end with this function.
            return Stream(io, tls);
        } else {
            return Stream(io);
        }
    }

    // A completion handler that takes the next step, unless this one failed.
    auto Then(void (BeastLink::*next)()) {
        return [this, next](Error error, auto&&...) { error ? Fail(error) : (this->*next)(); };
    }

    std::string BareHost() const {
        // The resolver and the certificate check want an IPv6 address without brackets: "[::1]"
        // has 5 characters, and the 3 from index 1 give "::1".
        return address.host.starts_with('[') ? address.host.substr(1, address.host.size() - 2) : address.host;
    }

    void Resolve() {
        // This one limit covers everything up to the end of the WebSocket handshake, as the timer
        // is not set again before Ping.
        After(options.connectTimeout, &BeastLink::TimeOut);
        const std::string port = !address.port.empty() ? address.port : SECURE ? "443" : "80";
        resolver.async_resolve(BareHost(), port, [this](Error error, const Tcp::resolver::results_type& endpoints) {
            if (error) return Fail(error);
            asio::async_connect(boost::beast::get_lowest_layer(stream), endpoints, Then(&BeastLink::Secure));
        });
    }

    void Secure() {
        Error ignored;
        boost::beast::get_lowest_layer(stream).set_option(Tcp::no_delay(true), ignored);
        if constexpr (SECURE) {
            Tls& tls = stream.next_layer();
            std::string host = BareHost();
            // Names the host in the TLS greeting, so that a server with several certificates can
            // choose the right one.
            SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, host.data());
            // Verifying the chain alone would accept a valid certificate that belongs to another
            // host.
            tls.set_verify_callback(asio::ssl::host_name_verification(host));
            tls.async_handshake(Tls::client, Then(&BeastLink::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        stream.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
            for (const auto& [name, value] : options.headers) request.set(name, value);
        }));
        // The Host header keeps the brackets and names the port only if the address does, as in
        // "[::1]:8080".
        const std::string host = address.port.empty() ? address.host : address.host + ":" + address.port;
        stream.async_handshake(host, address.target, Then(&BeastLink::Start));
    }

    void Start() {
        stream.binary(true);
        stream.auto_fragment(false);
        // The bound is kept here instead, since the stream would first wait for the peer to close.
        stream.read_message_max(0);
        // Beast calls this only from within a read, so pongs are noticed only while one is
        // pending. That is why each message is followed by another Read.
        stream.control_callback([this](websocket::frame_type type, boost::beast::string_view) { OnControl(type); });
        // Has to be set before Ping, which would otherwise measure the silence from the clock's
        // epoch.
        lastHeard = Clock::now();
        report(Opened{});
        Read();
        Ping();
    }

    void Read() { stream.async_read_some(inbox, READ_PART_BYTES, Then(&BeastLink::OnPart)); }

    void OnPart() {
        lastHeard = Clock::now();
        // The parts of a message add up in the inbox, so the bound is exceeded by one part at most
        // before this is noticed.
        if (inbox.size() > options.maxMessageBytes) {
            inbox.clear();
            inbox.shrink_to_fit();
            // Whoever reads it takes it for a message that cannot be read.
            report(Received{});
            return Fail(websocket::error::message_too_big);
        }
        stream.is_message_done() ? OnMessage() : Read();
    }

    void OnMessage() {
        const auto* bytes = static_cast<const uint8_t*>(inbox.data().data());
        Received received{{bytes, bytes + (stream.got_binary() ? inbox.size() : 0)}};
        // Before the report, so that a large message is given back by the time it is read.
        inbox.clear();
        if (inbox.capacity() > KEPT_INBOX_BYTES) inbox.shrink_to_fit();
        if (stream.got_binary()) report(std::move(received));
        Read();
    }

    void OnControl(websocket::frame_type type) {
        lastHeard = Clock::now();
        if (type != websocket::frame_type::pong) return;
        // The division drops fractions: a pong after 42.7 ms counts as 42.
        report(Ponged{static_cast<int>((lastHeard - lastPing) / std::chrono::milliseconds{1})});
    }

    void Ping() {
        if (Clock::now() - lastHeard >= options.idleTimeout) return TimeOut();
        After(options.pingInterval, &BeastLink::Ping);
        // Beast allows one ping at a time. If the last is still being sent, this one is skipped,
        // but the timer set above goes on checking for silence.
        if (std::exchange(pinging, true)) return;
        lastPing = Clock::now();
        stream.async_ping({}, Then(&BeastLink::OnPingSent));
    }

    void OnPingSent() { pinging = false; }

    void Write() { stream.async_write(asio::buffer(outbox.front()), Then(&BeastLink::OnWritten)); }

    void OnWritten() {
        // The write used the message's own memory, so it can be dropped only now.
        outbox.pop_front();
        if (!outbox.empty()) return Write();
        if (leaving) Close();
    }

    void SayGoodbye() {
        if (!stream.is_open()) return Stop();
        leaving = true;
        // Takes the timer over from Ping, and bounds the destructor's wait if the peer does not
        // answer. Messages still queued are written first, and OnWritten then closes.
        After(GOODBYE_TIME, &BeastLink::Stop);
        if (outbox.empty()) Close();
    }

    void Close() { stream.async_close(websocket::close_code::normal, Then(&BeastLink::Stop)); }

    // There is one timer, so this calls off the step that was waiting for it.
    void After(std::chrono::milliseconds delay, void (BeastLink::*step)()) {
        timer.expires_after(delay);
        timer.async_wait([this, step, due = timer.expiry()](Error) {
            // A wait that was called off still gets here, and may even have been queued without an
            // error. It finds another expiry than its own and does nothing.
            if (timer.expiry() == due) (this->*step)();
        });
    }

    void TimeOut() { Fail(asio::error::timed_out); }

    void Fail(Error error) {
        // Beast gives `closed` after a proper closing handshake; anything else counts as a
        // failure. Stop lets no further handler run, so the end is reported once at most.
        report(error == websocket::error::closed ? Report{Closed{}} : Report{Failed{error.message()}});
        Stop();
    }

    void Stop() {
        Error ignored;
        boost::beast::get_lowest_layer(stream).close(ignored);
        io.stop();
    }

    const WebSocketOptions options;
    const Address address;
    const Reporter report;
    boost::beast::flat_buffer inbox;
    std::deque<std::vector<uint8_t>> outbox;  // The first is being written.
    asio::io_context io;
    Tcp::resolver resolver{io};
    asio::steady_timer timer{io};
    Stream stream;
    Clock::time_point lastHeard;
    Clock::time_point lastPing;
    bool pinging = false;
    bool leaving = false;
    std::jthread thread;  // Last, so that it has ended before anything else is destroyed.
};

}  // namespace

std::unique_ptr<WebSocketLink> WebSocketLink::Open(WebSocketOptions options, Reporter report) {
    const auto address = Address::Parse(options.url);
    if (address && address->scheme == "ws")
        return std::make_unique<BeastLink<Tcp::socket>>(std::move(options), *address, std::move(report));
    if (address && address->scheme == "wss")
        return std::make_unique<BeastLink<Tls>>(std::move(options), *address, std::move(report));
    // Runs on the caller's thread, before Open returns. `report` is still intact here, because
    // only the branches that return have moved it.
    report(Failed{"Not a ws or wss address"});
    return nullptr;
}

}  // namespace Vorn
