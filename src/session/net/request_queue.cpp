/*
 * Passes a request to the socket at once, or lets it wait while another is in flight or the
 * connection is closed. SendNext brings the waiting ones back through Send, so the session block
 * is stamped when a request leaves and not when it joins the queue.
 */
#include "session/net/request_queue.h"

#include "gamedata/data_mgr.h"
#include "session/net/socket_mgr.h"

namespace Vorn {

void RequestQueue::Send(SessionRequest request, bool force) {
    SocketMgr& socket = *SocketMgr::Instance();
    const std::string_view name = request.baseReq.Request.Name();
    // `force` skips this check only; on a closed connection a forced request waits like the
    // others.
    if (!force && socket.IsProcessing()) {
        Log::Info("Queue request : {}", name);
        return requests.push_back(std::move(request));
    }
    requestName = fmt::format("Vorn.Protocols.{}", name);
    // Before any reply has been accepted there is no block, and Common stays as the sender left
    // it.
    if (sessionCommon) {
        sessionCommon->DataHash = DataMgr::Instance()->DataHash();
        request.baseReq.Common = sessionCommon;
    }
    if (socket.IsOpen()) return socket.Send(std::move(request), false);
    // Only a new login opens a connection; the transport has told the player so.
    Log::Info("Reconnect, Queue request : {}", name);
    requests.push_back(std::move(request));
}

// Sends nothing itself: the request waits for SendNext.
void RequestQueue::PutFirst(SessionRequest request) {
    Log::Info("Queue request first: {}", request.baseReq.Request.Name());
    requests.push_front(std::move(request));
}

void RequestQueue::SendNext() {
    // Checked before the pop, since Send would put a request that can't leave at the back and lose
    // its turn.
    if (requests.empty() || !SocketMgr::Instance()->IsOpen() || SocketMgr::Instance()->IsProcessing()) return;
    SessionRequest next = std::move(requests.front());
    requests.pop_front();
    Send(std::move(next));
}

}  // namespace Vorn
