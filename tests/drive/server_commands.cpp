/*
 * Changes the state of the driver's own server, so that a script can begin with the account it
 * needs. ServerCommand finds the handler in a table of its own and passes on the remaining
 * arguments. Most handlers give Arrange an edit of the Player; it has the server carry this out
 * and then makes a logged-in client ask for its state again. These commands fail when the driver
 * has no server of its own.
 */
#include <nlohmann/json.hpp>

#include "protocol/json.h"
#include "server/rules/adverts.h"
#include "server/rules/challenges.h"
#include "server/rules/chest_slots.h"
#include "server/rules/levels.h"
#include "server/rules/quests.h"
#include "server/rules/stages.h"
#include "server/rules/wallet.h"
#include "session/session_mgr.h"
#include "tests/drive/commands.h"

namespace Vorn::Drive {
namespace {

using Server::Player;

constexpr int VETERAN_LEVEL = 10;
constexpr int VETERAN_TROPHIES = 650;
constexpr int VETERAN_LEAGUES = 4;

// A client that is logged in is sent back to the foreground, which makes it ask for its state.
void Synchronise(Driver& driver) {
    if (!SessionMgr::Instance()->IsLoggedIn()) return;
    World::Get<Device>().SetPaused(true);
    World::Get<Device>().SetPaused(false);
    // This is 12 frames, and each waits for the network before it runs, which gives the client
    // time to ask and to take in the answer.
    driver.Run(0.2f);
}

void Arrange(Call& call, std::function<void(Player&)> edit) {
    call.driver.OwnServer().Arrange(std::move(edit));
    Synchronise(call.driver);
}

void FinishTutorial(Player& player) {
    player.User().TutorialStageId = 0;
}

void Enrich(Player& player, int gold, int gems, int others, int cards) {
    using enum ResourceType;
    Grant(player, Resource::WithAmount(Money, gold));
    Grant(player, Resource::WithAmount(Cash, gems));
    for (ResourceType type : {Key, RedEnergy, BlueEnergy, GreenEnergy, YellowEnergy, PurpleEnergy}) {
        Grant(player, Resource::WithAmount(type, others));
    }
    for (const auto& unit : player.tables.UnitData) {
        // The grant names the row's Group, and rows above level 1 are passed over, so a unit's
        // higher levels bring no further cards.
        if (unit->Level == 1 && unit->LeagueId <= VETERAN_LEAGUES) Grant(player, Resource{Unit, unit->Group, cards});
    }
}

void Season(Player& player) {
    FinishTutorial(player);
    SetLevel(player, VETERAN_LEVEL);
    SetTrophies(player, VETERAN_TROPHIES);
    // Cleared after the level and the trophies are set, so that anything they added goes too. What
    // Enrich brings later is not touched.
    player.state.DisplayInfo.clear();
}

void MakeVeteran(Player& player) {
    Season(player);
    Enrich(player, 5000, 500, 100, 12);
}

void MakeRich(Player& player) {
    Season(player);
    Enrich(player, 500'000, 50'000, 5000, 500);
}

// Writes the balances directly, where Enrich adds to them. Units, level and trophies stay as they
// are.
void MakePoor(Player& player) {
    UserInfo& user = player.User();
    user.Money = user.Cash = user.Key = 0;
    user.RedEnergy = user.BlueEnergy = user.GreenEnergy = user.YellowEnergy = user.PurpleEnergy = 0;
}

void Account(Call& call) {
    const std::map<std::string, void (*)(Player&)> kinds{
        {"trained", FinishTutorial}, {"veteran", MakeVeteran}, {"rich", MakeRich}, {"poor", MakePoor}};
    // Checked first, because at would throw an exception that does not tell the script which kinds
    // there are.
    if (!kinds.contains(call.Word(0))) throw Failure("An account is trained, veteran, rich or poor");
    Arrange(call, kinds.at(call.Word(0)));
}

void GrantCommand(Call& call) {
    const auto item = FromJson<Resource>({{"Type", call.Word(0)},
                                          {"Amount", static_cast<int>(call.Count(1))},
                                          {"Id", call.IsNumber(2) ? call.Count(2) : 0}});
    Arrange(call, [item](Player& player) { Grant(player, item); });
}

void Set(Call& call) {
    // Text that parses as JSON is taken as such and anything else as a string: 5 becomes a number,
    // true a boolean and abc the string "abc".
    const nlohmann::json value =
        nlohmann::json::accept(call.Text(1)) ? nlohmann::json::parse(call.Text(1)) : nlohmann::json(call.Text(1));
    const std::string member = call.Word(0);
    // A wrong member or value fails here, and not at some later login.
    FromJson<UserInfo>({{member, value}});
    Arrange(call, [=](Player& player) {
        // Going through JSON lets the script choose the member by its name. The other members come
        // back as they were written out.
        nlohmann::json user = ToJson(player.User());
        user[member] = value;
        player.User() = FromJson<UserInfo>(user);
    });
}

void Chest(Call& call) {
    Arrange(call, [id = call.Count(0)](Player& player) {
        // A chest that is placed ends the test at once. The slot is announced only when it was not
        // placed and NextSlot has something to give.
        if (!PlaceChest(player, id) && NextSlot(player)) player.Announce(DisplayInfo::DisplayType::Slot);
    });
}

void WinStages(Call& call) {
    Arrange(call, [count = call.Count(0)](Player& player) {
        int left = count;
        for (const auto& adventure : player.state.AdventureInfo) {
            // The count is shared by all adventures. The last stage is looked up anew each time,
            // as clearing one may add another behind it; when the last one already has a record,
            // the next adventure has its turn.
            for (; left > 0 && adventure->StageInfo.back()->FlagRecord == 0; --left) {
                ClearStage(player, *adventure, *adventure->StageInfo.back(), Server::Match::CROWNS);
            }
        }
    });
}

void WinChallenge(Call& call) {
    Arrange(call, [](Player& player) { WinStep(player, *player.state.ChallengeInfo.front()); });
}

void Skip(Call& call) {
    // The clock jumps without any frames in between. The server learns of it from the next Step,
    // which stores the new time, so some frames have to follow.
    World::Get<Device>().Suspend(call.Count(0));
    call.driver.Run(0.2f);
}

void ServerCommand(Call& line) {
    static const Commands commands{{"account", Account},
                                   {"grant", GrantCommand},
                                   {"set", Set},
                                   {"chest", Chest},
                                   {"stages", WinStages},
                                   {"challenge", WinChallenge},
                                   {"mission", [](Call& call) { Arrange(call, Server::CompleteMission); }},
                                   {"keys", [](Call& call) { Arrange(call, Server::OfferKeys); }},
                                   {"skip", Skip}};
    const auto command = commands.find(line.Word(0));
    if (command == commands.end()) throw Failure("The server has no command {}", line.Word(0));
    // The handler's name is dropped, so that handlers count their arguments from 0: "server grant
    // Key 5" reaches GrantCommand as Key and 5.
    Call call{line.driver, {line.arguments.begin() + 1, line.arguments.end()}, line.answer};
    command->second(call);
}

}  // namespace

void AddServerCommands(Commands& commands) {
    commands["server"] = ServerCommand;
}

}  // namespace Vorn::Drive
