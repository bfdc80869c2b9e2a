/*
 * Signs the player in to the device's game service and ties the session's account to that player.
 * Connect starts an attempt, and the service's two events carry the outcome to OnPlayerConnected
 * or OnPlayerDisconnected. A success may still need a bind request, whose reply arrives in
 * RecvBindRes. Callers wait in OnServiceResult, which EndAttempt fires and empties.
 */
#include "services/game_service_mgr.h"

#include "engine/device/device.h"
#include "engine/device/services/sign_in.h"
#include "services/account_binding.h"
#include "session/session_mgr.h"

namespace Vorn {

void GameServiceMgr::OnEnabled() {
    auto& service = GameService::Get();
    // Both listeners are in place before Initialize, so an outcome raised while the service starts
    // still reaches them.
    service.onSignedIn.Add(listening, std::bind_front(&GameServiceMgr::OnPlayerConnected, this));
    service.onSignInFailed.Add(listening, [this] { OnPlayerDisconnected(); });
    if (!service.IsInitialized()) service.Initialize();
}

void GameServiceMgr::Connect(bool reconnect, Callback<> onEnded) {
    if (reconnect || !hasTriedToConnect) {
        Log::Info("Connect Game Service.");
        hasTriedToConnect = true;
        const bool answers = World::Get<Device>().IsPhone();
        // Only a phone waits for the outcome. The listener goes in before SignIn, so that even a
        // result raised inside that call reaches onEnded.
        if (answers) OnServiceResult.Add(this, onEnded);
        GameService::Get().SignIn();
        if (answers) return;
    } else {
        Log::Info("GameServiceMgr::Connect(), reconnect: {}, hasTriedToConnect: {}", reconnect, hasTriedToConnect);
    }
    OnServiceResult.Fire();
    onEnded();
}

void GameServiceMgr::Disconnect() {
    Log::Info("Disconnect Game Service.");
    if (World::Get<Device>().platform == Platform::Android) {
        SessionMgr::Instance()->SetAccountBinded(false);
        isConnected = false;
    }
    GameService::Get().SignOut();
}

void GameServiceMgr::OnPlayerConnected(const std::string& id, const std::string& name) {
    isConnected = true;
    serviceId = id;
    serviceName = name;
    Log::Info("Player Connected, ID : {}, Name : {}", id, name);

    auto& session = *SessionMgr::Instance();
    // Three cases end the attempt without a request: no login to bind to, an account that is
    // already united, and an id that the session already holds. Otherwise the attempt stays open
    // until the reply.
    if (!session.IsLoggedIn() || session.IsAccountUnited() || id == session.GameServiceId()) return EndAttempt();
    session.SendReq(this, AccountBindReq{.GoogleId = id, .GoogleName = name}, &GameServiceMgr::RecvBindRes);
}

void GameServiceMgr::OnPlayerDisconnected() {
    isConnected = false;
    serviceId.clear();
    serviceName.clear();
    Log::Info("Player Disconnected");
    EndAttempt();
}

void GameServiceMgr::RecvBindRes(const Reply<AccountBindRes>& res) {
    using enum AccountBindRes::BindResultType;
    // The server session shows why; a subscriber waits for the next attempt.
    if (res.Failed()) return;
    const auto result = res->BindResult;
    if (result == UnusedId) SessionMgr::Instance()->SetAccountBinded(false);
    if (result == UsedId || result == AlreadyBinded || result == Ok) SessionMgr::Instance()->SetAccountBinded(true);
    if (result == UsedId)
        AccountBinding::OfferSwitch(SignInKind::GameService, res->UsedIdUserInfo, {this, &GameServiceMgr::EndAttempt});
    EndAttempt();
}

void GameServiceMgr::Achieve(const QuestInfo& info, const QuestData& /*data*/) {
    SessionMgr::Instance()->QueueReq(QuestRewardReq{info.Seq});
}

}  // namespace Vorn
