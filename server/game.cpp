/*
 * Makes, loads and saves the players for all sessions, over one set of tables, one store and one
 * source of chance. A Player is given a single reading of the clock when it is made. Load settles
 * it in memory only; Save settles it again and stores it.
 */
#include "server/game.h"

#include <chrono>

#include "protocol/credential.h"
#include "server/rules/account.h"

namespace Vorn::Server {
namespace {

double SystemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::filesystem::path TablesBesideProgram() {
    // The link leads to the running program, whatever the working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Tables";
}

}  // namespace

// A seed counts whenever it is given, even 0.
Game::Game(const Options& options)
    : dev(options.dev),
      loginKey(LoginKey()),
      tables(Tables::Load(options.tablesDir.empty() ? TablesBesideProgram() : options.tablesDir)),
      store(options.dataDir),
      chance(options.seed ? *options.seed : std::random_device()()),
      clock(options.clock ? options.clock : SystemTime) {}

Player Game::Load(int64_t uid) {
    Player player{store.Load(uid), tables, store, chance, clock()};
    Settle(player);
    return player;
}

Player Game::Create() {
    Player player{{}, tables, store, chance, clock()};
    Found(player);
    // Before Add, so that the account is first stored with the edits already made, in the order
    // they were arranged.
    for (const auto& edit : arrangements) edit(player);
    store.Add(player);
    return player;
}

void Game::Save(Player& player) {
    Settle(player);
    store.Save(player);
}

void Game::Arrange(std::function<void(Player&)> edit) {
    Transaction transaction = store.Begin();
    for (int64_t uid : store.Uids()) {
        Player player = Load(uid);
        edit(player);
        Save(player);
    }
    // An edit that throws for one account reaches neither the commit nor the list for new
    // accounts.
    transaction.Commit();
    arrangements.push_back(std::move(edit));
}

}  // namespace Vorn::Server
