#pragma once

#include <span>

#include "engine/scene/handle.h"

namespace Vorn {

enum class LobbyTopic {
    Achievement,
    Treasure,
    Challenge,
    User,
    Shop,
    Mission,
    Tower,
    Mail,
    Unit,
    UnitMenu,
    Clan,
    Adventure,
    Season,
    Friend,
    Gift,
    Crown,
    Rainbow,
    Booster,
    Cash
};

class IRefreshable {
public:
    virtual void OnRefresh() = 0;

protected:
    ~IRefreshable() = default;
};

// How panels learn that the player's state has changed: `LobbyTopics::Register(LobbyTopic::User, this);`
// A registration ends with its panel. Panels are refreshed in the order they registered, shown or not.
namespace LobbyTopics {

void Register(LobbyTopic topic, IRefreshable& panel, Owner owner);
template <std::derived_from<IRefreshable> Panel>
void Register(LobbyTopic topic, Panel* panel) {
    Register(topic, *panel, panel);
}
// Removes one registration.
void Unregister(LobbyTopic topic, const IRefreshable* panel);

void Fire(LobbyTopic topic);
// In the order in which the topics got their first panel.
void FireAll();
// Refreshes each panel once, however many of the topics it is registered under.
void FireTogether(std::span<const LobbyTopic> topics);

// The session fires its topics only while this holds.
bool IsLobbyActive();

}  // namespace LobbyTopics
}  // namespace Vorn
