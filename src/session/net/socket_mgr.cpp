#include "session/net/socket_mgr.h"

#include "codec/framing.h"
#include "engine/device/device.h"
#include "frame/app.h"
#include "protocol/wire.h"
#include "session/net/session_popups.h"
#include "session/net/transport.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

// A developer may be holding the server at a breakpoint.
std::chrono::seconds IdleTimeout() {
    return std::chrono::seconds{App::Dev() ? 300 : 60};
}

}  // namespace

void SocketMgr::Connect(const std::string& url, Callback<> success, Callback<> failure) {
    if (webSocket) return;
    OnSucceeded = std::move(success);
    OnFailed = std::move(failure);
    webSocket = std::make_unique<WebSocket>(WebSocketOptions{.url = url,
                                                             .headers = {{"User-Agent", Transport::UserAgent()}},
                                                             .idleTimeout = IdleTimeout(),
                                                             .maxMessageBytes = Codec::MAX_FRAME_BYTES});
    webSocket->onOpen.Add(this, &SocketMgr::OnOpen);
    webSocket->onBinary.Add(this, &SocketMgr::OnBinary);
    webSocket->onClosed.Add(this, [this] {
        Log::Info("{}", "WebSocket Closed! {:code}, {:message}");
        OnLost();
    });
    webSocket->onError.Add(this, [this](const std::string& reason) {
        Log::Info("WebSocket Error!: {}", reason);
        OnLost();
    });
}

void SocketMgr::Send(SessionRequest request, bool retry) {
    if (!webSocket) return;
    auto bytes = Transport::BeginSend(request.baseReq, retry);
    Log::Info("Send request: {}, Length: {}", request.baseReq.Request.Name(), bytes.size());
    processingRequest = std::move(request);
    secondsInFlight = 0;
    webSocket->Send(std::move(bytes));
}

void SocketMgr::Disconnect() {
    if (!webSocket) return;
    webSocket.reset();
    OnLost();
}

void SocketMgr::Release() {
    Disconnect();
    isDisconnecting = false;
    OnSucceeded = OnFailed = nullptr;
}

void SocketMgr::OnOpen() {
    Log::Info("WebSocket Open!");
    OnFailed = nullptr;
    std::exchange(OnSucceeded, nullptr)();
}

void SocketMgr::OnLost() {
    SessionMgr::Instance()->ClearWaitingPopover();
    processingRequest.reset();
    isDisconnecting = true;
}

void SocketMgr::OnFrame(float dt) {
    // The network's deliveries come first in a frame, so the replies that they brought have been handled by now, and
    // their bytes are gone.
    GiveBackReadMessages();
    // Pongs keep the connection open, so a server that answers nothing else would hold the player for ever.
    if (IsProcessing()) {
        secondsInFlight += dt;
        if (std::chrono::duration<float>(secondsInFlight) > IdleTimeout()) Disconnect();
    }
    if (!std::exchange(isDisconnecting, false)) return;
    OnSucceeded = nullptr;
    if (const auto onFailed = std::exchange(OnFailed, nullptr)) return onFailed();
    if (!World::Get<Device>().IsQuitRequested()) SessionPopups::ShowRefusal(Common::ResponseCode::InvalidSession);
}

void SocketMgr::OnBinary(std::span<const uint8_t> frame) {
    Log::Info("Binary Message received from server. Length: {}", frame.size());
    const auto reply = Transport::DecodeReply(frame);
    if (const auto chat = reply->Message.As<ChatMsg>()) {
        return Log::Info("Chat Message = Name: {}, Chat: {}.", chat->Name, chat->Chat);
    }
    if (!processingRequest) return Log::Info("Dropped a reply to no request.");
    SessionMgr::Instance()->HideWaitingPopover();
    if (IsOtherResponse(*reply)) return Log::Info("Recv other response : {}", reply->Response.Name());
    // Any other reply settles the wait, even one that leaves the request to the logout; and a handler may release the
    // connection.
    webSocket->Answered();
    if (!reply->Common) {
        Log::Info("Invalid response.");
        return SessionPopups::ShowInvalidResponse();
    }
    // A copy, since a handler may log out.
    const SessionRequest request = *processingRequest;
    if (reply->Common->Code != Common::ResponseCode::Ok) {
        HandleRefusal(request, reply->Common->Code);
    } else if (!reply->Response) {
        HandleEmptyReply(*reply);
    } else {
        Guarded([&] { HandleReply(request, *reply); });
    }
    processingRequest.reset();
}

bool SocketMgr::IsOtherResponse(const BaseRes& reply) const {
    return reply.Common && reply.Common->Code == Common::ResponseCode::Ok && reply.Response &&
           reply.Response.Key() != processingRequest->baseReq.Request.Key();
}

void SocketMgr::HandleReply(const SessionRequest& request, const BaseRes& reply) {
    Log::Info("Recv response : {}", reply.Response.Name());
    SessionMgr::Instance()->Accept(reply);
    request.callback(request.baseReq, reply);
    if (!reply.Result->ResultMsg.empty()) SessionPopups::ProcessResultMsg(*reply.Result, request.fallback);
}

void SocketMgr::HandleEmptyReply(const BaseRes& reply) {
    Log::Info("Recv empty response.");
    if (!reply.Result) return SessionPopups::ShowInvalidResponse();
    // No handler has run, so even a success leaves the sender waiting: the button has to log out.
    SessionPopups::ShowResult(*reply.Result, {this, [] { SessionMgr::Instance()->Logout(false); }});
}

void SocketMgr::HandleRefusal(const SessionRequest& request, Common::ResponseCode code) {
    Log::Info("Recv response : {}", Transport::NameOf(code));
    lastRefusal = code;
    Transport::NoteRefusal(code);
    request.fallback ? request.fallback() : SessionPopups::ShowRefusal(code);
}

}  // namespace Vorn
