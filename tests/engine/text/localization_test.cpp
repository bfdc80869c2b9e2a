/*
 * Writes two resource files, one of them cut short, and checks the look-up of texts across changes
 * of language. The table has no "fr", so the English text is given. The damaged file does not keep
 * the good one from being read.
 */
#include "engine/text/localization.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "tests/engine/scratch_resources.h"

namespace Vorn {
namespace {

TEST(Localization, TranslatesAndReportsWhatALanguageLacks) {
    World world;
    ScratchResources resources;
    resources.Write("Texts/a.json", R"({"Quit": {"en": "Quit", "ko": "종료"}, "Half": {"en": "Half"}})");
    resources.Write("Texts/damaged.json", R"({"Quit": )");
    World::Get<Device>().language = "fr";
    EXPECT_EQ(Translate("Quit"), "Quit");

    auto& localization = World::Get<Localization>();
    Lifetime listener;
    int changes = 0;
    localization.changed.Add(listener, [&] { ++changes; });
    localization.SetLanguage("Korean");
    // An unknown language is ignored: Korean stays, and no change is announced.
    localization.SetLanguage("Elvish");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Translate("Quit"), "종료");

    EXPECT_EQ(localization.Find("Quiet"), nullptr);
    EXPECT_EQ(Translate("Half"), "Half");
    EXPECT_THAT(World::Get<Resources>().Missing(), testing::ElementsAre("Half"));
}

}  // namespace
}  // namespace Vorn
