/*
 * Checks two texts that carry foreign input: a mail filled in with its arguments, and another
 * player's name.
 */
#include <gmock/gmock.h>

#include "gamedata/record_helpers.h"
#include "lobby/mail/mail_dialog.h"

namespace Vorn {
namespace {

TEST(ForeignText, AMailsArgumentsAreTermsOrStandAsTheyAre) {
    World world;
    // Arg2 is not set, so [A2] stays as written; Arg1 fills both of its places.
    EXPECT_EQ(MailContent({.Content = "[A1] [A2] [A3] [A1]", .Arg1 = "12", .Arg3 = "review_title"}),
              "12 [A2] Thank You 12");
}

TEST(ForeignText, AnotherPlayersNameBringsNoMarkup) {
    World world;
    const std::string name = "<sprite index=1>";
    for (const std::string& text :
         {MailContent({.Content = "[A1]", .Arg1 = name}), Helpers::GetUserString(UserInfo{.Name = name})}) {
        EXPECT_THAT(text, testing::HasSubstr("sprite index=1"));
        EXPECT_THAT(text, testing::Not(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace Vorn
