#pragma once

#include <optional>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace Vorn {

// Asks the application endpoint where the game server is, and why it cannot be reached. Each answer comes in a later
// frame.
class AppStatus : public Component {
public:
    // Gives the built-in address when the endpoint has none for this version, or cannot be reached.
    void CheckUrl(Callback<const std::string&> result);
    // Gives the name of a term under "System/", or nothing.
    void CheckStatus(Callback<const std::optional<std::string>&> result);

    bool NetworkError = false;  // The endpoint could not be reached at all.

private:
    Callback<const std::string&> OnOverrideResult;
    Callback<const std::optional<std::string>&> OnStatusResult;
};

}  // namespace Vorn
