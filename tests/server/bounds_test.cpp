/*
 * Holds the server to its limits on what a client may send. For members that are stored, a request
 * just past the limit must be refused with its reason and leave the database as it was, and the
 * largest allowed must be kept whole. Names, match logs, version strings and id lists that are
 * only looked up get tests of their own. The tests talk to a running server through clients, and
 * those that care about leftovers compare dumps of all its tables taken before and after.
 */
#include <cmath>

#include <fmt/format.h>

#include "protocol/wire.h"
#include "server/store/database.h"
#include "tests/server/fixture.h"

namespace Vorn::Server {
namespace {

using Bounds = ServerTest;
using Span = PuzzleInfo::SpiritRecord;

// Only the first column of each row is read, as raw bytes, so a query has to put all it wants into
// one column.
std::vector<std::string> Texts(Rows rows) {
    std::vector<std::string> texts;
    while (rows.Next()) {
        const auto bytes = rows.Blob(0);
        texts.emplace_back(bytes.begin(), bytes.end());
    }
    return texts;
}

// Every row that the server keeps, in every table, so that a request that left anything behind shows.
std::string Stored(const std::filesystem::path& folder) {
    Database database(folder / "accounts.sqlite", "");
    std::string stored;
    for (const std::string& table : Texts(database.Query("SELECT name FROM sqlite_schema WHERE type = 'table'"))) {
        // Builds the SQL expression that makes one text of a whole row: for columns a and b it is
        // quote(a) || ',' || quote(b). Without quote, a single NULL column would turn the whole
        // row to NULL, and a blob would not show as readable hex.
        const std::string row = Texts(database.Query(
            "SELECT group_concat('quote(' || name || ')', ' || '','' || ') FROM pragma_table_info(?)", table))[0];
        // Sorted by the row's own text, so that two dumps of equal contents are equal whatever
        // order the rows are stored in.
        const std::string query = fmt::format("SELECT {} FROM {} ORDER BY 1", row, table);
        for (const std::string& line : Texts(database.Query(query.c_str()))) stored += table + ' ' + line + '\n';
    }
    return stored;
}

// Of that many UTF-16 units, half of them in letters of two and half in the last letter of one, of three bytes each, so
// that counting characters or bytes tells.
std::string Text(int units) {
    // Text(13) is 3 letters of two units and 7 of one: 13 units, but only 10 characters, and 33
    // bytes. A server that counted characters would let it through a limit of 12, and one that
    // counted bytes would refuse Text(12), which has 30.
    std::string text;
    for (int pair = 0; pair < units / 4; ++pair) text += "\U0001D49C";
    for (int single = 0; single < units - units / 4 * 2; ++single) text += "\uFFDC";
    return text;
}

// Printable ASCII from end to end.
std::string Id(size_t length, char filler) {
    // The length must be at least 2, since the subtraction is unsigned. The ends are the first and
    // the last printable character after the space, so a range check that is off by one at either
    // end shows.
    return '!' + std::string(length - 2, filler) + '~';
}

std::string Email(int units) {
    constexpr std::string_view DOMAIN = "@example.org";
    // The domain takes 12 of the units, and being ASCII it has as many bytes as units, so its size
    // can be subtracted.
    return Text(units - static_cast<int>(DOMAIN.size())) + std::string(DOMAIN);
}

List<String> Ids(size_t count, size_t length) {
    List<String> ids;
    // The length is a minimum that zeros fill from the left, and so all ids differ. Ids(1001, 1)
    // runs from 0 to 1000 without padding, and Ids(1000, 128) ends with 125 zeros and 999.
    for (size_t index = 0; index < count; ++index) ids.push_back(fmt::format("{:0>{}}", index, length));
    return ids;
}

// A member that the server keeps: each of `past` is refused and leaves nothing behind, and `largest` is kept.
struct Kept {
    // Names the case in the trace of a failure and has no other use.
    std::string member;
    std::vector<IRequest> past;
    // Every request in `past` must be refused for this same reason.
    std::string reason;
    IRequest largest;
    // Gets the player who sent `largest` and the reply to it, and may send more requests to see
    // what was kept.
    std::function<void(Client&, const BaseRes&)> expectKept;
    // Runs once, after the login and before the first refused request, for a member that needs
    // something under way first.
    std::function<void(Client&)> prepare = [](Client&) {};
};

// The table of cases and the helpers that build it. The checks in the table run after Members has
// returned, so they hold copies of its locals, while what they take from the fixture they reach
// through `this`.
class KeptMembers : public Bounds {
protected:
    // A bind and a login both answer with the account, in records of different types, so one check
    // can serve both.
    static const AccountInfo& AccountIn(const BaseRes& reply) {
        if (const auto bound = reply.Response.As<AccountBindRes>()) return *bound->AccountInfo;
        return *reply.Response.As<LoginRes>()->AccountInfo;
    }

    // The account holds the identity of the largest, and the e-mail that came with it, and a login that carries it
    // finds the account again.
    auto ExpectBound(String AccountInfo::*id, String AccountInfo::*name, const std::string& kept, LoginReq login,
                     const std::string& email = "") {
        // The members to look at come as pointers, so one check does for every identity provider.
        // An e-mail left out must come back empty.
        return [=, this](Client&, const BaseRes& reply) {
            const AccountInfo& account = AccountIn(reply);
            EXPECT_EQ(account.*id, kept);
            EXPECT_EQ(account.*name, Text(256));
            EXPECT_EQ(account.FacebookEmail, email);
            // Asked by a new client, so that the answer comes from what the server keeps and not
            // from the player's connection.
            EXPECT_EQ(Client(server.Port()).Ask(login).AccountInfo->Uid, account.Uid);
        };
    }

    // Every new account has the same first deck.
    List<int64_t> DeckUnits() const {
        const UserInfo& user = client.User();
        return {user.UnitDeck1, user.UnitDeck2, user.UnitDeck3, user.UnitDeck4, user.UnitDeck5};
    }

    // The deck is the fixture's own client's, yet another player sends it. That works only while
    // both still have their first deck.
    DeckChangeReq Deck(UserStorageInfo storage) const { return {DeckUnits(), client.User().Tower, storage}; }

    UserStorageInfo Storage(size_t presets, size_t unitsOfAPreset, size_t groups) const {
        // The last index that three presets allow, so the largest storage also tries the upper end
        // of the index.
        UserStorageInfo storage{.PresetIndex = 2};
        for (size_t preset = 0; preset < presets; ++preset) {
            storage.Presets.push_back(UserDeckPreset{client.User().Tower, DeckUnits()});
            // Five units stay as they are. Asked for six, the preset gets its first unit a second
            // time as the sixth.
            storage.Presets.back()->UnitSeqs.resize(unitsOfAPreset, client.User().UnitDeck1);
        }
        for (size_t group = 0; group < groups; ++group) {
            // The values only count up from 0 and are not the group numbers of the tables. Both
            // lists get one entry for each group.
            storage.Units.push_back(static_cast<int>(group));
            storage.UnitsFound.push_back(static_cast<int>(group));
        }
        return storage;
    }

    std::vector<Kept> Members() {
        // Several units can share a group, so a set counts the different ones. The limit follows
        // the shipped tables and needs no change here when they grow.
        std::set<int> groupSet;
        for (const auto& unit : ShippedTables().UnitData) groupSet.insert(unit->Group);
        const size_t groups = groupSet.size();
        // Each of these two has one entry more than there are groups, in one list only, so that
        // the two lists are tried separately.
        UserStorageInfo moreNew = Storage(3, 5, groups);
        moreNew.Units.push_back(1);
        UserStorageInfo moreFound = Storage(3, 5, groups);
        moreFound.UnitsFound.push_back(1);
        // Three presets have the indexes 0 to 2, so 3 and -1 lie just outside at either end.
        UserStorageInfo pastPresets = Storage(3, 5, 0);
        pastPresets.PresetIndex = 3;
        UserStorageInfo beforePresets = Storage(3, 5, 0);
        beforePresets.PresetIndex = -1;
        const auto expectStored = [this](const std::string& text) {
            return
                [this, text](Client&, const BaseRes&) { EXPECT_NE(Stored(folder.path).find(text), std::string::npos); };
        };
        // At the limit in number and in length at once: 1000 ids of 128 characters. The refused
        // lists go past one limit at a time, with 1001 short ids or with one id of 129.
        const List<String> friends = Ids(1000, 128);
        return {
            {"NameReq.Name",
             {NameReq{Text(13)}},
             "INVALID_NAME",
             NameReq{Text(12)},
             [](Client& player, const BaseRes&) { EXPECT_EQ(player.User().Name, Text(12)); }},
            {"LoginReq's identity",
             {LoginReq{.GoogleId = Id(129, 'g')}, LoginReq{.GoogleId = "g", .GoogleName = Text(257)},
              LoginReq{.AppleAuthId = "with space"}},
             "INVALID_IDENTITY",
             LoginReq{.GoogleId = Id(128, 'g'), .GoogleName = Text(256)},
             ExpectBound(&AccountInfo::GoogleId, &AccountInfo::GoogleName, Id(128, 'g'), {.GoogleId = Id(128, 'g')})},
            {"AccountBindReq, social network",
             {AccountBindReq{.FacebookId = Id(129, 'f')}, AccountBindReq{.FacebookId = "f", .FacebookName = Text(257)},
              AccountBindReq{.FacebookId = "f", .FacebookEmail = Email(321)},
              AccountBindReq{.FacebookId = "caf\xc3\xa9"}, AccountBindReq{.FacebookId = "tab\there"}},
             "INVALID_IDENTITY",
             AccountBindReq{.FacebookId = Id(128, 'f'), .FacebookName = Text(256), .FacebookEmail = Email(320)},
             ExpectBound(&AccountInfo::FacebookId, &AccountInfo::FacebookName, Id(128, 'f'),
                         {.FacebookId = Id(128, 'f')}, Email(320))},
            // The e-mail is kept with a bind of any kind.
            {"AccountBindReq, Sign in with Apple",
             {AccountBindReq{.AppleAuthId = Id(129, 'a')},
              AccountBindReq{.AppleAuthId = "a", .AppleAuthName = Text(257)}, AccountBindReq{.AppleAuthId = "a\x7f"},
              AccountBindReq{.AppleAuthId = "a", .AppleAuthName = "\xff"},
              AccountBindReq{.FacebookEmail = Email(321), .AppleAuthId = "a"}},
             "INVALID_IDENTITY",
             AccountBindReq{.FacebookEmail = Email(320), .AppleAuthId = Id(128, 'a'), .AppleAuthName = Text(256)},
             ExpectBound(&AccountInfo::AppleAuthId, &AccountInfo::AppleAuthName, Id(128, 'a'),
                         {.AppleAuthId = Id(128, 'a')}, Email(320))},
            {"CashBuyReq.TransactionId",
             {CashBuyReq{.TransactionId = Id(129, 't')}, CashBuyReq{.TransactionId = "GPA.12 34"}},
             "INVALID_RECEIPT",
             CashBuyReq{.TransactionId = Id(128, 't')},
             [](Client& player, const BaseRes& reply) {
                 // The first purchase pays. A second one is then begun and settled with the same
                 // transaction id, and pays nothing, which shows that the server remembered the id
                 // at its full length.
                 EXPECT_GT(AmountOf(*reply.Response.As<CashBuyRes>()->RewardInfo, ResourceType::Cash), 0);
                 player.Ask(PreCashBuyReq{.CashId = 1});
                 EXPECT_EQ(
                     AmountOf(*player.Ask(CashBuyReq{.TransactionId = Id(128, 't')}).RewardInfo, ResourceType::Cash),
                     0);
             },
             [](Client& player) { player.Ask(PreCashBuyReq{.CashId = 1}); }},
            {"InviteReq.InviteIds",
             {InviteReq{Ids(1001, 1)}, InviteReq{{"ann", Id(129, 'i')}}},
             "INVALID_FRIENDS",
             InviteReq{friends},
             [this, friends](Client& player, const BaseRes& reply) {
                 // The count comes from the shipped tables, not from the number of ids sent.
                 EXPECT_EQ(reply.Response.As<InviteRes>()->NewCount,
                           ShippedTables().ConstantsData->FacebookInvMaxLimit);
                 // An invited friend logs in under the first id, and the inviter's next session
                 // update has to count that friend as joined.
                 Client(server.Port()).LogIn({.FacebookId = friends[0]});
                 player.Ask(SessionUpdateReq{});
                 EXPECT_EQ(player.User().JoinCount, 1);
             }},
            {"GiftRequestReq.SendToIds",
             {GiftRequestReq{Ids(1001, 1)}, GiftRequestReq{{"ann", Id(129, 's')}}},
             "INVALID_FRIENDS",
             GiftRequestReq{friends},
             [friends](Client& player, const BaseRes&) {
                 // Has to stop here on a mismatch, since the next line reads the last gift, and an
                 // empty list has none.
                 ASSERT_EQ(player.state.GiftInfo.size(), friends.size());
                 EXPECT_EQ(player.state.GiftInfo.back()->Id, friends.back());
             }},
            {"DeckChangeReq.Storage",
             {Deck(Storage(4, 5, 0)), Deck(Storage(3, 6, 0)), Deck(moreNew), Deck(moreFound), Deck(pastPresets),
              Deck(beforePresets)},
             "INVALID_DECK",
             Deck(Storage(3, 5, groups)),
             [this, groups](Client& player, const BaseRes& reply) {
                 // Compared in encoded form, so that every field counts. The storage is checked in
                 // the reply and then in a fresh request for the user, which shows that it was
                 // kept and not merely echoed.
                 const auto expected = Encode(Storage(3, 5, groups));
                 EXPECT_EQ(Encode(*reply.Response.As<DeckChangeRes>()->Storage), expected);
                 EXPECT_EQ(Encode(*player.Ask(UserInfoReq{player.account.Uid}).UserStorage), expected);
             }},
            {"MailCsReq.Content",
             {MailCsReq{Text(501)}, MailCsReq{""}},
             "INVALID_TEXT",
             MailCsReq{Text(500)},
             expectStored(Text(500))},
        };
    }
};

// Runs each case with a new player, so that no case sees what another left on an account. The
// refusals come first and the largest last, from the same player, so a refusal must not use up
// what `prepare` set up, such as a purchase that was begun.
TEST_F(KeptMembers, EachIsRefusedPastWhatAGameSendsAndKeptAtTheLargest) {
    for (const Kept& kept : Members()) {
        SCOPED_TRACE(kept.member);
        Client player(server.Port());
        player.LogIn();
        kept.prepare(player);
        for (const IRequest& past : kept.past) {
            // Taken after the login and the preparation, which write rows of their own.
            const std::string before = Stored(folder.path);
            EXPECT_EQ(player.Refused(past), kept.reason);
            // A plain comparison within EXPECT_TRUE, since EXPECT_EQ would print both dumps in
            // full when they differ.
            EXPECT_TRUE(Stored(folder.path) == before) << "a refused request left something behind";
        }
        const BaseRes reply = player.Send(kept.largest);
        // The check that follows reads the response of a successful reply, so a refusal must end
        // the test here.
        ASSERT_EQ(reply.Result->ResultCode, ResultCode::Success) << reply.Result->ResultMsg;
        kept.expectKept(player, reply);
    }
}

// The game's first prompt takes any name of the right length that holds no bad word, so the server takes what new
// players type, signs and symbols among them, and refuses only what no name should hold.
TEST_F(Bounds, ANameIsHeldToTheRuleOfTheGamesNamePrompt) {
    // Each name comes with the words that a failure prints. A literal that ends in a \x escape is
    // split before Ann, since the escape would otherwise take the A as one more hex digit.
    const std::pair<std::string, std::string> refused[] = {
        {"", "empty"},
        {Text(13), "too long"},
        {"   \u3000", "blanks alone"},
        {"Ann\t", "a control"},
        {"Ann\x7f", "delete"},
        {"Ann\u0085", "a control of the upper half"},
        {"\u202e"
         "Ann",
         "a bidi override"},
        {"\u2067"
         "Ann",
         "a bidi isolate"},
        {"An\u200bn", "a zero-width space"},
        {"Ann\u200d", "a zero-width joiner"},
        {"\ufeff"
         "Ann",
         "a byte order mark"},
        {"Ann\U000E0041", "a tag"},
        {"A\u200dnn", "a joiner between letters"},
        {"\u200d\U0001F600", "a joiner that starts"},
        {"\U0001F600\u200d", "a joiner that ends"},
        {"\U0001F600\u200d"
         "Ann",
         "a joiner after an emoji before a letter"},
        {"Ann\u200d\U0001F600", "a joiner after a letter before an emoji"},
        {"\U0001F468\u200d\u200d\U0001F469", "a doubled joiner"},
        {"An\u200cn", "a zero-width non-joiner"},
        {"\U0001F3F4\U000E0075\U000E0073\U000E0063\U000E0061", "a flag's tags without their end"},
        {"Ann\U000E0075\U000E0073\U000E007F", "tags that no flag starts"},
        {"Ann\U000E007F", "a cancel tag alone"},
        {"\U0001F3F4\U000E007F", "a cancel tag that ends no tags"},
        {"\xed\xa0\x80"
         "Ann",
         "a lone surrogate"},
        {"Ann\ue000", "private use"},
        {"Ann\U000F0000", "private use of a plane of its own"},
        {"Ann\u0378", "unassigned"},
        {"Ann\ufdd0", "a noncharacter"},
        {"Ann\U0001FFFF", "a noncharacter that ends a plane"},
        {"<Ann>", "angle brackets"},
        {"\xff"
         "Ann",
         "no UTF-8"},
    };
    // One dump before all the names and one after, so a difference tells that some name left
    // something, but not which.
    const std::string before = Stored(folder.path);
    for (const auto& [name, why] : refused) EXPECT_EQ(client.Refused(NameReq{name}), "INVALID_NAME") << why;
    EXPECT_TRUE(Stored(folder.path) == before) << "a refused name left something behind";
    // Each of these has to come back exactly as it was sent, so the server may not normalise: Zoe
    // with a separate combining mark keeps it. One client takes them all in turn, each replacing
    // the one before.
    for (const std::string& name :
         {std::string("Ann!"), std::string("Star\u2605"), std::string("#1 Hero"),
          std::string("\U0001F600\U0001F44D\U0001F3FD"), std::string("\uc548\ub098"), std::string("J\u00f3-Ann O'B.2"),
          std::string("Zoe\u0308"), std::string("Ann/2_"), std::string("A \u3000B"), std::string("\u0663\u216b"),
          std::string("\u2764\ufe0f"), std::string("Ann\U0001F468\u200d\U0001F469\u200d\U0001F467"),
          std::string("\U0001F3F3\ufe0f\u200d\U0001F308"), std::string("\U0001F9D1\U0001F3FD\u200d\U0001F4BB"),
          // A region's flag of 12 units; those of England, Scotland and Wales take 14, more than a name holds.
          std::string("\U0001F3F4\U000E0075\U000E0073\U000E0063\U000E0061\U000E007F"), Text(12)}) {
        client.Ask(NameReq{name});
        EXPECT_EQ(client.User().Name, name);
    }
}

// The six counts are one for each kind of block. A window that starts and ends at the same second
// stands for clears on the edge between two windows.
Ref<Span> Window(float start, float end, List<int> blocks = {1, 2, 2, 2, 2, 3}) {
    return Span{start, end, std::move(blocks)};
}

// The log of a match of so many seconds, cut short by a fallen tower or not, in which these windows saw clears.
PuzzleInfo Log(float seconds, List<Ref<Span>> windows) {
    // The total holds 4 of the second kind and a default window only 2, so a log needs two default
    // windows to account for its total.
    return {.BlockSeed = 77,
            .SwapRecords = {PuzzleInfo::SwapRecord{120, 2, 3, 2, 4}},
            .TotalRecord = Span{0, seconds, {1, 4, 4, 4, 4, 4}},
            .SampledRecords = std::move(windows)};
}

// Blocks were cleared in every window, and the first on the very start.
List<Ref<Span>> EveryWindowUntil(float end) {
    List<Ref<Span>> windows{Window(0, 0)};
    // Up to 215 this gives 43 windows of 5 s, the last from 210 to 215, besides the one on the
    // start.
    for (float start = 0; start < end; start += 5) windows.push_back(Window(start, start + 5));
    return windows;
}

PuzzleInfo With(PuzzleInfo log, const std::function<void(PuzzleInfo&)>& change) {
    change(log);
    return log;
}

// A reported match and whether another player may then meet it as an opponent.
struct Game {
    std::string kind;
    bool blitz;
    PuzzleInfo log;
    bool recorded;
};

std::vector<Game> Games() {
    // Its four windows hold 4, 8, 8, 8, 8 and 12 blocks, well over the total of 1, 4, 4, 4, 4 and
    // 4. Two of them lie at 10 s, one on the edge and one after it, which is allowed in this
    // order.
    const PuzzleInfo normal = Log(150, {Window(0, 5), Window(10, 10), Window(10, 15), Window(145, 150)});
    // These three helpers make games that must not be recorded, all of the mode that is not blitz.
    // One changes the normal log, one replaces its windows and one its total.
    const auto crafted = [&](const std::string& kind, const std::function<void(PuzzleInfo&)>& change) {
        return Game{kind, false, With(normal, change), false};
    };
    const auto windows = [&](const std::string& kind, List<Ref<Span>> sampled) {
        return Game{kind, false, Log(150, std::move(sampled)), false};
    };
    const auto total = [&](const std::string& kind, Span record) {
        return crafted(kind, [=](PuzzleInfo& log) { log.TotalRecord = record; });
    };
    List<Ref<Span>> sixtyThousand;
    // In order and each 5 s long. The times reach 300,000 s, where a float still holds multiples
    // of 5 exactly, so rounding does not spoil their shape.
    for (int window = 0; window < 60'000; ++window) sixtyThousand.push_back(Window(5.0f * window, 5.0f * window + 5));
    // The cases sit on both sides of each limit. A normal fight lasts at most 210 s and a blitz
    // 165, and the last window may begin at that very second and end 5 s later. The window that a
    // board can clear sums to 924, and the two refused for more sum to 925: 1 + 4 * 185 + 184, and
    // 1 + 4 * 4 + 908. Ending in mid-window is allowed too, as with the tower that falls at 37 s.
    return {
        {"normal", false, normal, true},
        {"blitz", true, Log(120, {Window(0, 5), Window(115, 120)}), true},
        {"overtime, with clears in every window", false, Log(210, EveryWindowUntil(215)), true},
        {"blitz with overtime", true, Log(165, {Window(160, 165), Window(165, 170)}), true},
        {"a tower fallen early", false, Log(37, {Window(30, 35), Window(35, 40)}), true},
        // As ever, a game in which nothing was cleared is no opponent.
        {"no block cleared", false,
         With(Log(150, EMPTY_LIST), [](PuzzleInfo& log) { log.TotalRecord->BlockSpirits = {0, 0, 0, 0, 0, 0}; }),
         false},
        crafted("a chain record", [](PuzzleInfo& log) { log.ChainRecords = {PuzzleInfo::ChainRecord{}}; }),
        crafted("no chain records, but given", [](PuzzleInfo& log) { log.ChainRecords = EMPTY_LIST; }),
        crafted("two million absent chain records",
                [](PuzzleInfo& log) { log.ChainRecords.assign(2'000'000, nullptr); }),
        windows("a window off the rate", {Window(4, 10)}),
        windows("a window of two", {Window(0, 10)}),
        windows("a window before the fight", {Window(-5, 0)}),
        windows("a window after the fight", {Window(210, 215), Window(215, 220)}),
        windows("sixty thousand windows", sixtyThousand),
        windows("windows out of order", {Window(10, 15), Window(0, 5)}),
        windows("a window twice", {Window(0, 5), Window(0, 5)}),
        windows("a clear on the edge twice", {Window(10, 10), Window(10, 10)}),
        windows("a window of five counts", {Window(0, 5, {1, 1, 1, 1, 1})}),
        windows("a window of a negative count", {Window(0, 5, {0, 0, -1, 0, 0, 0})}),
        windows("a window of more than a match clears", {Window(0, 5, {0, 10'001, 0, 0, 0, 0})}),
        // A board of 42 blocks clears no more than 924 in a window of 5 s, of whatever kinds.
        {"a window of as many as a board clears", false, Log(150, {Window(0, 5, {1, 400, 400, 4, 4, 115})}), true},
        windows("a window of more than a board clears", {Window(0, 5, {1, 185, 185, 185, 185, 184})}),
        windows("a window of more than a board clears on the edge", {Window(10, 10, {1, 4, 4, 4, 4, 908})}),
        windows("a window of no number", {Window(NAN, NAN)}),
        crafted("no total", [](PuzzleInfo& log) { log.TotalRecord = nullptr; }),
        total("a total from the first second", {1, 150, {1, 4, 4, 4, 4, 4}}),
        total("a total of part of a second", {0, 95.5f, {1, 4, 4, 4, 4, 4}}),
        total("a total longer than the fight", {0, 211, {1, 4, 4, 4, 4, 4}}),
        total("a total of seven counts", {0, 150, {1, 4, 4, 4, 4, 4, 4}}),
        total("a total of no second", {0, 0, {1, 4, 4, 4, 4, 4}}),
        // The windows count overtime's clears too, so they hold at least what the total does, of every kind.
        {"a total of every clear that its windows hold", false,
         With(normal, [](PuzzleInfo& log) { log.TotalRecord->BlockSpirits = {4, 8, 8, 8, 8, 12}; }), true},
        total("a total of more of a kind than its windows", {0, 150, {5, 4, 4, 4, 4, 4}}),
        total("a total of ten thousand of each kind", {0, 150, {10'000, 10'000, 10'000, 10'000, 10'000, 10'000}}),
        crafted("no windows given", [](PuzzleInfo& log) { log.SampledRecords = List<Ref<Span>>(); }),
        {"blitz, a total longer than its fight", true, Log(166, {Window(0, 5)}), false},
        {"blitz, a window after its fight", true, Log(165, {Window(170, 175)}), false},
    };
}

// Another player meets the latest game of each kind that a match gave, and never one that no match gives.
TEST_F(Bounds, AReportIsRecordedForOthersOnlyInTheShapeOfARealMatch) {
    SkipTutorial();
    Client other(server.Port());
    other.LogIn();
    // The latest recorded log of each mode, by whether it is blitz. The list of games starts with
    // a recorded one of each mode, so every later game that is not recorded must leave the earlier
    // opponent in place.
    std::map<bool, PuzzleInfo> met;
    for (const Game& game : Games()) {
        SCOPED_TRACE(game.kind);
        // A report names the battle that it ends, so each one needs a search of its own first.
        const String guid = client.Ask(BattleSearchReq{game.blitz}).Enemy->BattleGuid;
        const BattleReportInfo report{.PlayerPuzzle = game.log, .PlayerTowerHp = UNHARMED, .EnemyTowerHp = UNHARMED};
        const BattleReportRes reply = client.Ask(BattleReportReq{report, guid});
        // The player gets the result and the reward whatever the log looks like. Its shape decides
        // only whether others meet it.
        EXPECT_EQ(reply.BattleResult->BattleResult, BattleResult::Draw);
        EXPECT_GT(AmountOf(*reply.BattleReward, ResourceType::Money), 0);
        // The swaps are not passed on to the opponent, so the expected log goes without them.
        if (game.recorded) met[game.blitz] = With(game.log, [](PuzzleInfo& log) { log.SwapRecords = EMPTY_LIST; });

        const BattleInfo enemy = *other.Ask(BattleSearchReq{game.blitz}).Enemy;
        const bool anyMet = met.contains(game.blitz);
        ASSERT_EQ(enemy.UserInfo->Uid, anyMet ? client.account.Uid : 0);
        // Both sides are encoded, so that the whole log is compared, down to the counts of each
        // window.
        EXPECT_EQ(Encode(*enemy.Puzzle), Encode(anyMet ? met[game.blitz] : *enemy.Puzzle));
    }
}

// What a connection keeps and echoes in every reply: a version as long as a version string is, and the game's own.
TEST_F(Bounds, AVersionIsEchoedUpToTheLengthOfAVersionString) {
    Client player(server.Port());
    for (const std::string& version : {std::string("1.0.0"), std::string(64, 'v')}) {
        // The version is set by one request and read from the reply to another, so it must have
        // been kept with the connection.
        player.Ask(WarmReq{version});
        // This player never logs in. Only what the reply echoes is read, not whether the request
        // succeeded.
        EXPECT_THAT(player.Send(UserInfoReq{}).Common->Version, testing::ElementsAre(version));
    }
    EXPECT_EQ(player.Refused(WarmReq{std::string(65, 'v')}), "INVALID_VERSION");
    // The refused version must not have replaced the one before it.
    EXPECT_THAT(player.Send(UserInfoReq{}).Common->Version, testing::ElementsAre(std::string(64, 'v')));
}

// Ids that are only looked up, and never kept, are held to the friend limit too.
TEST_F(Bounds, IdsThatAreOnlyLookedUpAreHeldToTheFriendLimit) {
    const List<String> friends = Ids(1000, 1);
    // The last id of the list, 999, belongs to a real player, so a lookup that stopped short of
    // the end would miss it.
    Client(server.Port()).LogIn({.FacebookId = friends.back()});
    // Pairs each request with the reason expected when the list is within the limit, where an
    // empty one means that it is not refused. Accepting gifts gets past the limit and is then
    // turned down because none is ready.
    const auto answers = [&](const List<String>& ids) -> std::vector<std::pair<IRequest, std::string>> {
        return {{FacebookListReq{ids}, ""}, {PreGiftRequestReq{ids}, ""}, {GiftAcceptReq{ids}, "NOT_READY"}};
    };
    // Past the limit the answer is the same for all three, so the paired reason goes unused here.
    for (const auto& [request, reason] : answers(Ids(1001, 1))) {
        EXPECT_EQ(client.Refused(request), "INVALID_FRIENDS") << request.Name();
    }
    for (const auto& [request, reason] : answers(friends)) {
        EXPECT_EQ(client.Refused(request), reason) << request.Name();
    }
    // Of the 1000 ids only the one with an account is found, while a gift can be requested from
    // all of them, account or not.
    EXPECT_THAT(client.Ask(FacebookListReq{friends}).Users, testing::ElementsAre(friends.back()));
    EXPECT_EQ(client.Ask(PreGiftRequestReq{friends}).AvailabeIds.size(), friends.size());
}
}  // namespace
}  // namespace Vorn::Server
