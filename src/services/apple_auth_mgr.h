#pragma once

#include "engine/device/services/sign_in.h"
#include "frame/singleton.h"

namespace Vorn {

// Sign in with Apple. A sign-in lasts for the run.
class AppleAuthMgr : public Singleton<AppleAuthMgr> {
public:
    static constexpr const char* AppleUserIdKey = "AppleUserId";

    static bool IsSupported() { return AppleSignIn::Get().IsSupported(); }

    // The event, and then `onEnded`, tell that the attempt is over; IsLoggedIn tells how it went.
    void SignInWithApple(Callback<> onEnded = nullptr);
    void SignOut() { loggedIn = false; }

    bool IsLoggedIn() const { return loggedIn; }
    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }

    Event<> OnLoginCallback;

private:
    void Take(const AppleSignIn::Credential& credential);
    void Take(const AppleSignIn::Error& error);

    bool loggedIn = false;
    std::string id;
    std::string name;
};

}  // namespace Vorn
