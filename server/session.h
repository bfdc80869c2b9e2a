#pragma once

#include "server/delta.h"
#include "server/game.h"

namespace Vorn::Server {

// One client's conversation: the handshake, the login, and then the requests of that account.
class Session {
public:
    explicit Session(Game& game) : game(game) {}

    // Whatever the request changed has been committed by the time this returns.
    BaseRes Respond(const BaseReq& envelope);

private:
    template <class... Requests>
    bool Dispatch(const IRequest& request, BaseRes& reply);
    template <class Request>
    void Serve(const Request& request, BaseRes& reply);
    template <class Request>
    void Handle(const Request& request, BaseRes& reply);
    void Handle(const WarmReq& request, BaseRes& reply);
    void Handle(const LoginReq& request, BaseRes& reply);
    Common::ResponseCode Route(const IRequest& request, BaseRes& reply);

    Game& game;
    std::vector<uint8_t> iv;
    // Whatever version the client names, up to the length of a version string, is accepted.
    List<String> versions;
    // 0 before the login.
    int64_t uid = 0;
    std::string guid;
    // State is sent only once the client has asked for it, because it needs the tables first.
    std::optional<Mirror> mirror;
};

}  // namespace Vorn::Server
