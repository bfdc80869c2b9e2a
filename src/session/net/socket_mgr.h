#pragma once

#include <memory>
#include <optional>

#include "engine/net/web_socket.h"
#include "frame/singleton.h"
#include "session/net/request.h"

namespace Vorn {

// The connection to the game server. It carries one request at a time and turns every failure into a popup or a
// fallback. It never reconnects by itself: only a logout makes a new connection possible.
class SocketMgr : public Singleton<SocketMgr> {
public:
    bool IsOpen() const { return webSocket && webSocket->IsOpen(); }
    bool IsProcessing() const { return processingRequest.has_value(); }
    // In milliseconds; -1 without a connection.
    int Latency() const { return webSocket ? webSocket->Latency() : -1; }

    // Does nothing until the connection before it has been released. An address that is not ws or wss fails.
    void Connect(const std::string& url, Callback<> success, Callback<> failure);
    void Send(SessionRequest request, bool retry);
    // Releases the connection and reports it as lost.
    void Disconnect();
    // Releases it without a word, for a logout.
    void Release();

    // The code of the last refusal, for a fallback that wants to explain it.
    Common::ResponseCode LastRefusal() const { return lastRefusal; }

private:
    void OnFrame(float dt) override;
    void OnOpen();
    void OnBinary(std::span<const uint8_t> frame);
    // A good reply to another request than the one in flight, which is passed over.
    bool IsOtherResponse(const BaseRes& reply) const;
    void OnLost();
    void HandleReply(const SessionRequest& request, const BaseRes& reply);
    void HandleEmptyReply(const BaseRes& reply);
    void HandleRefusal(const SessionRequest& request, Common::ResponseCode code);

    std::unique_ptr<WebSocket> webSocket;
    std::optional<SessionRequest> processingRequest;
    float secondsInFlight = 0;
    bool isDisconnecting = false;
    Callback<> OnSucceeded;
    Callback<> OnFailed;
    Common::ResponseCode lastRefusal{};
};

}  // namespace Vorn
