/*
 * Hands out the notification service, and answers a simulated push registration with ids derived
 * from the device's own, so they stay the same between requests.
 */
#include "engine/device/services/notifications.h"

#include "engine/device/device.h"
#include "engine/device/services/simulation.h"
#include "engine/scene/routine.h"

namespace Vorn {

Notifications& Notifications::Get() {
    return Simulation::ServiceOr<Notifications, SimulatedNotifications>();
}

void SimulatedNotifications::RequestPushIds(OnPushIds onIds) {
    const std::string device = World::Get<Device>().UniqueId();
    Delay(this, 0, [onIds, device] { onIds("simulated-player-" + device, "simulated-token-" + device); });
}

}  // namespace Vorn
