#include "server/rules/identities.h"

#include "server/rules/deck.h"
#include "server/rules/friends.h"
#include "server/rules/text.h"

namespace Vorn::Server {
namespace {

using Outcome = AccountBindRes::BindResultType;

// Platforms give names of some 50 characters, and an e-mail address has at most 320 by its standard.
constexpr int MAX_PLATFORM_NAME_UNITS = 256;
constexpr int MAX_EMAIL_UNITS = 320;

// One platform identity, and where the account keeps it.
struct Claim {
    Identity kind;
    String id;
    String name;
    String AccountInfo::*keptId;
    String AccountInfo::*keptName;
};

std::optional<Claim> AnyClaimOf(const auto& request) {
    using Info = AccountInfo;
    const Claim claims[] = {
        {Identity::AppleAuth, request.AppleAuthId, request.AppleAuthName, &Info::AppleAuthId, &Info::AppleAuthName},
        {Identity::Facebook, request.FacebookId, request.FacebookName, &Info::FacebookId, &Info::FacebookName},
        {Identity::Google, request.GoogleId, request.GoogleName, &Info::GoogleId, &Info::GoogleName},
        {Identity::AppleGames, request.AppleId, request.AppleName, &Info::AppleId, &Info::AppleName}};
    for (const Claim& claim : claims) {
        if (!claim.id.empty()) return claim;
    }
    return std::nullopt;
}

// The identity is kept, so it has to be one that a platform could have issued.
std::optional<Claim> ClaimOf(const auto& request) {
    std::optional<Claim> claim = AnyClaimOf(request);
    Require(!claim || (FitsPlatformId(claim->id) && FitsIn(claim->name, MAX_PLATFORM_NAME_UNITS)), "INVALID_IDENTITY");
    return claim;
}

void Bind(Player& player, const Claim& claim) {
    player.store.Bind(claim.kind, claim.id, player.Uid());
    player.info.*claim.keptId = claim.id;
    player.info.*claim.keptName = claim.name;
    if (claim.kind == Identity::Facebook) ThankInviters(player);
}

// An account that cannot be read still holds its identities, so its player goes unnamed. Its deck is not read, so
// that one that the account could not field costs nobody else their bind.
Ref<UserInfo> ShownUser(Store& store, int64_t uid) {
    std::optional<Account> account = store.LoadOther(uid);
    return account ? Ref<UserInfo>(ShownUserOf(*account)) : nullptr;
}

}  // namespace

std::optional<int64_t> FindByIdentity(Store& store, const LoginReq& request) {
    std::optional<Claim> claim = ClaimOf(request);
    return claim ? store.Owner(claim->kind, claim->id) : std::nullopt;
}

void BindAtLogin(Player& player, const LoginReq& request) {
    if (std::optional<Claim> claim = ClaimOf(request)) Bind(player, *claim);
}

AccountBindRes Answer(Player& player, const AccountBindReq& request) {
    Require(FitsIn(request.FacebookEmail, MAX_EMAIL_UNITS), "INVALID_IDENTITY");
    std::optional<Claim> claim = ClaimOf(request);
    Require(claim.has_value(), "NOT_CONNECTED");
    std::optional<int64_t> owner = player.store.Owner(claim->kind, claim->id);
    if (owner == player.Uid()) return {Outcome::AlreadyBinded, player.info};
    if (owner) return {Outcome::UsedId, player.info, ShownUser(player.store, *owner)};
    // An account holds one identity of each kind; a second is left free.
    if (!(player.info.*claim->keptId).empty()) return {Outcome::UnusedId, player.info};
    Bind(player, *claim);
    if (!request.FacebookEmail.empty()) player.info.FacebookEmail = request.FacebookEmail;
    return {Outcome::Ok, player.info};
}

}  // namespace Vorn::Server
