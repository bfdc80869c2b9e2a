#include "devtools/stress/stress_bot.h"

#include "engine/net/http.h"
#include "gamedata/record_extensions.h"
#include "protocol/requests/account.h"
#include "session/net/transport.h"

namespace Vorn {
namespace {

constexpr std::chrono::milliseconds THREAD_FREQUENCY{100};

}  // namespace

BaseBot::BaseBot(int idx, BotContext& context)
    : context(context), userAgent(fmt::format("Bot{}/{}", idx, context.version)) {}

void BaseBot::Start() {
    thread = std::jthread([this](std::stop_token token) {
        stop = std::move(token);
        try {
            Run();
        } catch (const std::exception& failure) {
            Report(failure.what());
        }
        // A script that stopped short leaves the bot listed, as one that waits for its reply, until it is stopped.
        while (!done && !stop.stop_requested()) std::this_thread::sleep_for(THREAD_FREQUENCY);
    });
}

std::string BaseBot::Status() const {
    const std::lock_guard lock{statusMutex};
    return status;
}

void BaseBot::SetStatus(std::string value) {
    const std::lock_guard lock{statusMutex};
    status = std::move(value);
}

std::string BaseBot::TakeReport() {
    const std::lock_guard lock{statusMutex};
    return std::exchange(report, {});
}

void BaseBot::Report(std::string line) {
    const std::lock_guard lock{statusMutex};
    report = std::move(line);
}

Ref<BaseRes> BaseBot::Exchange(BaseReq baseReq) {
    SetStatus("Request");
    if (sessionCommon) {
        sessionCommon->DataHash = context.dataHash;
        sessionCommon->Retry = false;
        baseReq.Common = sessionCommon;
    }
    auto reply = Decode<BaseRes>(Post(EncodePlain(baseReq)));
    if (const auto code = reply->Common->Code; code != Common::ResponseCode::Ok)
        throw std::runtime_error(
            fmt::format("Recv response : {}, {}", reply->Response.Name(), Transport::NameOf(code)));
    sessionCommon = reply->Common;
    return reply;
}

std::vector<uint8_t> BaseBot::Post(std::vector<uint8_t> body) {
    HttpRequest request{.url = context.url, .headers = {{USER_AGENT, userAgent}}, .body = std::move(body)};
    if (!cookie.empty()) request.headers[COOKIE] = cookie;
    if (context.waitsForever) request.timeout = {};

    do {
        if (stop.stop_requested()) throw std::runtime_error("stopped");
    } while (!context.connections.try_acquire_for(THREAD_FREQUENCY));
    HttpResponse response = Http::Perform(std::move(request), stop);
    context.connections.release();

    if (response.IsNetworkError()) {
        const std::string_view state = NameOf(response.state);
        throw std::runtime_error(response.message.empty()
                                     ? fmt::format("HTTP Error : {}", state)
                                     : fmt::format("HTTP Error : {}, {}", state, response.message));
    }
    if (!response.IsSuccess())
        throw std::runtime_error(fmt::format("HTTP Error : {}, {}", response.status, response.message));
    cookie = response.Header(SET_COOKIE).value_or(cookie);
    return std::move(response.body);
}

void StressBot::Run() {
    using Extensions::Failed;
    if (Failed(*SendReq(WarmReq{}))) return;
    const auto login =
        SendReq(LoginReq{.StoreType = context.storeType, .PushToken = context.pushToken, .DeviceId = context.deviceId});
    if (Failed(*login) || Failed(*SendReq(AgreeReq{}))) return;
    // The player data and the name go on whatever the server made of them.
    SendReq(UserInfoReq{login->Response.As<LoginRes>()->AccountInfo->Uid, context.regionCode});
    SendReq(NameReq{userAgent});
    MarkDone();
}

}  // namespace Vorn
