/*
 * Runs the Apple sign-in and keeps its outcome: a credential or an error goes to the matching
 * Take, and then the event and the caller's callback report the end.
 */
#include "services/apple_auth_mgr.h"

#include "engine/resources/settings.h"

namespace Vorn {

void AppleAuthMgr::SignInWithApple(Callback<> onEnded) {
    const auto end = [this, onEnded] {
        OnLoginCallback.Fire();
        onEnded();
    };
    // An unsupported platform ends the attempt before this call returns, and loggedIn stays as it
    // was.
    if (!IsSupported()) return end();

    const auto take = [this, end](const AppleSignIn::Result& result) {
        std::visit([this](const auto& outcome) { Take(outcome); }, result);
        end();
    };
    AppleSignIn::Get().SignIn({this, take});
}

void AppleAuthMgr::Take(const AppleSignIn::Credential& credential) {
    World::Get<Settings>().SetString(AppleUserIdKey, credential.userId);
    // Apple gives the name at a user's first sign-in only.
    if (credential.fullName || credential.userId != id) name = credential.fullName.value_or("");
    id = credential.userId;
    loggedIn = true;
}

void AppleAuthMgr::Take(const AppleSignIn::Error& error) {
    Log::Warning("Sign in with Apple failed {} {}", error.code, error.description);
    loggedIn = false;
}

}  // namespace Vorn
