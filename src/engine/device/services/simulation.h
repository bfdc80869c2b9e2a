#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/world.h"

// What the stand-ins of the outside services share.
namespace Vorn::Simulation {

// The service that the platform gave to the world, or else its stand-in.
template <class Service, class StandIn>
Service& ServiceOr() {
    if (Service* service = World::Find<Service>()) return *service;
    return World::Provide<Service>(std::make_unique<StandIn>());
}

// The text of a stand-in's term.
std::string Text(std::string_view term);

// Lets the player pick an outcome, in a prompt that says that the service is simulated. The title and the outcomes are
// terms. Back picks the last outcome, and so does a device that shows no prompts.
void Choose(std::string_view title, const std::string& question, const std::vector<std::string_view>& outcomes,
            Callback<int> onChosen);

struct Identity {
    std::string id;
    std::string name;
};

// Each sign-in knows the same two players, so that a second account can be tried.
inline constexpr int PLAYERS = 2;
Identity Player(std::string_view service, int index);

// The choice is a player's index or one of these.
enum SignInOutcome { SIGN_IN_FAILED = PLAYERS, SIGN_IN_CANCELLED };
void ChooseSignIn(std::string_view title, Callback<int> onChosen);

}  // namespace Vorn::Simulation
