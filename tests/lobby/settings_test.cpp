/*
 * Flips the two sound switches in the settings window and restarts the client to see that each
 * choice was kept.
 */
#include <gtest/gtest.h>

#include "frame/gui_mgr.h"
#include "lobby/settings/setting_window.h"
#include "tests/drive/commands.h"
#include "tests/found.h"

namespace Vorn {
namespace {

// The value of bgmToggle comes first, that of sfxToggle second.
std::pair<bool, bool> SoundToggles() {
    const auto& window = Found(GuiMgr::GetElement<SettingWindow>("SettingWindow"), "the setting window");
    return {window.bgmToggle->IsOn(), window.sfxToggle->IsOn()};
}

TEST(SettingWindow, KeepsTheSoundSwitchesAcrossARestart) {
    Drive::Driver driver{{.seed = 1}};
    const auto play = [&](const std::string& script) { Drive::Play(driver, script); };
    play("server account trained\nlogin\nwait enabled SettingButton\ntap SettingButton\nwait screen SettingWindow");
    EXPECT_EQ(SoundToggles(), std::pair(true, true)) << "a fresh install plays both";

    play("tap bgmToggle\nrestart\nlogin\nwait enabled SettingButton\ntap SettingButton\nwait screen SettingWindow");
    EXPECT_EQ(SoundToggles(), std::pair(false, true));

    // Here bgmToggle is switched back on while sfxToggle goes off, so the last pair is the reverse
    // of the one before and neither switch can be mistaken for the other.
    play(
        "tap bgmToggle\ntap sfxToggle\nrestart\nlogin\nwait enabled SettingButton\ntap SettingButton\nwait screen "
        "SettingWindow");
    EXPECT_EQ(SoundToggles(), std::pair(true, false));
}

}  // namespace
}  // namespace Vorn
