/*
 * Lets the session reach the platform managers through the PlatformServices interface, without
 * depending on them directly. RegisterServices puts one adapter into World, and each call on it is
 * passed to the manager concerned. Identities come back as optionals, so the session need not know
 * how each manager marks a sign-in.
 */
#include "services/services.h"

#include "services/account_binding.h"
#include "services/ads_mgr.h"
#include "services/apple_auth_mgr.h"
#include "services/facebook_mgr.h"
#include "services/game_service_mgr.h"
#include "services/push_mgr.h"
#include "session/neighbours.h"

namespace Vorn {
namespace {

// The flag decides, not the id: GameServiceMgr::Disconnect on Android clears its flag but keeps
// the id and name, and those must not be taken for a current identity.
std::optional<PlatformIdentity> IdentityIf(bool signedIn, const std::string& id, const std::string& name) {
    return signedIn ? std::optional{PlatformIdentity{id, name}} : std::nullopt;
}

// Holds no state and looks up the manager on each call, so registering it does not touch any of
// them.
class ManagedServices : public PlatformServices {
public:
    std::optional<PlatformIdentity> AppleIdentity() override {
        const auto& apple = *AppleAuthMgr::Instance();
        return IdentityIf(apple.IsLoggedIn(), apple.Id(), apple.Name());
    }

    std::optional<PlatformIdentity> FacebookIdentity() override {
        const auto& facebook = *FacebookMgr::Instance();
        return IdentityIf(facebook.IsLoggedIn(), facebook.UserId(), facebook.UserName);
    }

    std::optional<PlatformIdentity> GameServiceIdentity() override {
        const auto& service = *GameServiceMgr::Instance();
        return IdentityIf(service.IsConnected(), service.ServiceId(), service.ServiceName());
    }

    void SignInWithApple(Callback<> onEnded) override { AppleAuthMgr::Instance()->SignInWithApple(onEnded); }
    void LoginFacebook(Callback<> onEnded) override { FacebookMgr::Instance()->Login(onEnded); }
    // Passing false means that only the first call of a run signs in. After an earlier attempt,
    // onEnded runs without a new one.
    void ConnectGameService(Callback<> onEnded) override { GameServiceMgr::Instance()->Connect(false, onEnded); }
    bool IsAppleSupported() override { return AppleAuthMgr::IsSupported(); }
    void PreferGameService() override { AccountBinding::SignOutAllAbove(SignInKind::GameService); }

    void Achieve(const QuestInfo& info, const QuestData& data) override { GameServiceMgr::Achieve(info, data); }
    void InitializeAds() override { AdsMgr::Instance()->Initialize(); }

    bool IsPushIdLoaded() override { return PushMgr::Instance()->IsPushIdLoaded(); }
    std::string PushToken() override { return PushMgr::Instance()->PushToken(); }
    std::string PushPlayerId() override { return PushMgr::Instance()->SignalId(); }
    void ScheduleLocal(const std::string& message, int seconds) override {
        PushMgr::Instance()->ScheduleLocal(message, seconds);
    }
    void ClearLocal() override { PushMgr::Instance()->ClearLocal(); }
};

}  // namespace

void RegisterServices() {
    World::Provide<PlatformServices>(std::make_unique<ManagedServices>());
}

}  // namespace Vorn
