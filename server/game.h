#pragma once

#include "server/local_server.h"
#include "server/rules/player.h"

namespace Vorn::Server {

// What all sessions share. It is used from one thread at a time.
class Game {
public:
    explicit Game(const Options& options);

    // Each is settled up to the present, and is kept by Save.
    Player Load(int64_t uid);
    Player Create();
    void Save(Player& player);

    void Arrange(std::function<void(Player&)> edit);

    const bool dev;
    const std::string loginKey;
    const Tables tables;
    Store store;

private:
    Chance chance;
    std::function<double()> clock;
    std::vector<std::function<void(Player&)>> arrangements;
};

}  // namespace Vorn::Server
