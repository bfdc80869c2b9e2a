#include "tests/server/sockets.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace Vorn::Server {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;

struct Socket::Stream {
    asio::io_context context;
    websocket::stream<asio::ip::tcp::socket, false> socket{context};
};

Socket::Socket(uint16_t port) : stream(std::make_unique<Stream>()) {
    stream->socket.next_layer().connect({asio::ip::address_v4::loopback(), port});
    stream->socket.handshake("127.0.0.1", "/vorn");
    stream->socket.binary(true);
}

Socket::~Socket() = default;

std::vector<uint8_t> Socket::Exchange(std::span<const uint8_t> frame) {
    stream->socket.write(asio::buffer(frame.data(), frame.size()));
    std::vector<uint8_t> reply;
    auto buffer = asio::dynamic_buffer(reply);
    stream->socket.read(buffer);
    return reply;
}

bool Socket::PongsBefore(std::span<const uint8_t> frame) {
    bool ponged = false;
    stream->socket.control_callback(
        [&](websocket::frame_type type, auto) { ponged = type == websocket::frame_type::pong; });
    stream->socket.ping({});
    Exchange(frame);
    stream->socket.control_callback();
    return ponged;
}

Fetched Fetch(uint16_t port, const std::string& path, std::span<const uint8_t> body, const std::string& cookie) {
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    socket.connect({asio::ip::address_v4::loopback(), port});
    http::request<http::string_body> request(body.empty() ? http::verb::get : http::verb::post, path, 11);
    request.set(http::field::cookie, cookie);
    request.body().assign(body.begin(), body.end());
    request.prepare_payload();
    http::write(socket, request);

    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    return {static_cast<int>(response.result_int()), response[http::field::set_cookie], response.body()};
}

}  // namespace Vorn::Server
