/*
 * Simulates the two sign-ins of a phone by letting the player choose an outcome in a prompt. Both
 * get an index from Simulation::ChooseSignIn: 0 and 1 are players, 2 is a failure and 3 a
 * cancellation. The Apple one keeps nothing and answers its caller, while the game service keeps
 * the player's index in the settings and answers through its events.
 */
#include "engine/device/device.h"
#include "engine/device/services/sign_in.h"
#include "engine/device/services/simulation.h"
#include "engine/resources/settings.h"
#include "engine/scene/routine.h"

namespace Vorn {
namespace {

class SimulatedAppleSignIn : public AppleSignIn {
public:
    bool IsSupported() const override { return World::Get<Device>().platform == Platform::Ios; }

    void SignIn(Callback<const Result&> onResult) override {
        Simulation::ChooseSignIn("APPLE", {this, [onResult](int outcome) { onResult(ResultOf(outcome)); }});
    }

private:
    static constexpr int CANCELLED_CODE = 1001;
    static constexpr int FAILED_CODE = 1004;

    static Result ResultOf(int outcome) {
        // The two special outcomes must be handled first, since what is left is taken as a
        // player's index.
        if (outcome == Simulation::SIGN_IN_CANCELLED) return Error{CANCELLED_CODE, "The player cancelled"};
        if (outcome == Simulation::SIGN_IN_FAILED) return Error{FAILED_CODE, "The authorisation failed"};
        const auto [id, name] = Simulation::Player("apple", outcome);
        return Credential{id, name};
    }
};

class SimulatedGameService : public GameService {
public:
    void Initialize() override {
        initialized = true;
        auto& settings = World::Get<Settings>();
        // Initialisation counts as done even when there is nobody to sign in again, and then no
        // event fires.
        if (!World::Get<Device>().IsPhone() || !settings.Has(PLAYER_KEY)) return;
        // The index is read now and captured by value, so a SignOut() before the delay ends does
        // not change which player is signed in.
        Delay(this, 0, [this, player = settings.GetInt(PLAYER_KEY)] { Finish(player); });
    }

    bool IsInitialized() const override { return initialized; }

    void SignIn() override {
        if (World::Get<Device>().IsPhone())
            Simulation::ChooseSignIn("GAME_SERVICE", {this, &SimulatedGameService::Finish});
    }

    // Forgets the player, so the next Initialize() signs nobody in. No event tells of it.
    void SignOut() override { World::Get<Settings>().Remove(PLAYER_KEY); }

private:
    static constexpr const char* PLAYER_KEY = "Simulated.GameServicePlayer";

    void Finish(int outcome) {
        // Takes both a prompt's outcome and a stored index. A failure (2), a cancellation (3) and
        // a stored value out of range all end in onSignInFailed.
        if (outcome < 0 || outcome >= Simulation::PLAYERS) return onSignInFailed.Fire();
        // Stored before the event fires, so a listener that calls SignOut() is not overruled
        // afterwards.
        World::Get<Settings>().SetInt(PLAYER_KEY, outcome);
        const auto [id, name] = Simulation::Player("game", outcome);
        onSignedIn.Fire(id, name);
    }

    bool initialized = false;
};

}  // namespace

AppleSignIn& AppleSignIn::Get() {
    return Simulation::ServiceOr<AppleSignIn, SimulatedAppleSignIn>();
}

GameService& GameService::Get() {
    return Simulation::ServiceOr<GameService, SimulatedGameService>();
}

}  // namespace Vorn
