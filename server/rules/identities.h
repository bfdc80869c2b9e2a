#pragma once

#include "server/rules/player.h"

namespace Vorn::Server {

// The account of the platform identity that the login carries, if it carries one that is bound.
std::optional<int64_t> FindByIdentity(Store& store, const LoginReq& request);
// Binds the identity that the login of a new account carries.
void BindAtLogin(Player& player, const LoginReq& request);

AccountBindRes Answer(Player& player, const AccountBindReq& request);

}  // namespace Vorn::Server
