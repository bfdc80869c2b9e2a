#pragma once

#include <optional>
#include <string>

#include "engine/scene/event.h"
#include "protocol/state/progress.h"
#include "protocol/tables/progress.h"

// What the session needs of the folders above it. Start-up provides their implementations before the session exists,
// with World::Provide<PlatformServices>(...). As they stand here they are a machine with no services and no battle.
namespace Vorn {

struct PlatformIdentity {
    std::string id;
    std::string name;
};

class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // Each is there while the player is signed in to that service.
    virtual std::optional<PlatformIdentity> AppleIdentity() { return std::nullopt; }
    virtual std::optional<PlatformIdentity> FacebookIdentity() { return std::nullopt; }
    virtual std::optional<PlatformIdentity> GameServiceIdentity() { return std::nullopt; }

    // Each calls back once when the attempt is over, whatever came of it.
    virtual void SignInWithApple(Callback<> onEnded) { onEnded(); }
    virtual void LoginFacebook(Callback<> onEnded) { onEnded(); }
    virtual void ConnectGameService(Callback<> onEnded) { onEnded(); }
    virtual bool IsAppleSupported() { return false; }
    // Signs out the identities that a login would carry in place of the game service's.
    virtual void PreferGameService() {}

    virtual void Achieve(const QuestInfo& /*info*/, const QuestData& /*data*/) {}
    virtual void InitializeAds() {}

    virtual bool IsPushIdLoaded() { return true; }
    virtual std::string PushToken() { return {}; }
    virtual std::string PushPlayerId() { return {}; }
    virtual void ScheduleLocal(const std::string& /*message*/, int /*seconds*/) {}
    virtual void ClearLocal() {}
};

class BattleServices {
public:
    virtual ~BattleServices() = default;

    // The seconds that the running match has lasted; 0 when none runs.
    virtual float BattleTime() { return 0; }
    // Does nothing outside the battle's scene.
    virtual void StopBattle() {}
    virtual void PreloadPuzzle() {}
    virtual void PreloadBattle() {}
};

}  // namespace Vorn
