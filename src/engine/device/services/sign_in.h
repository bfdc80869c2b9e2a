#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/scene/event.h"

namespace Vorn {

// Sign in with Apple, which asks the player for the e-mail address and the full name.
class AppleSignIn : public Lifetime {
public:
    struct Credential {
        std::string userId;
        std::optional<std::string> fullName;
    };
    struct Error {
        int code;
        std::string description;
    };
    using Result = std::variant<Credential, Error>;

    static AppleSignIn& Get();
    virtual ~AppleSignIn() = default;

    virtual bool IsSupported() const = 0;
    virtual void SignIn(Callback<const Result&> onResult) = 0;
};

// The phone's game service. Off a phone a sign-in does nothing.
class GameService : public Lifetime {
public:
    static GameService& Get();
    virtual ~GameService() = default;

    // A player who was signed in at the end of the last run is signed in again.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;

    Event<const std::string& /*id*/, const std::string& /*name*/> onSignedIn;
    Event<> onSignInFailed;
};

}  // namespace Vorn
