/*
 * Posts one request at a time and sorts what comes back. A network error leads to an offer to
 * resend, a bad HTTP status to the logout popup, and a decoded reply is handled by its code. The
 * request stays in processingRequest from Send until OnRequestFinished drops it, which is what
 * Resend and the success path work from. A step that wants it kept for another attempt sets
 * staysInFlight before it returns there.
 */
#include "session/net/http_mgr.h"

#include "engine/device/device.h"
#include "engine/net/address.h"
#include "session/net/session_popups.h"
#include "session/net/transport.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

using namespace ScriptLocalization::System;

void ReportStatus(const HttpResponse& response) {
    Log::Info("HTTP Error : {}, {}", response.status, response.message);
    // 502 and 503 mean that the server behind the address is unavailable, so they are told as
    // maintenance. Any other failing status, such as 404 or 500, is told as a fault.
    if (response.status == 502 || response.status == 503) {
        return SessionPopups::ShowLogout(SERVER_MAINTENANCE(), SERVER_MAINTENANCE_MSG());
    }
    SessionPopups::ShowLogout(SERVER_FAULT(), SERVER_FAULT_MSG());
}

void LeaveForUpdate() {
    SessionMgr::Instance()->Logout(false);
    World::Get<Device>().OpenUrl(DataMgr::Instance()->GetAppUpdateURL());
}

}  // namespace

void HttpMgr::SetUrl(const std::string& url) {
    const auto address = Address::Parse(url);
    uri = url;
    // An address that doesn't parse, or has another scheme, stays as it was given. Otherwise wss
    // with host h and port 8080 becomes https, h:8080 and the path /handler; the path of the given
    // address is dropped.
    if (!address || (address->scheme != "ws" && address->scheme != "wss")) return;
    uri = fmt::format("{}://{}{}{}/handler", address->scheme == "ws" ? "http" : "https", address->host,
                      address->port.empty() ? "" : ":", address->port);
}

void HttpMgr::Send(SessionRequest request, bool retry) {
    HttpRequest post{
        .url = uri,
        .headers = {{"Content-Type", "application/x-java-serialized-object"}, {"User-Agent", Transport::UserAgent()}},
        .body = Transport::BeginSend(request.baseReq, retry),
        .timeout = std::chrono::seconds{REQUEST_TIMEOUT}};
    if (cookie) post.headers["Cookie"] = *cookie;
    // Moved only now, since BeginSend above still had to mark and encode request.baseReq.
    processingRequest = std::move(request);
    progress = 0;
    Http::Send(std::move(post), {this, &HttpMgr::OnRequestFinished}, {this, [this](float share) { progress = share; }});
}

void HttpMgr::Resend() {
    // Send takes its request by value, so it works on a copy while it assigns processingRequest
    // anew.
    if (processingRequest) Send(*processingRequest, true);
}

void HttpMgr::OnRequestFinished(const HttpResponse& response) {
    SessionMgr::Instance()->HideWaitingPopover();
    if (!processingRequest) return;
    if (response.IsNetworkError()) {
        OfferResend(response);
    } else if (!response.IsSuccess()) {
        ReportStatus(response);
    } else {
        // A reply without the header leaves the earlier cookie in use.
        if (const auto value = response.Header("SET-COOKIE")) cookie = value;
        const auto reply = Transport::DecodeReply(response.body);
        Guarded([&] { reply ? HandleReply(*reply) : SessionPopups::ShowInvalidResponse(); });
    }
    // The exchange makes the flag good for one finish only: a resend that succeeds drops the
    // request, unless it is kept again.
    if (!std::exchange(staysInFlight, false)) processingRequest.reset();
}

void HttpMgr::OfferResend(const HttpResponse& response) {
    Log::Info("HTTP Error : {}, {}", NameOf(response.state), response.message);
    // The popup's button may come much later, and Resend does nothing without the request. Until
    // then IsProcessing stays true.
    staysInFlight = true;
    const auto offer = [this](Entry title, Entry message) {
        SessionPopups::Show(title(), message(), CONNECTION_RETRY(), {this, &HttpMgr::Resend});
    };
    switch (response.state) {
        case HttpState::Error: return offer(CONNECTION_ERROR, CONNECTION_ERROR_MSG);
        case HttpState::TimedOut: return offer(CONNECTION_TIMEOUT, CONNECTION_TIMEOUT_MSG);
        default: return offer(CONNECTION_FAILED, CONNECTION_FAILED_MSG);
    }
}

void HttpMgr::HandleReply(const BaseRes& reply) {
    using Code = Common::ResponseCode;
    // The version comes before the code, so an outdated client is sent to the update even when the
    // server answered Ok.
    if (!SessionMgr::IsVersionAllowed(reply)) {
        return SessionPopups::Show(CLIENT_INVALID_VER(), CLIENT_INVALID_VER_MSG(), CLIENT_UPDATE(),
                                   {this, LeaveForUpdate});
    }
    const Code code = reply.Common->Code;
    if (code == Code::Ok) return HandleSuccess(reply);
    Log::Info("Recv response : {}, {}", reply.Response.Name(), Transport::NameOf(code));
    if (code == Code::Retry) return HandleRetry();
    Transport::NoteRefusal(code);
    // RefusalTexts would explain InvalidTicket as an invalid request; here it is shown as a server
    // fault. NoteRefusal has already had the real code.
    SessionPopups::ShowRefusal(code == Code::InvalidTicket ? Code::Fault : code);
}

void HttpMgr::HandleSuccess(const BaseRes& reply) {
    Log::Info("Recv response : {}", reply.Response.Name());
    retryCount = 0;
    if (!processingRequest) return;
    // A copy, since the handler may well send the next request.
    const SessionRequest request = *processingRequest;
    // The session takes in the reply before the handler runs, and the result's message follows
    // last.
    SessionMgr::Instance()->Accept(reply);
    request.callback(request.baseReq, reply);
    Result result = *reply.Result;
    // With an empty title ShowResult picks its default by the result code.
    if (Extensions::Failed(reply)) result.ResultTitle.clear();
    if (!result.ResultMsg.empty()) SessionPopups::ProcessResultMsg(result, request.fallback);
}

void HttpMgr::HandleRetry() {
    // The count runs since the last success. With a limit of 3, the first three Retry codes resend
    // and the fourth shows the logout popup.
    if (++retryCount > MAX_RETRY_COUNT) return SessionPopups::ShowLogout(CONNECTION_UNSTABLE(), CONNECTION_RECONNECT());
    Log::Info("Retry count : {}", retryCount);
    staysInFlight = true;
    Resend();
}

}  // namespace Vorn
