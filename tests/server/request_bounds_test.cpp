#include <fmt/format.h>

#include "tests/server/fixture.h"

// What the server holds a request to when what it carries is only kept for the connection, or only looked up.
namespace Vorn::Server {
namespace {

using RequestBounds = ServerTest;

List<String> FriendIds(size_t count) {
    List<String> ids;
    for (size_t index = 0; index < count; ++index) ids.push_back(fmt::format("friend-{}", index));
    return ids;
}

// The connection echoes the version in every reply: one as long as a version string is, and the game's own.
TEST_F(RequestBounds, AVersionIsEchoedUpToTheLengthOfAVersionString) {
    Client player(server.Port());
    for (const std::string& version : {std::string("1.0.0"), std::string(64, 'v')}) {
        player.Ask(WarmReq{version});
        EXPECT_THAT(player.Send(UserInfoReq{}).Common->Version, testing::ElementsAre(version));
    }
    EXPECT_EQ(player.Refused(WarmReq{std::string(65, 'v')}), "INVALID_VERSION");
    EXPECT_THAT(player.Send(UserInfoReq{}).Common->Version, testing::ElementsAre(std::string(64, 'v')));
}

TEST_F(RequestBounds, IdsThatAreOnlyLookedUpAreHeldToTheFriendLimit) {
    const List<String> friends = FriendIds(1000);
    Client(server.Port()).LogIn({.FacebookId = friends.back()});
    const auto answers = [&](const List<String>& ids) -> std::vector<std::pair<IRequest, std::string>> {
        return {{FacebookListReq{ids}, ""}, {PreGiftRequestReq{ids}, ""}, {GiftAcceptReq{ids}, "NOT_READY"}};
    };
    for (const auto& [request, reason] : answers(FriendIds(1001))) {
        EXPECT_EQ(client.Refused(request), "INVALID_FRIENDS") << request.Name();
    }
    for (const auto& [request, reason] : answers(friends)) {
        EXPECT_EQ(client.Refused(request), reason) << request.Name();
    }
    EXPECT_THAT(client.Ask(FacebookListReq{friends}).Users, testing::ElementsAre(friends.back()));
    EXPECT_EQ(client.Ask(PreGiftRequestReq{friends}).AvailabeIds.size(), friends.size());
}

}  // namespace
}  // namespace Vorn::Server
