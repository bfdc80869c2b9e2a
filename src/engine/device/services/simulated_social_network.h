#pragma once

#include <optional>

#include "engine/device/services/simulation.h"
#include "engine/device/services/social_network.h"

namespace Vorn {

class SimulatedSocialNetwork : public SocialNetwork {
public:
    SimulatedSocialNetwork();

    bool reachable = true;  // Otherwise every query fails.
    std::vector<Simulation::Identity> friends;
    std::vector<Simulation::Identity> invitableFriends;
    std::vector<std::string> incomingRequests;  // Friends answer each app request with one of their own.

    void Initialize(Callback<> onComplete, Callback<bool> onShown) override;
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override {}
    void Login(const std::vector<std::string>& readPermissions, OnResult onResult) override;
    void Logout() override;
    std::string UserId() const override { return user ? user->id : ""; }
    void Query(const std::string& path, Method method, OnResult onResult) override;
    void ShowAppRequest(const AppRequest& request, OnResult onResult) override;

private:
    SocialResult FinishLogin(int outcome);
    SocialResult FinishAppRequest(int outcome, const std::vector<std::string>& recipients);
    SocialResult Answer(const std::string& path, Method method);
    std::vector<std::string> RecipientsOf(const AppRequest& request) const;
    // Hides the game now, and shows it again before the result is handed over.
    Callback<int> BehindDialog(std::function<SocialResult(int)> finish, OnResult onResult);

    Callback<bool> onShown;
    std::optional<Simulation::Identity> user;
    int requestsSent = 0;
    bool initialized = false;
};

}  // namespace Vorn
