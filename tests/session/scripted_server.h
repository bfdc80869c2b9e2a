#pragma once

#include <map>
#include <mutex>

#include "protocol/records.h"
#include "tests/engine/net/loopback.h"

namespace Vorn {

// A server on a real socket that logs in one small account, and misbehaves as it is told to.
class ScriptedServer {
public:
    // What goes out for one request: `before`, then the reply.
    struct Exchange {
        BaseRes reply;
        std::vector<std::string> before;
        bool silent = false;
        // The reply waits for the client's next ping, as that of a slow server would.
        bool late = false;
        bool hangUp = false;
        int httpStatus = 200;
        std::string httpHeaders;
    };
    using Script = std::function<void(Exchange&)>;

    struct Page {
        int status;
        std::string body;
    };

    static GameData Tables();
    static std::string Bytes(const BaseRes& reply);

    // Edits the good reply to each such request from now on.
    template <RequestRecord Req>
    void On(Script script) {
        const std::scoped_lock lock(mutex);
        scripts[Req::Reply::RESPONSE_KEY] = std::move(script);
    }
    void SetPage(const std::string& path, Page page);

    std::string Url(std::string_view scheme = "http", std::string_view path = "") const {
        return listener.Url(scheme, path);
    }
    // The requests that have arrived, and their names; each is handed out once.
    std::vector<BaseReq> TakeRequests();
    std::vector<std::string> TakeNames();
    std::string LastHead();

private:
    void Serve(Peer peer);
    void ServeSocket(Peer peer);
    void ServePost(Peer peer, const std::string& head);
    Page PageFor(const std::string& head);
    Exchange Answer(const std::string& message);

    std::mutex mutex;
    std::map<int, Script> scripts;
    std::map<std::string, Page> pages;
    std::vector<BaseReq> requests;
    std::string lastHead;
    Loopback listener{[this](Peer peer) { Serve(peer); }};
};

}  // namespace Vorn
