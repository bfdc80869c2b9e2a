#include "devtools/stress/stress_bot.h"

#include "engine/net/http.h"
#include "gamedata/record_extensions.h"
#include "protocol/requests/account.h"

namespace Vorn {
namespace {

constexpr std::chrono::milliseconds STOP_POLL{100};

}  // namespace

BaseBot::BaseBot(int idx, BotContext& context)
    : context(context), userAgent(fmt::format("Bot{}/{}", idx, context.version)) {}

void BaseBot::Start() {
    thread = std::jthread([this](std::stop_token token) {
        stop = std::move(token);
        try {
            Run();
            done = true;
        } catch (const std::exception& failure) {
            SetStatus(fmt::format("Failed, {}", failure.what()));
        }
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

Ref<BaseRes> BaseBot::Exchange(BaseReq baseReq) {
    SetStatus("Request");
    if (sessionCommon) {
        sessionCommon->DataHash = context.dataHash;
        sessionCommon->Retry = false;
        baseReq.Common = sessionCommon;
    }
    auto reply = Decode<BaseRes>(Post(EncodePlain(baseReq)));
    if (reply->Common->Code != Common::ResponseCode::Ok)
        throw std::runtime_error(fmt::format("response code {}", static_cast<int>(reply->Common->Code)));
    sessionCommon = reply->Common;
    if (Extensions::Failed(*reply)) throw std::runtime_error("refused " + reply->Result->ResultMsg);
    return reply;
}

std::vector<uint8_t> BaseBot::Post(std::vector<uint8_t> body) {
    HttpRequest request{.url = context.url, .headers = {{USER_AGENT, userAgent}}, .body = std::move(body)};
    if (!cookie.empty()) request.headers[COOKIE] = cookie;
    if (context.waitsForever) request.timeout = {};

    do {
        if (stop.stop_requested()) throw std::runtime_error("stopped");
    } while (!context.connections.try_acquire_for(STOP_POLL));
    HttpResponse response = Http::Perform(std::move(request), stop);
    context.connections.release();

    if (response.IsNetworkError()) throw std::runtime_error(fmt::format("HTTP Error : {}", NameOf(response.state)));
    if (!response.IsSuccess())
        throw std::runtime_error(fmt::format("HTTP Error : {}, {}", response.status, response.message));
    cookie = response.Header(SET_COOKIE).value_or(cookie);
    return std::move(response.body);
}

void StressBot::Run() {
    SendReq(WarmReq{});
    const auto login =
        SendReq(LoginReq{.StoreType = context.storeType, .PushToken = context.pushToken, .DeviceId = context.deviceId});
    SendReq(AgreeReq{});
    SendReq(UserInfoReq{login->AccountInfo->Uid, context.regionCode});
    SendReq(NameReq{userAgent});
}

}  // namespace Vorn
