/*
 * Runs two kinds of stock: a shelf of units that is rolled at random and renewed as a whole, and
 * chest offers that each have a count and a restocking time. SettleShop creates both and must come
 * before the requests, which rely on ShopBuyInfo being there. Purchases first check and mark the
 * stock, then pay and grant; a refusal on the way takes the marks back.
 */
#include "server/rules/shop.h"

#include "server/rules/chest_contents.h"
#include "server/rules/quests.h"
#include "server/rules/wallet.h"

namespace Vorn::Server {
namespace {

// The units of the price's rarity that the shop does not sell yet.
std::vector<const UnitData*> Unlisted(const Player& player, const UnitPrice& price) {
    std::vector<const UnitData*> units = UnitsOfStar(player, price.Star);
    // Goods->Id holds the unit's group, as RollGoods writes it. Goods already bought are still
    // listed, so their unit does not return before the shop is renewed.
    for (const auto& listed : player.state.ShopBuyInfo->GoodsInfo) {
        std::erase_if(units, [&](const UnitData* unit) { return unit->Group == listed->Goods->Id; });
    }
    return units;
}

GoodsInfo RollGoods(Player& player) {
    // Prices with no unit left to sell are dropped first, so the pick of a unit below has
    // something to choose from.
    auto prices = Where(player.tables.UnitPriceData, [&](const UnitPrice& price) {
        return price.LimitLevel <= player.User().Level && !Unlisted(player, price).empty();
    });
    const UnitPrice& price = *player.chance.Pick(prices, &UnitPrice::Chance);
    return {.Seq = player.NextSeq(),
            .Goods = Resource{ResourceType::Unit, player.chance.Pick(Unlisted(player, price))->Group, price.Amount},
            .Price = Resource::WithAmount(price.PriceType, price.PriceAmount),
            .IsBuyable = true};
}

void FillShelves(Player& player) {
    auto open = Where(player.tables.ShopSlotData, [&](const auto& row) { return row.LimitLev <= player.User().Level; });
    // Only the number of slots matters: with 6 open and 4 goods, two are rolled. Each is listed
    // before the next roll, which keeps units from repeating.
    auto& goods = player.state.ShopBuyInfo->GoodsInfo;
    while (goods.size() < open.size()) goods.push_back(RollGoods(player));
}

void Renew(Player& player) {
    player.state.ShopBuyInfo = ShopBuyInfo{.LeftTime = player.now + player.Constants().ShopCoolTime};
    FillShelves(player);
}

// A shop chest without a BuyLimit is no offer and is sold without a count.
bool IsOffer(const TreasureData& chest) {
    return chest.TreasureGroup == TreasureGroup::Shop && chest.BuyLimit > 0;
}

bool IsLegendary(const TreasureData& chest) {
    return chest.TreasureType == TreasureType::SMagical;
}

// A client holds one legendary offer, which names no chest while it is sold out.
ShopTreasureInfo& OfferOf(Player& player, const TreasureData& chest) {
    auto& offers = IsLegendary(chest) ? player.state.LegendaryTreasures : player.state.UnitPackTreasures;
    // All legendary chests share this one offer, so it may name a different chest from the one
    // asked for.
    if (IsLegendary(chest) && !offers.empty()) return *offers.front();
    if (ShopTreasureInfo* offer = Find(offers, &ShopTreasureInfo::TreasureId, chest.Id)) return *offer;
    return *offers.emplace_back(ShopTreasureInfo{.Seq = player.NextSeq(), .TreasureId = chest.Id});
}

void TakeFromOffer(Player& player, const TreasureData& chest) {
    ShopTreasureInfo& offer = OfferOf(player, chest);
    Require(offer.TreasureId == chest.Id && offer.LeftCount > 0, "SOLD_OUT");
    // Other offers keep their chest when sold out, because OfferOf finds them by it.
    if (--offer.LeftCount == 0 && IsLegendary(chest)) offer.TreasureId = 0;
}

RewardInfo BuyChest(Player& player, int treasureId) {
    const TreasureData& chest = ById(player.tables.TreasureData, treasureId);
    Require(chest.TreasureGroup == TreasureGroup::Shop, "NOT_FOR_SALE");
    Require(chest.LeagueId <= player.User().LeagueId, "LOCKED");
    if (IsOffer(chest)) TakeFromOffer(player, chest);
    Pay(player, *chest.Price);
    Tally(player, FinishCond::DailyShopBuyCount);
    return Grant(player, Resource::WithId(ResourceType::Treasure, chest.Id));
}

}  // namespace

void SettleShop(Player& player) {
    if (!player.state.ShopBuyInfo) Renew(player);
    // Also needed for a shop that was not renewed, since a higher level may have opened slots.
    FillShelves(player);
    for (const TreasureData* chest : Where(player.tables.TreasureData, IsOffer)) {
        ShopTreasureInfo& offer = OfferOf(player, *chest);
        // A sold-out offer waits for its time like any other. For the shared legendary offer, the
        // first chest to find it due takes it and sets the time that the following ones see.
        if (!player.Reached(offer.LeftTime)) continue;
        offer = {offer.Seq, chest->Id, player.now + chest->BuyableCool, chest->BuyLimit, chest->BuyLimit};
    }
}

void RenewShopIfDue(Player& player) {
    if (player.Reached(player.state.ShopBuyInfo->LeftTime)) Renew(player);
}

ShopRenewRes Answer(Player& player, const ShopRenewReq& request) {
    if (!request.Force) {
        RenewShopIfDue(player);
        return {};
    }
    const ShopBuyInfo& shop = *player.state.ShopBuyInfo;
    // The price is per item and covers bought goods too: with 7200 s left, 600 s per cash and 6
    // goods, it is 12 each and 72 in all.
    int each = RoundedUp(player.SecondsUntil(shop.LeftTime), player.Constants().ShopSecPerCash);
    Pay(player, Times(Resource::WithAmount(ResourceType::Cash, each), std::ssize(shop.GoodsInfo)));
    Renew(player);
    return {};
}

ShopBuyRes Answer(Player& player, const ShopBuyReq& request) {
    GoodsInfo& goods = Need(player.state.ShopBuyInfo->GoodsInfo, &GoodsInfo::Seq, request.Seq);
    // Marks the goods as sold and tests the old mark in one step. They stay on the shelf, so the
    // slot is not refilled until the renewal.
    Require(std::exchange(goods.IsBuyable, false), "SOLD_OUT");
    Pay(player, *goods.Price, request.WithCash);
    Grant(player, *goods.Goods);
    Tally(player, FinishCond::DailyShopBuyCount);
    return {};
}

MoneyBuyRes Answer(Player& player, const MoneyBuyReq& request) {
    const MoneyData& row = ById(player.tables.MoneyData, request.MoneyId);
    Pay(player, *row.Price);
    return {Grant(player, Resource::WithAmount(row.ItemType, row.ItemAmount))};
}

TreasureBuyRes Answer(Player& player, const TreasureBuyReq& request) {
    return {BuyChest(player, request.TreasureId)};
}

TreasurePackBuyRes Answer(Player& player, const TreasurePackBuyReq& request) {
    // Only unit pack offers are searched by number; a legendary chest is bought by its own id
    // through TreasureBuyReq.
    return {BuyChest(player, Need(player.state.UnitPackTreasures, &ShopTreasureInfo::Seq, request.Seq).TreasureId)};
}

}  // namespace Vorn::Server
