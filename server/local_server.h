#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "protocol/envelope.h"

namespace Vorn::Server {

class Game;
class Transport;
struct Player;

struct Options {
    std::filesystem::path dataDir;
    // Empty: the folder Tables beside the program.
    std::filesystem::path tablesDir;
    // 0 takes a free port.
    uint16_t port = 0;
    // Whether the developer requests are answered.
    bool dev = false;
    // Makes chests, shops and opponents repeatable. Credentials and cookies never depend on it.
    std::optional<uint32_t> seed;
    // Seconds since 1970, read on the server's thread. Empty: the system's clock.
    std::function<double()> clock;
    // A connection that has sent nothing for this long is dropped. A game pings every second.
    std::chrono::milliseconds idleLimit = std::chrono::seconds{60};
    // So is one that has been sending one message for this long, however it stirs meanwhile. A game's largest message,
    // the report of a match, takes well under 10 kB, and even a frame at the bound arrives in time at 70 kbit/s.
    std::chrono::milliseconds messageLimit = std::chrono::seconds{120};
};

// Stands between a request and its reply, on the server's thread. The request takes effect only if it calls `respond`,
// and throwing drops the connection.
using Interceptor = std::function<BaseRes(const std::function<BaseRes()>& respond)>;

// The server, listening on loopback and running on a thread of its own for as long as this object lives.
class LocalServer {
public:
    // Throws, with a line a person can act on, when the tables, the data folder or the port cannot be used.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    uint16_t Port() const;
    // What the client takes as its application address: "http://127.0.0.1:PORT".
    std::string Url() const;

    // Edits every account, and each one made from now on. A client learns of it with its next reply.
    void Arrange(std::function<void(Player&)> edit);
    void DropConnections();
    // An empty one lets the replies pass again.
    void Intercept(Interceptor next);

private:
    Interceptor interceptor;
    std::unique_ptr<Game> game;
    std::unique_ptr<Transport> transport;
};

}  // namespace Vorn::Server
