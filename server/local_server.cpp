/*
 * Joins the transport, which carries messages, to the game, which answers them. Each conversation
 * decodes a request, lets its own session respond, by way of the interceptor if there is one, and
 * encodes the reply to suit the carrier.
 */
#include "server/local_server.h"

#include <fmt/format.h>

#include "protocol/wire.h"
#include "server/net/transport.h"
#include "server/session.h"

namespace Vorn::Server {
namespace {

// Declared first in a scope, it gives back what a large message took once the message and its reply are gone, also
// when reading it failed.
struct GiveBackOnLeaving {
    ~GiveBackOnLeaving() { GiveBackReadMessages(); }
};

Conversation Converse(Game& game, const Interceptor& interceptor, Carrier carrier) {
    // Held by reference, the interceptor can change for conversations already under way.
    return [session = Session(game), &interceptor, carrier](std::span<const uint8_t> message) mutable {
        const GiveBackOnLeaving giveBack;
        const auto respond = [&] { return session.Respond(*Decode<BaseReq>(message)); };
        const BaseRes reply = interceptor ? interceptor(respond) : respond();
        return carrier == Carrier::Http ? EncodePlain(reply) : Encode(reply);
    };
}

}  // namespace

// The transport is made last, as its thread may use the game and the interceptor at once.
// Destroyed first, it ends that thread while both still exist.
LocalServer::LocalServer(const Options& options)
    : game(std::make_unique<Game>(options)),
      transport(std::make_unique<Transport>(options.port, Patience{options.idleLimit, options.messageLimit},
                                            [this](Carrier by) { return Converse(*game, interceptor, by); })) {}

LocalServer::~LocalServer() = default;

uint16_t LocalServer::Port() const {
    return transport->Port();
}

std::string LocalServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", Port());
}

void LocalServer::Arrange(std::function<void(Player&)> edit) {
    // Runs on the server's thread and waits, so what the edit throws arrives here. Called on that
    // thread itself, as from an interceptor, it would wait forever.
    transport->Call([&] { game->Arrange(std::move(edit)); });
}

void LocalServer::Intercept(Interceptor next) {
    transport->Call([&] { interceptor = std::move(next); });
}

void LocalServer::DropConnections() {
    transport->DropConnections();
}

}  // namespace Vorn::Server
