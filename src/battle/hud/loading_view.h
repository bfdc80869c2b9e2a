#pragma once

#include "battle/hud/name_cards.h"

namespace Vorn {

// Introduces the two sides on the loading screen.
class LoadingView : public Component {
public:
    Handle<UserWidget> player, opponent;
    Handle<Label> playerPps, opponentPps;  // How much spirit a second each one's puzzle gives.

private:
    void OnCreated() override;
};

}  // namespace Vorn
