#pragma once

#include <string>

#include "engine/scene/event.h"

namespace Vorn {

// The system's two-button alert. The callback gets the index of the button.
void ShowAlert(std::string title, std::string message, std::string accept, std::string decline, Callback<int> onChosen);

// The store's request to rate the game. Once the player has rated or refused, it is not shown again.
namespace RatingPrompt {

struct Texts {
    std::string title, message, rate, postpone, reject;
};

bool HasRated();
bool CanRequest();
void Request(const Texts& texts);

}  // namespace RatingPrompt

}  // namespace Vorn
