#pragma once

#include "engine/scene/event.h"
#include "protocol/state/player.h"

namespace Vorn {

// A login carries only the first of these that is signed in.
enum class SignInKind { Apple, Facebook, GameService };

// Attaches platform identities to the game account, so that it can be reached from another device.
namespace AccountBinding {

// Each binds the identity that is signed in. `onDone` runs unless the server refuses, or the identity belongs to
// another account: then the player is offered that one.
void BindFacebook(Callback<> onDone);
void BindApple(Callback<> onDone);

// Asks whether to leave this account for the one that the identity belongs to.
void OfferSwitch(SignInKind identity, const Ref<UserInfo>& owner, Callback<> onDeclined = nullptr);

// Makes the next login carry that identity.
void SignOutAllAbove(SignInKind identity);

}  // namespace AccountBinding
}  // namespace Vorn
