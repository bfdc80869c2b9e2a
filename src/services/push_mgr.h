#pragma once

#include <string>

#include "frame/singleton.h"

namespace Vorn {

// The device's address at the push service, and the reminders that it shows while the game is in the background.
class PushMgr : public Singleton<PushMgr> {
public:
    static constexpr const char* SMALL_ICON = "UI/icon/ico_star";
    static constexpr const char* LARGE_ICON = "UI/logo";

    // Both are empty until they have arrived, and off a phone for good.
    const std::string& SignalId() const { return signalId; }
    const std::string& PushToken() const { return pushToken; }
    bool IsPushIdLoaded() const { return pushTokenLoaded; }

    void ScheduleLocal(const std::string& msg, int sec);
    void ClearLocal();

private:
    void OnCreated() override;
    void OnIds(const std::string& playerId, const std::string& token);

    std::string signalId;
    std::string pushToken;
    bool pushTokenLoaded = false;
};

}  // namespace Vorn
