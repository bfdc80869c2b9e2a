/*
 * Asks the application endpoint over HTTP for the game server's address and for the service
 * status. Each request keeps its callback in a member until the answer comes, then empties that
 * member and calls it. Development builds skip the address request and derive the address from the
 * endpoint itself.
 */
#include "session/login/app_status.h"

#include "engine/net/address.h"
#include "engine/net/http.h"
#include "engine/scene/routine.h"
#include "frame/app.h"
#include "session/login/white_space.h"

namespace Vorn {
namespace {

constexpr const char* PRODUCTION_PORT = "5000";

std::string Endpoint(std::string_view lastSegment) {
    return fmt::format("{}/app/tesk/{}", App::Build().appUrl, lastSegment);
}

Address AppAddress() {
    return Address::Parse(App::Build().appUrl).value_or(Address{});
}

std::string ProductionUrl() {
    return fmt::format("ws://{}:{}/vorn", AppAddress().host, PRODUCTION_PORT);
}

// A developer's server is the application endpoint itself.
std::string DevelopmentUrl() {
    const Address app = AppAddress();
    return fmt::format("{}://{}{}{}/vorn", app.scheme == "https" ? "wss" : "ws", app.host, app.port.empty() ? "" : ":",
                       app.port);
}

}  // namespace

void AppStatus::CheckUrl(Callback<const std::string&> result) {
    OnOverrideResult = std::move(result);
    // The member is emptied before the call, so a callback that starts another check does not have
    // its new callback wiped.
    const auto deliver = [this](const std::string& url) { std::exchange(OnOverrideResult, nullptr)(url); };
    if (App::Dev()) {
        // The zero delay keeps the callback from running inside CheckUrl.
        Delay(this, 0, [deliver] { deliver(DevelopmentUrl()); });
        return;
    }
    const std::string query = Endpoint(App::Build().version);
    const auto onAnswer = [this, deliver, query](const HttpResponse& response) {
        // Set before the delivery, because the receiver reads it to tell an unreachable endpoint
        // from one without an override.
        NetworkError = response.IsNetworkError();
        if (!response.IsSuccess()) return deliver(ProductionUrl());
        Log::Info("OVERRIDE-URL: {}", query);
        deliver(Trim(response.Text()));
    };
    Http::Send({.url = query}, {this, onAnswer});
}

void AppStatus::CheckStatus(Callback<const std::optional<std::string>&> result) {
    OnStatusResult = std::move(result);
    const auto onAnswer = [this](const HttpResponse& response) {
        const auto deliver = std::exchange(OnStatusResult, nullptr);
        if (!response.IsSuccess()) return deliver(std::nullopt);
        Log::Info("APP-STATUS : {}", response.Text());
        deliver(Trim(response.Text()));
    };
    Http::Send({.url = Endpoint("status")}, {this, onAnswer});
}

}  // namespace Vorn
