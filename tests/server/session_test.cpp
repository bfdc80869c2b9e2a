#include <csignal>
#include <fstream>

#include <fmt/format.h>

#include "codec/crypto.h"
#include "protocol/wire.h"
#include "server/secrets.h"
#include "tests/protocol/heard_credentials.h"
#include "tests/server/fixture.h"

namespace Vorn::Server {
namespace {

using Sessions = ServerTest;
using Code = Common::ResponseCode;
using Bound = AccountBindRes::BindResultType;

TEST_F(Sessions, NothingIsAnsweredWithoutALoginThatChecks) {
    Client stranger(server.Port());
    EXPECT_EQ(stranger.Send(GameDataReq{}).Common->Code, Code::InvalidSession);
    // Before the handshake there is no IV to open it with, whatever the key.
    const EncString early = EncryptCredential(client.account.Guid, LoginKey(), std::vector<uint8_t>(16)).value();
    EXPECT_EQ(stranger.Refused(LoginReq{.Guid = early}), "INVALID_LOGIN");
    EncString cut = *stranger.WithCredential(client.account.Guid).Guid;
    cut.Back.pop_back();
    EXPECT_EQ(stranger.Refused(LoginReq{.Guid = cut}), "INVALID_LOGIN");
    EXPECT_EQ(stranger.Refused(stranger.WithCredential("unknown")), "INVALID_LOGIN");
    EXPECT_EQ(stranger.Refused(stranger.WithCredential(client.account.Guid, "another 16 chars")), "OTHER_LOGIN_KEY");
    // A credential is good only with the IV of the connection it was made for,
    EXPECT_EQ(stranger.Refused(client.WithCredential(client.account.Guid)), "INVALID_LOGIN");
    // even with that IV put in front as a block of its own, so that the block after it decrypts as it was sent.
    const std::vector<uint8_t> theirs = client.Ask(WarmReq{}).Iv;
    EncString overheard = EncryptCredential(client.account.Guid, LoginKey(), theirs).value();
    overheard.Front.insert(overheard.Front.begin(), theirs.begin(), theirs.end());
    overheard.FrontSize = Codec::ToBase64(Codec::AsBytes(std::to_string(Codec::AES_BLOCK_BYTES + 4)));
    stranger.Ask(WarmReq{});
    EXPECT_EQ(stranger.Refused(LoginReq{.Guid = overheard}), "INVALID_LOGIN");
    EXPECT_EQ(stranger.Send(UserInfoReq{client.account.Uid}).Common->Code, Code::InvalidSession);

    stranger.LogIn();
    EXPECT_EQ(stranger.Refused(UserInfoReq{client.account.Uid}), "NOT_OWNED");
    EXPECT_EQ(stranger.Send({}).Common->Code, Code::InvalidReq);
}

// Someone who heard a login, and the IV of its handshake, sends it again on a connection of their own.
TEST_F(Sessions, ALoginHeardOnceOpensNothingOnAnotherConnection) {
    const std::string guids[] = {client.account.Guid,
                                 "0f8e1c2a-3b4d-4e5f-8a9b-0c1d2e3f4a5b",
                                 Codec::RandomLettersAndDigits(8),
                                 Codec::RandomLettersAndDigits(15),
                                 Codec::RandomLettersAndDigits(32),
                                 Codec::RandomLettersAndDigits(33),
                                 Codec::RandomLettersAndDigits(128)};
    Client stranger(server.Port());
    int64_t lastUid = client.account.Uid;
    for (const std::string& guid : guids) {
        Client owner(server.Port());
        const std::vector<uint8_t> heardIv = owner.Ask(WarmReq{}).Iv;
        const EncString heard = EncryptCredential(guid, LoginKey(), heardIv).value();
        owner.LogIn({.Guid = heard});
        lastUid = std::max(lastUid, owner.account.Uid);
        for (const auto& [forgery, credential, endsAsSealed] : HeardCredentials::Forgeries(heard, heardIv)) {
            stranger.Ask(WarmReq{});
            const std::string refused = stranger.Refused(LoginReq{.Guid = credential});
            // Only the key gives back the suffix and the padding, so without them it reads as sealed under another.
            EXPECT_EQ(refused, endsAsSealed ? "INVALID_LOGIN" : "OTHER_LOGIN_KEY") << guid.size() << " " << forgery;
        }
    }
    stranger.LogIn();
    EXPECT_EQ(stranger.account.Uid, lastUid + 1) << "a heard login opened an account";
}

TEST_F(Sessions, AnAccountIsFoundByCredentialOrIdentityButNotByDevice) {
    EXPECT_EQ(client.Ask(AccountBindReq{.GoogleId = "g"}).BindResult, Bound::Ok);
    EXPECT_EQ(client.Ask(AccountBindReq{.GoogleId = "g"}).BindResult, Bound::AlreadyBinded);
    EXPECT_EQ(client.Ask(AccountBindReq{.GoogleId = "h"}).BindResult, Bound::UnusedId);

    Client other(server.Port());
    auto uidOf = [&](const LoginReq& login) { return other.Ask(login).AccountInfo->Uid; };
    String secondGuid = other.Ask(LoginReq{.GoogleId = "g"}).AccountInfo->Guid;
    EXPECT_EQ(uidOf(other.WithCredential(secondGuid)), client.account.Uid);
    EXPECT_EQ(uidOf(other.WithCredential(client.account.Guid)), client.account.Uid);
    EXPECT_NE(uidOf({.DeviceId = "phone"}), uidOf({.DeviceId = "phone"}));

    AccountBindRes taken = other.Ask(AccountBindReq{.GoogleId = "g"});
    EXPECT_EQ(taken.BindResult, Bound::UsedId);
    EXPECT_EQ(taken.UsedIdUserInfo->Uid, client.account.Uid);
}

TEST_F(Sessions, AGuidThatAnotherServerIssuedOpensANewAccountHereThatKeepsIt) {
    client.Ask(NameReq{"Ann"});
    const std::string issuedElsewhere = RandomToken();
    Client traveller(server.Port());
    traveller.LogIn(traveller.WithCredential(issuedElsewhere));
    EXPECT_EQ(traveller.account.Guid, issuedElsewhere);
    EXPECT_NE(traveller.account.Uid, client.account.Uid);
    EXPECT_TRUE(traveller.User().SendNameReq);
    traveller.Ask(NameReq{"Bea"});

    for (const auto& [guid, name] : {std::pair{issuedElsewhere, "Bea"}, {client.account.Guid, "Ann"}}) {
        Client again(server.Port());
        again.LogIn(again.WithCredential(guid));
        EXPECT_EQ(again.account.Guid, guid);
        EXPECT_EQ(again.User().Name, name);
    }
}

TEST_F(Sessions, AGuidOfAnyFormThatAServerMightIssueGetsOnAndNoOtherOpensAnAccount) {
    const std::string token = RandomToken();
    const std::string refused[] = {"",
                                   token.substr(0, 7),
                                   std::string(129, 'g'),
                                   "guid with spaces",
                                   "tab\tbetween",
                                   std::string("nul\0inside", 10),
                                   "delete\x7f"
                                   "end",
                                   "unit\x1fsep",
                                   "caf\xc3\xa9-guid",
                                   "high\x80"
                                   "byte"};
    Client stranger(server.Port());
    for (const std::string& guid : refused) {
        EXPECT_EQ(stranger.Refused(stranger.WithCredential(guid)), "INVALID_LOGIN") << testing::PrintToString(guid);
    }
    // Sealed under another key, even a guid of good form opens nothing.
    EXPECT_EQ(stranger.Refused(stranger.WithCredential(token, "another 16 chars")), "OTHER_LOGIN_KEY");
    stranger.LogIn();
    EXPECT_EQ(stranger.account.Uid, client.account.Uid + 1) << "a refused login opened an account";

    // Each is a player of its own, the same letters in another case too.
    const std::string takenIn[] = {"0f8e1c2a-3b4d-4e5f-8a9b-0c1d2e3f4a5b",
                                   "0F8E1C2A-3B4D-4E5F-8A9B-0C1D2E3F4A5B",
                                   token.substr(0, 32),
                                   token,
                                   token.substr(0, 8),
                                   std::string(128, 'z'),
                                   R"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)"};
    int64_t uid = stranger.account.Uid;
    for (const std::string& guid : takenIn) {
        for (int login = 0; login < 2; ++login) {
            Client traveller(server.Port());
            traveller.LogIn(traveller.WithCredential(guid));
            EXPECT_EQ(traveller.account.Guid, guid);
            EXPECT_EQ(traveller.account.Uid, login == 0 ? ++uid : uid) << guid;
        }
    }
}

TEST_F(Sessions, AKnownGuidWinsOverTheIdentityThatComesWithIt) {
    Client other(server.Port());
    other.LogIn({.GoogleId = "g"});
    Client owner(server.Port());
    LoginReq request = owner.WithCredential(client.account.Guid);
    request.GoogleId = "g";
    owner.LogIn(request);
    EXPECT_EQ(owner.account.Uid, client.account.Uid);
    EXPECT_EQ(owner.account.Guid, client.account.Guid);
}

TEST_F(Sessions, AGuidIssuedElsewhereLeadsToTheAccountOfTheIdentityThatComesWithIt) {
    client.Ask(AccountBindReq{.GoogleId = "g"});
    const std::string issuedElsewhere = RandomToken();
    for (int login = 0; login < 2; ++login) {
        Client traveller(server.Port());
        LoginReq request = traveller.WithCredential(issuedElsewhere);
        request.GoogleId = "g";
        traveller.LogIn(request);
        EXPECT_EQ(traveller.account.Uid, client.account.Uid);
        EXPECT_EQ(traveller.account.Guid, issuedElsewhere);
    }
    Client owner(server.Port());
    owner.LogIn(owner.WithCredential(client.account.Guid));
    EXPECT_EQ(owner.account.Uid, client.account.Uid);
}

TEST_F(Sessions, AnInvitedFriendWhoJoinsRewardsTheInviter) {
    client.Ask(InviteReq{{"ann"}});
    Client(server.Port()).LogIn({.FacebookId = "ann"});
    Skip(1);
    EXPECT_EQ(client.User().JoinCount, 1);
    EXPECT_EQ(state.UserMailInfo.back()->Title, "joined_title");
}

TEST_F(Sessions, ABadFrameCostsOnlyItsConnection) {
    const std::vector<uint8_t> hello = Encode(BaseReq{.Request = WarmReq{}});
    std::vector<uint8_t> oversized = hello;
    oversized.resize(2 << 20);
    for (const auto& frame : {std::vector<uint8_t>{}, {0xc1, 0xff}, {hello.begin(), hello.end() - 3}, oversized}) {
        Socket socket(server.Port());
        EXPECT_ANY_THROW(socket.Exchange(frame)) << frame.size();
    }
    EXPECT_TRUE(client.socket.PongsBefore(hello));
    server.DropConnections();
    EXPECT_ANY_THROW(client.socket.Exchange(hello));
}

TEST_F(Sessions, HttpServesDiscoveryAndKeepsASessionByCookie) {
    const uint16_t port = server.Port();
    EXPECT_EQ(Fetch(port, "/app/tesk/1.0.0").body, fmt::format("ws://127.0.0.1:{}/vorn", port));
    EXPECT_EQ(Fetch(port, "/app/tesk/status").body, "SERVER_MAINTENANCE_MSG");
    EXPECT_EQ(Fetch(port, "/elsewhere").status, 404);
    EXPECT_EQ(Fetch(port, "/handler", Codec::AsBytes("garbage")).status, 400);

    Fetched login = Fetch(port, "/handler", EncodePlain(BaseReq{.Request = LoginReq{}}));
    EXPECT_TRUE(login.body.starts_with('\x95')) << "an envelope of five members, without compression";
    auto agree = [&](const std::string& cookie) {
        Fetched page = Fetch(port, "/handler", EncodePlain(BaseReq{.Request = AgreeReq{}}), cookie);
        return Decode<BaseRes>(Codec::AsBytes(page.body))->Common->Code;
    };
    EXPECT_EQ(agree(login.cookie), Code::Ok);
    EXPECT_EQ(agree("session=made-up"), Code::InvalidSession);
}

// The real program, which ends by SIGKILL.
class Process {
public:
    explicit Process(const std::filesystem::path& dataDir) {
        auto command = fmt::format("echo $$; exec '{}/vorn-server' --port 0 --data-dir '{}'", ProgramFolder().string(),
                                   dataDir.string());
        output = popen(command.c_str(), "r");
        if (std::fscanf(output, "%d listening on http://127.0.0.1:%hu", &pid, &port) != 2) {
            throw std::runtime_error("the server did not start");
        }
    }

    ~Process() {
        kill(pid, SIGKILL);
        pclose(output);
    }

    uint16_t port = 0;

private:
    FILE* output;
    pid_t pid = 0;
};

TEST(ServerProgram, KeepsWhatItAnsweredThroughAKill) {
    TemporaryFolder folder;
    std::optional<Process> server(folder.path);
    Client before(server->port);
    before.LogIn();
    EXPECT_EQ(before.Refused(DevMissionReq{}), "DEVELOPERS_ONLY");
    before.Ask(NameReq{"Ann"});
    before.WinStage(1);
    server.reset();

    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
        std::ifstream stream(file.path());
        std::string stored(std::istreambuf_iterator<char>(stream), {});
        EXPECT_EQ(stored.find(before.account.Guid), std::string::npos) << file;
    }
    server.emplace(folder.path);
    Client after(server->port);
    after.LogIn(after.WithCredential(before.account.Guid));
    EXPECT_EQ(Encode(after.User()), Encode(before.User()));
    EXPECT_EQ(after.state.TreasureInfo[0]->Status, TreasureInfo::TreasureStatus::Unlocked);
}

}  // namespace
}  // namespace Vorn::Server
