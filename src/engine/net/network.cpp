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
    // By index, because a handler may open another channel, which waits for the next frame.
    for (size_t i = 0, count = channels.size(); i < count; ++i) {
        if (const auto channel = channels[i].lock()) channel->Deliver();
    }
}

}  // namespace Vorn
