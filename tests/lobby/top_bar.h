#pragma once

#include <stdexcept>
#include <string>

#include "lobby/hub/lobby.h"
#include "lobby/hub/top_widget.h"
#include "session/session_mgr.h"

namespace Vorn {

// How far the top bar's counter is below what the player holds: what is still held back for tokens in flight.
inline int Shortfall(ResourceType type) {
    const auto& counters = Lobby::Instance()->TopWidget->counters;
    const auto counter = std::ranges::find(counters, type, &TopWidget::Counter::type);
    if (counter == counters.end()) throw std::runtime_error("The top bar has no such counter");
    return *SessionMgr::Instance()->GetHeldAmount(type) - std::stoi(counter->label->Text());
}

}  // namespace Vorn
