/*
 * Delivers change notices to panels through one list of registrations kept in the World. Firing
 * drops the entries whose owner is gone, copies those that match and refreshes the copy. The list
 * may therefore change during a refresh without disturbing the loop.
 */
#include "session/lobby_topics.h"

#include <algorithm>

#include "engine/scene/scenes.h"

namespace Vorn::LobbyTopics {
namespace {

struct Registration {
    LobbyTopic topic;
    IRefreshable* panel;
    Owner owner;
};

struct Registry {
    std::vector<Registration> all;
};

// Dead entries are removed here, on the next access, and not when their owner dies.
std::vector<Registration>& LiveRegistrations() {
    auto& all = World::Get<Registry>().all;
    std::erase_if(all, [](const Registration& entry) { return !entry.owner.IsAlive(); });
    return all;
}

// A copy, because a panel that is refreshed may register or destroy others.
std::vector<Registration> GetListeners(LobbyTopic topic) {
    auto listeners = LiveRegistrations();
    std::erase_if(listeners, [topic](const Registration& entry) { return entry.topic != topic; });
    return listeners;
}

void Refresh(const std::vector<Registration>& listeners) {
    for (const Registration& entry : listeners) {
        // An earlier panel in this loop may have destroyed this one, so the raw pointer is used
        // only after the owner is checked again.
        if (entry.owner.IsAlive()) Guarded([&] { entry.panel->OnRefresh(); });
    }
}

}  // namespace

void Register(LobbyTopic topic, IRefreshable& panel, Owner owner) {
    LiveRegistrations().push_back({topic, &panel, std::move(owner)});
}

// Only the first match goes; a panel registered twice under the topic keeps its second entry.
void Unregister(LobbyTopic topic, const IRefreshable* panel) {
    auto& all = LiveRegistrations();
    const auto found =
        std::ranges::find_if(all, [&](const auto& entry) { return entry.topic == topic && entry.panel == panel; });
    if (found != all.end()) all.erase(found);
}

void Fire(LobbyTopic topic) {
    Refresh(GetListeners(topic));
}

// Topics are gathered before the first refresh, which may alter the list. A panel under two topics
// is refreshed twice.
void FireAll() {
    std::vector<LobbyTopic> topics;
    for (const Registration& entry : LiveRegistrations()) {
        if (std::ranges::count(topics, entry.topic) == 0) topics.push_back(entry.topic);
    }
    std::ranges::for_each(topics, Fire);
}

void FireTogether(std::span<const LobbyTopic> topics) {
    std::vector<Registration> gathered;
    for (const LobbyTopic topic : topics) {
        for (const Registration& entry : GetListeners(topic)) {
            if (std::ranges::count(gathered, entry.panel, &Registration::panel) == 0) gathered.push_back(entry);
        }
    }
    Refresh(gathered);
}

bool IsLobbyActive() {
    return World::Get<Scenes>().ActiveName() == "Lobby";
}

}  // namespace Vorn::LobbyTopics
