/*
 * Pays out keys and gold for watched adverts. A request first spends the payload held in the
 * player record, then takes either the keys that OfferKeys put up earlier or gold, which has a
 * cooldown instead of an offer.
 */
#include "server/rules/adverts.h"

#include "server/rules/wallet.h"
#include "server/secrets.h"

namespace Vorn::Server {
namespace {

constexpr int GOLD_PER_KEY = 10;

// The chances are relative weights and need not add up to 100.
const KeyChanceData& RollOutcome(Player& player) {
    return *player.chance.Pick(player.tables.KeyChanceData, [](const auto& row) { return row->MinScopes[0]->Chance; });
}

// Pays the outcome that OfferKeys rolled and stored, not a new roll, so the player gets what was
// offered. Clearing keysOffered makes one offer pay once.
KeyRes TakeKeys(Player& player) {
    Require(std::exchange(player.ledger.keysOffered, false), "ALREADY_CLAIMED");
    const KeyChanceData& outcome = ById(player.tables.KeyChanceData, player.User().KeyChanceId);
    return {Grant(player, Resource::WithAmount(ResourceType::Key, outcome.MinScopes[0]->Min)), outcome.Id};
}

KeyRes TakeGold(Player& player) {
    Require(player.Reached(player.User().KeyCoolTime), "NOT_READY");
    player.User().KeyCoolTime = player.now + player.Constants().KeyCoolTime;
    const KeyChanceData& outcome = RollOutcome(player);
    // An outcome with a Min of 3 pays 3 * 10 = 30 gold.
    int gold = outcome.MinScopes[0]->Min * GOLD_PER_KEY;
    return {Grant(player, Resource::WithAmount(ResourceType::Money, gold)), outcome.Id};
}

}  // namespace

void SpendAdvert(Player& player, std::string_view payload) {
    Require(payload == player.User().KeyPayload, "ALREADY_CLAIMED");
    // Replacing the token is what makes a repeated request fail the check above.
    player.User().KeyPayload = RandomToken();
}

void OfferKeys(Player& player) {
    player.ledger.keysOffered = true;
    player.User().KeyChanceId = RollOutcome(player).Id;
    player.Announce(DisplayInfo::DisplayType::Key);
}

KeyRes Answer(Player& player, const KeyReq& request) {
    SpendAdvert(player, request.KeyPayload);
    return request.Bonus ? TakeKeys(player) : TakeGold(player);
}

}  // namespace Vorn::Server
