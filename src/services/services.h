#pragma once

#include "engine/scene/event.h"
#include "protocol/state/notices.h"

namespace Vorn {

// Connects the session to the managers of this folder. It has to come before the session exists.
void RegisterServices();

// The rewards that the managers receive with no screen waiting for them: those for invitations, gifts and purchases
// left from earlier. The lobby presents them: World::Get<ServiceRewards>().
struct ServiceRewards {
    Event<const Ref<RewardInfo>&> onReceived;
};

}  // namespace Vorn
