/*
 * Sends requests over a socket and folds the updates that come back into one client-side state,
 * which the tests then read. Send does the exchange and the merge; Ask and Refused build on it,
 * the first for requests that must succeed, the second for the reason of a refusal. Other helpers
 * edit players or the clock on the server, and Arrange and Skip then request a session update so
 * that the client's state follows.
 */
#include "tests/server/fixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "protocol/wire.h"

namespace Vorn::Server {
namespace {

// An empty reference in an update means no change, so the held record stays.
template <class Record>
void Merge(Ref<Record>& held, const Ref<Record>& sent) {
    if (sent) held = sent;
}

// Rows are matched by key and overwritten in place; an unknown key adds a row at the end. No row
// is dropped, so an index into the list keeps meaning the same row.
template <class Row, class Key = int64_t>
void Merge(List<Ref<Row>>& held, const List<Ref<Row>>& sent, Key Row::*key = &Row::Seq) {
    for (const auto& row : sent) {
        Row* known = Find(held, key, (*row).*key);
        *(known ? known : held.emplace_back(Row{}).get()) = *row;
    }
}

void Merge(Update& held, const Update& sent) {
    auto mergeEach = [&](auto... members) { (Merge(held.*members, sent.*members), ...); };
    mergeEach(&Update::UserInfo, &Update::UnitInfo, &Update::TreasureInfo, &Update::QuestInfo, &Update::TowerInfo,
              &Update::UserDeckInfo, &Update::AdventureInfo, &Update::ShopBuyInfo, &Update::MissionInfo,
              &Update::ChallengeInfo, &Update::UserMailInfo, &Update::SeasonDescInfo, &Update::LegendaryTreasures,
              &Update::CrownInfo, &Update::UnitPackTreasures, &Update::RainbowInfo);
    Merge(held.GiftInfo, sent.GiftInfo, &GiftInfo::Id);
    Merge(held.CashBuyInfo, sent.CashBuyInfo, &CashBuyInfo::CashId);
    Merge(held.BoosterInfo, sent.BoosterInfo, &BoosterInfo::Id);
    // Appended without matching, so this list gathers the displays of all replies so far.
    held.DisplayInfo.insert(held.DisplayInfo.end(), sent.DisplayInfo.begin(), sent.DisplayInfo.end());
}

// The whole name is one top-level key, such as "Server/LOCKED". The file is parsed once, at the
// first call.
bool IsTerm(const std::string& name) {
    static const auto terms =
        nlohmann::json::parse(std::ifstream(ProgramFolder() / "Assets/_GAME/Resources/Texts/server.json"));
    return terms.contains(name);
}

}  // namespace

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

const Tables& ShippedTables() {
    static const Tables tables = Tables::Load(ProgramFolder() / "Tables");
    return tables;
}

int AmountOf(const RewardInfo& reward, ResourceType type) {
    int total = 0;
    for (const auto& item : reward.Rewards) total += item->Type == type ? item->Amount : 0;
    return total;
}

BattleReportInfo Report(int playerTowerHp, int enemyTowerHp) {
    const PuzzleInfo::SpiritRecord blocks{0, 50, {2, 20, 20, 20, 20, 18}};
    PuzzleInfo puzzle{.BlockSeed = 77,
                      .TotalRecord = blocks,
                      .SampledRecords = {PuzzleInfo::SpiritRecord{45, 50, blocks.BlockSpirits}}};
    return {.PlayerPuzzle = puzzle, .PlayerTowerHp = playerTowerHp, .EnemyTowerHp = enemyTowerHp};
}

BaseRes Client::Send(const IRequest& request) {
    BaseRes reply = *Decode<BaseRes>(socket.Exchange(Encode(BaseReq{.Request = request})));
    // Merged before the result is looked at, so an update that comes with a refusal counts too.
    if (reply.Update) Merge(state, *reply.Update);
    if (reply.Result->ResultCode == ResultCode::Success) keysAnswered.insert(reply.Response.Key());
    return reply;
}

LoginReq Client::WithCredential(std::string_view guid, std::string_view key) {
    return {.Guid = EncryptCredential(guid, key, Ask(WarmReq{}).Iv).value()};
}

void Client::LogIn(const LoginReq& request) {
    account = *Ask(request).AccountInfo;
    Ask(UserInfoReq{.Uid = account.Uid, .RegionCode = "KR"});
}

// Uses Send because Ask throws on a refusal. The reason must also have an entry among the terms.
std::string Client::Refused(const IRequest& request) {
    BaseRes reply = Send(request);
    EXPECT_EQ(reply.Common->Code, Common::ResponseCode::Ok);
    EXPECT_EQ(reply.Response.Key(), request.Key());
    if (reply.Result->ResultCode == ResultCode::Success) return {};
    EXPECT_PRED1(IsTerm, "Server/" + reply.Result->ResultMsg);
    return reply.Result->ResultMsg;
}

AdventureEndRes Client::WinStage(int stageId) {
    Ask(AdventureStartReq{stageId});
    return Ask(AdventureEndReq{Report(UNHARMED, 0), stageId});
}

BattleReportRes Client::Fight(int playerTowerHp, int enemyTowerHp) {
    // A BattleGuid is good for one report, so each fight searches anew.
    return Ask(BattleReportReq{Report(playerTowerHp, enemyTowerHp), Ask(BattleSearchReq{}).Enemy->BattleGuid});
}

void ServerTest::Arrange(std::function<void(Player&)> edit) {
    // The callback may be handed other players, so the edit is limited to this client's account.
    server.Arrange([edit, uid = client.account.Uid](Player& player) {
        if (player.Uid() == uid) edit(player);
    });
    client.Ask(SessionUpdateReq{});
}

void ServerTest::Give(ResourceType type, int amount, int id) {
    Arrange([=](Player& player) { Grant(player, Resource{type, id, amount}); });
}

void ServerTest::Skip(double seconds) {
    now += seconds;
    client.Ask(SessionUpdateReq{});
}

void ServerTest::SkipTutorial() {
    server.Arrange([](Player& player) { player.User().TutorialStageId = 0; });
}

}  // namespace Vorn::Server
