#include "engine/net/network.h"

namespace Vorn {

bool Network::AwaitAnswers(std::chrono::milliseconds limit) {
    const Deadline deadline = std::chrono::steady_clock::now() + limit;
    return std::ranges::all_of(channels, [&](const auto& watched) {
        const auto channel = watched.lock();
        return !channel || channel->AwaitAnswers(deadline);
    });
}

void Network::OnFrameStart() {
    std::erase_if(channels, [](const auto& watched) { return watched.expired(); });
    // Over a copy, because a handler may open another channel.
    for (const auto& watched : std::vector(channels)) {
        if (const auto channel = watched.lock()) channel->Deliver();
    }
}

}  // namespace Vorn
