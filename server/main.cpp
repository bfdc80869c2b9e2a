/*
 * Runs the server as a program of its own: lays the flags over the defaults, starts a LocalServer,
 * prints its address and waits for SIGINT or SIGTERM. The exit status is 0 after such a stop or a
 * call for help, WRONG_FLAG for a bad command line and EXIT_FAILURE for other errors.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/local_server.h"

namespace {

constexpr int WRONG_FLAG = 2;
constexpr uint16_t DEFAULT_PORT = 5000;

// Where the server that the game starts keeps its accounts: "server" in the game's data folder, found as the client
// finds it.
std::filesystem::path DefaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is passed over: "/data" gives /data/vorn/server, while "data" falls
    // back to .local/share under HOME.
    const std::filesystem::path shared =
        data && *data == '/' ? std::filesystem::path(data) : std::filesystem::path(home ? home : ".") / ".local/share";
    return shared / "vorn" / "server";
}

void ServeUntilStopped(const Vorn::Server::Options& options) {
    // Blocked before the server's thread starts, so that only this one receives them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    Vorn::Server::LocalServer server(options);
    fmt::print("listening on {}\n", server.Url());
    // Output to a pipe stays in a buffer, so without this a program waiting for the address would
    // not see it while the server runs.
    std::fflush(stdout);
    int received = 0;
    // Once this returns, the server goes out of scope and its thread ends.
    sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Vorn::Server::Options options{.dataDir = DefaultDataDir(), .port = DEFAULT_PORT};
    CLI::App app("Vorn's local server. It listens on loopback only.", "vorn-server");
    app.add_option("--data-dir", options.dataDir, "Where the accounts are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--port", options.port, "The port; 0 takes a free one")->type_name("N")->capture_default_str();
    app.add_flag("--dev", options.dev, "Answer the developer requests");
    // CallForHelp is itself a ParseError, so it has to be caught first, or asking for help would
    // end as a wrong flag.
    try {
        app.parse(argc, argv);
        ServeUntilStopped(options);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "vorn-server: {}\n", error.what());
        return WRONG_FLAG;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorn-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
