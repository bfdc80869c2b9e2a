#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Blocking connections to a loopback port. They throw when the server hangs up.
namespace Vorn::Server {

class Socket {
public:
    explicit Socket(uint16_t port);
    ~Socket();

    std::vector<uint8_t> Exchange(std::span<const uint8_t> frame);
    // Whether a ping sent ahead of the frame was answered.
    bool PongsBefore(std::span<const uint8_t> frame);

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
};

struct Fetched {
    int status = 0;
    std::string cookie;
    std::string body;
};

// A POST when there is a body, else a GET.
Fetched Fetch(uint16_t port, const std::string& path, std::span<const uint8_t> body = {},
              const std::string& cookie = {});

}  // namespace Vorn::Server
