/*
 * Loads the gallery scene in each language of LANGUAGES and captures it at three portrait sizes,
 * then once more with a window and a notice on top. Shoot lets the scene run, checks that no label
 * overflows, and saves the picture. One World serves the whole test, so missing resources and
 * logged faults gather over all the pictures and are checked once at the end.
 */
#include "tests/gallery/gallery.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/resources/resources.h"
#include "frame/gui_mgr.h"
#include "frame/ui/frame_layouts.h"

namespace Vorn {
namespace {

// Leaves its pictures in the folder "gallery" beside the test, to be looked at.
void Shoot(const std::string& name) {
    World::Current().Run(0.8f);
    for (Label* label : World::Get<Scenes>().FindAll<Label>())
        EXPECT_FALSE(label->Fitted().Overflows()) << label->Text();
    const auto folder = ProgramFolder() / "gallery";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(World::Get<Renderer>().CaptureFrame().SavePng(folder / (name + ".png")));
}

TEST(Gallery, EveryPieceFitsInBothLanguagesOnEveryShapeOfScreen) {
    World world;
    RegisterFrame();
    World::Get<Scenes>().Register("Gallery", BuildGallery);
    for (const Language& language : LANGUAGES) {
        World::Get<Localization>().SetLanguage(language.code);
        World::Get<Scenes>().Load("Gallery");
        for (const Vec2 size : {Vec2{1080, 2400}, Vec2{960, 1280}, Vec2{540, 960}}) {
            World::Get<Device>().screenSize = size;
            Shoot(fmt::format("{}-{}x{}", language.code, size.x, size.y));
        }
        // The size loop has ended, so this extra picture is taken at the last size, 540x960.
        GuiMgr::ShowElement("QuitDialog");
        GuiMgr::Instance()->NotifyText(Translate("System/CONNECTION_UNSTABLE"), 2);
        Shoot(fmt::format("{}-window", language.code));
    }
    EXPECT_THAT(World::Get<Resources>().Missing(), testing::IsEmpty());
    EXPECT_THAT(World::Get<Logger>().faults, testing::IsEmpty());
}

}  // namespace
}  // namespace Vorn
