/*
 * Creates an account, brings it up to date and answers the requests about the account itself.
 * Found fills a blank record and calls Settle partway, so that boosters, chest slots and the
 * challenge exist before the starting resources and the welcome mail arrive. Settle runs the
 * settling steps of the other rules in a fixed order and ends with the deck and the standings. The
 * Answer overloads change the player record in place.
 */
#include "server/rules/account.h"

#include "server/rules/boosters.h"
#include "server/rules/challenges.h"
#include "server/rules/chest_slots.h"
#include "server/rules/collecting_chests.h"
#include "server/rules/deck.h"
#include "server/rules/friends.h"
#include "server/rules/levels.h"
#include "server/rules/mail.h"
#include "server/rules/purchases.h"
#include "server/rules/quests.h"
#include "server/rules/seasons.h"
#include "server/rules/shop.h"
#include "server/rules/stages.h"
#include "server/rules/text.h"
#include "server/rules/towers.h"
#include "server/rules/units.h"
#include "server/secrets.h"

namespace Vorn::Server {
namespace {

// Gives 0 when the tables hold no first tutorial stage. The challenge rules take a TutorialStageId
// of 0 or less as a tutorial that no longer bars the way.
int FirstTutorialStage(const Tables& tables) {
    auto rows = Where(tables.StageData, [](const StageData& row) {
        return row.Type == StageData::StageType::Tutorial && row.Order == 1;
    });
    return rows.empty() ? 0 : rows.front()->Id;
}

// The deck refers to units and the tower by the Seq of the player's own records, not by table id,
// so the records have to be added before SetDeck can name them.
void DealFirstDeck(Player& player) {
    List<int64_t> units;
    for (int id : player.Constants().DefaultUnitIds) {
        units.push_back(AddCards(player, ById(player.tables.UnitData, id).Group, 0).Seq);
    }
    SetDeck(player, units, AddTower(player, player.Constants().DefaultBlueTowerId).Seq);
}

// Sets the flag and tests its old value in one step, so the gift is mailed once, whether a
// ReviewReq or a session update reports the review first.
void NoteReview(Player& player) {
    if (!std::exchange(player.User().GoogleReview, true)) SendMail(player, "review", {player.Constants().ReviewGift});
}

}  // namespace

void Found(Player& player) {
    player.info.Uid = player.store.NewUid();
    player.info.CreateDt = player.Date();
    player.state.UserInfo = UserInfo{.Uid = player.Uid(),
                                     .Level = 1,
                                     .KeyPayload = RandomToken(),
                                     .TutorialStageId = FirstTutorialStage(player.tables),
                                     .KeyChanceId = player.tables.KeyChanceData.front()->Id,
                                     .SendNameReq = true};
    SetTrophies(player, 0);
    DealFirstDeck(player);
    // The deck must be dealt by now, because Settle copies it into the state.
    Settle(player);
    Grant(player, player.tables.StartingResources);
    for (const auto& mail : player.tables.WelcomeMail) SendMail(player, *mail);
}

void Settle(Player& player) {
    // KeyCoolTime is a moment, not a duration; once it has passed it is cleared to 0.
    if (player.Reached(player.User().KeyCoolTime)) player.User().KeyCoolTime = 0;
    SettleSeason(player);
    SettleBoosters(player);
    SettleSlots(player);
    SettleCollectingChests(player);
    SettleShop(player);
    SettlePurchases(player);
    SettleAdventures(player);
    SettleChallenge(player);
    SettleGifts(player);
    SettleQuests(player);
    player.state.UserDeckInfo = DeckOf(player);
    EnterStandings(player);
}

GameDataRes Answer(Player& player, const GameDataReq&) {
    return {GameData(player.tables)};
}

AgreeRes Answer(Player& player, const AgreeReq&) {
    player.info.AgreementRevision = 1;
    player.info.AgreementDt = player.Date();
    return {player.info};
}

UserInfoRes Answer(Player& player, const UserInfoReq& request) {
    Require(request.Uid == player.Uid(), "NOT_OWNED");
    // An unknown region code is no error: the player keeps the region already on record.
    if (const RegionData* region = Find(player.tables.RegionData, &RegionData::Code, request.RegionCode)) {
        player.User().RegionId = region->Id;
        player.User().RegionCode = region->Code;
    }
    RenewShopIfDue(player);
    return {player.storage, DeckOf(player)};
}

SessionUpdateRes Answer(Player& player, const SessionUpdateReq& request) {
    if (request.IsReview) NoteReview(player);
    RenewShopIfDue(player);
    return {};
}

NameRes Answer(Player& player, const NameReq& request) {
    // Other players meet the name in rankings and on match plates, whose labels would read angle brackets as tags.
    Require(IsName(request.Name, player.Constants().MaxNameLength), "INVALID_NAME");
    UserInfo& user = player.User();
    user.Name = request.Name;
    // Found sets this flag, and the first accepted name clears it. The counter below includes that
    // first name.
    user.SendNameReq = false;
    ++user.NameChangeCount;
    return {};
}

ReviewRes Answer(Player& player, const ReviewReq&) {
    NoteReview(player);
    return {};
}

}  // namespace Vorn::Server
