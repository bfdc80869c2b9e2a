#pragma once

#include <optional>

#include "engine/net/http.h"
#include "frame/singleton.h"
#include "session/net/request.h"

namespace Vorn {

// Carries the same envelopes as HTTP posts. The game itself sends through SocketMgr.
class HttpMgr : public Singleton<HttpMgr> {
public:
    static constexpr int REQUEST_TIMEOUT = 30;
    static constexpr int MAX_RETRY_COUNT = 3;

    // A WebSocket address stands for "/handler" on its host and port.
    void SetUrl(const std::string& url);
    void Send(SessionRequest request, bool retry);
    bool IsProcessing() const { return processingRequest.has_value(); }
    // How much of the current reply has arrived, from 0 to 1.
    float Progress() const { return progress; }

private:
    void Resend();
    void OnRequestFinished(const HttpResponse& response);
    void OfferResend(const HttpResponse& response);
    void HandleReply(const BaseRes& reply);
    void HandleSuccess(const BaseRes& reply);
    void HandleRetry();

    std::string uri;
    std::optional<SessionRequest> processingRequest;
    std::optional<std::string> cookie;
    bool staysInFlight = false;  // A resend is under way or on offer.
    int retryCount = 0;
    float progress = 0;
};

}  // namespace Vorn
