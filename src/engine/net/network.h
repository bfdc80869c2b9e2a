#pragma once

#include <chrono>
#include <vector>

#include "engine/scene/world.h"

namespace Vorn {

using Deadline = std::chrono::steady_clock::time_point;

// Something that talks to the outside, and hands over what it has heard at the start of a frame.
class NetworkChannel {
public:
    virtual ~NetworkChannel() = default;
    // Blocks while an answer is outstanding and nothing has arrived to be delivered, and tells whether that ended
    // before the deadline. Nothing is delivered.
    virtual bool AwaitAnswers(Deadline deadline) = 0;
    virtual void Deliver() = 0;
};

// The open channels: World::Get<Network>().
class Network : public System {
public:
    // The channel stays its caller's, and is forgotten once that lets go of it.
    void Watch(std::weak_ptr<NetworkChannel> channel) { channels.push_back(std::move(channel)); }

    // Blocks while a connection is being opened, an HTTP request is unanswered, or the owner of a connection awaits an
    // answer and nothing has come on it since the last frame; false when that lasts longer than the limit. Called
    // before each frame of a virtual clock, it makes every answer arrive in the frame after its question, however many
    // messages that are passed over come before it.
    bool AwaitAnswers(std::chrono::milliseconds limit);

private:
    void OnFrameStart() override;

    std::vector<std::weak_ptr<NetworkChannel>> channels;
};

}  // namespace Vorn
