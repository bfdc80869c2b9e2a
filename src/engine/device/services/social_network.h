#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace Vorn {

struct SocialResult {
    std::string raw;  // JSON. That of a login holds the access token.
    std::string error;
    bool cancelled = false;
    std::vector<std::string> recipients;  // Of an app request.
};

struct AppRequest {
    std::string message;
    std::vector<std::string> recipients;
    std::vector<std::string> filters;  // Whom the dialog offers when there are no recipients.
};

// The social network's SDK. It answers in a later frame, and remembers a login from run to run.
class SocialNetwork : public Lifetime {
public:
    enum class Method { Get, Delete };
    using OnResult = Callback<const SocialResult&>;

    static SocialNetwork& Get();
    virtual ~SocialNetwork() = default;

    // `onShown` gets false when one of the SDK's dialogs covers the game, and true when it has gone.
    virtual void Initialize(Callback<> onComplete, Callback<bool> onShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void Login(const std::vector<std::string>& readPermissions, OnResult onResult) = 0;
    virtual void Logout() = 0;
    // Empty while nobody is logged in.
    virtual std::string UserId() const = 0;

    virtual void Query(const std::string& path, Method method, OnResult onResult) = 0;
    virtual void ShowAppRequest(const AppRequest& request, OnResult onResult) = 0;
};

}  // namespace Vorn
