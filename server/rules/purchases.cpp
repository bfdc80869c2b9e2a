#include "server/rules/purchases.h"

#include <ranges>

#include "server/rules/text.h"
#include "server/rules/wallet.h"

namespace Vorn::Server {
namespace {

// A report without a number belongs to the latest order for the product that its receipt names, else to the latest.
int64_t LateOrder(const Player& player, const CashBuyReq& request) {
    const auto& orders = player.ledger.orders;
    Require(!request.TransactionId.empty() && !orders.empty(), "INVALID_RECEIPT");
    for (const auto& [seq, cashId] : orders | std::views::reverse) {
        std::string quoted = '"' + ById(player.tables.CashData, cashId).ItemId + '"';
        if (request.Receipt.find(quoted) != std::string::npos) return seq;
    }
    return orders.rbegin()->first;
}

}  // namespace

void SettlePurchases(Player& player) {
    auto& products = player.state.CashBuyInfo;
    for (const auto& row : player.tables.CashData) {
        if (!Find(products, &CashBuyInfo::CashId, row->Id)) products.push_back(CashBuyInfo{row->Id, true});
    }
}

PreCashBuyRes Answer(Player& player, const PreCashBuyReq& request) {
    Require(ById(player.tables.CashData, request.CashId).Tier > 0, "NOT_FOR_SALE");
    int64_t seq = player.NextSeq();
    player.ledger.orders[seq] = request.CashId;
    return {seq};
}

CashBuyRes Answer(Player& player, const CashBuyReq& request) {
    Require(FitsPlatformId(request.TransactionId), "INVALID_RECEIPT");
    // A client repeats its report until one succeeds, so a repetition succeeds too, and brings nothing.
    if (player.ledger.delivered.contains(request.Seq)) return {RewardInfo{}};
    if (!request.TransactionId.empty() && !player.store.AddTransaction(request.TransactionId)) return {RewardInfo{}};

    auto order = player.ledger.orders.extract(request.Seq != 0 ? request.Seq : LateOrder(player, request));
    Require(!order.empty(), "INVALID_RECEIPT");
    player.ledger.delivered.insert(order.key());
    const CashData& product = ById(player.tables.CashData, order.mapped());
    bool first = std::exchange(Need(player.state.CashBuyInfo, &CashBuyInfo::CashId, product.Id).IsBuyable, false);
    return {Grant(player, Resource::WithAmount(ResourceType::Cash, first ? 2 * product.Cash : product.Cash))};
}

}  // namespace Vorn::Server
