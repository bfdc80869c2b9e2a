#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace Vorn {

struct LocalNotification {
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    int delay = 0;  // Seconds from when it is scheduled.
};

// The push service, and the notifications that the device shows by itself.
class Notifications : public Lifetime {
public:
    using OnPushIds = Callback<const std::string& /*playerId*/, const std::string& /*token*/>;

    static Notifications& Get();
    virtual ~Notifications() = default;

    // The answer may never come.
    virtual void RequestPushIds(OnPushIds onIds) = 0;

    virtual void Schedule(LocalNotification notification) = 0;
    // Removes those that have been shown and cancels those that have not.
    virtual void ClearLocal() = 0;
};

// Shows nothing: it keeps the list that a phone would.
class SimulatedNotifications : public Notifications {
public:
    std::vector<LocalNotification> scheduled;

    void RequestPushIds(OnPushIds onIds) override;
    void Schedule(LocalNotification notification) override { scheduled.push_back(std::move(notification)); }
    void ClearLocal() override { scheduled.clear(); }
};

}  // namespace Vorn
