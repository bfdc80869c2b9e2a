/*
 * Puts the lobby scene together and registers it along with the unit and tower viewers and the
 * resource popups. BuildLobby sets up the canvas, then the pages, the top bar, the nav bar with
 * its tabs and last the windows. Parts find each other by screen name, so a page's name has to
 * match its tab and its title.
 */
#include "lobby/lobby_scene.h"

#include "engine/audio/audio.h"
#include "frame/global.h"
#include "frame/ui/frame_layouts.h"
#include "lobby/adventure/adventure_layout.h"
#include "lobby/battle_entry/battle_entry_layout.h"
#include "lobby/challenge/challenge_layout.h"
#include "lobby/chests/chest_dialog.h"
#include "lobby/chests/chests_layout.h"
#include "lobby/home/home_menu.h"
#include "lobby/hub/canvas_match.h"
#include "lobby/hub/nav_widget.h"
#include "lobby/hub/shortage_popups.h"
#include "lobby/hub/sort_orders.h"
#include "lobby/hub/top_widget.h"
#include "lobby/leagues/leagues_layout.h"
#include "lobby/mail/mail_window.h"
#include "lobby/profile/profile_layout.h"
#include "lobby/quests/quest_layout.h"
#include "lobby/ranks/rank_layout.h"
#include "lobby/rewards/display_windows.h"
#include "lobby/settings/setting_window.h"
#include "lobby/shop/shop_layout.h"
#include "lobby/social/social_layout.h"
#include "lobby/towers/towers_layout.h"
#include "lobby/units/units_layout.h"
#include "lobby/units/viewers.h"

namespace Vorn {
namespace {

// The screens between the bars.
void BuildPages(Layout area) {
    BuildShopMenu(area.Screen("ShopMenu"));

    BuildUnitMenu(area.Screen("UnitMenu"));

    // The one page that starts out shown, in line with TopWidget's first SetHomeMode(true).
    BuildHomeMenu(area.Screen("HomeMenu").Shown());

    BuildTowerMenu(area.Screen("TowerMenu"));

    BuildSocialPage(area.Screen("ClanMenu"));
}

// The name passed to BuildNavTab is that of a screen in BuildPages, so the two must be renamed
// together.
void BuildTabs(Layout bar) {
    BuildShopTab(BuildNavTab(bar, "ShopMenu", "ico_shop", Term{"LBL_Shop"}));

    BuildUnitTab(bar);

    BuildNavTab(bar, "HomeMenu", "ico_battle", Term{"BTN_BATTLE"});

    BuildTowerTab(bar);

    BuildSocialTab(bar);
}

// A window comes to the front when it is shown, so their order here does not matter.
void BuildWindows(Layout ui) {
    BuildDisplayWindows(ui);
    BuildUnitDialog(ui);
    BuildTowerListWindow(ui);
    BuildLeagueListWindow(ui);
    BuildUserDialog(ui);
    BuildBattleEntryWindows(ui);
    BuildChestDialog(ui);
    BuildShopWindows(ui);
    BuildAdvertWindows(ui);
    BuildChestWindows(ui);
    BuildQuitDialog(ui);
    BuildSettingWindows(ui);
    BuildMailWindows(ui);
    BuildAdventureWindows(ui);
    BuildChallengeWindow(ui);
    BuildQuestWindows(ui);
    BuildRankWindows(ui);
    BuildInvitationDialog(ui);
}

void BuildLobby(Layout scene) {
    // Comes first because TopWidget::OnCreated dereferences Lobby::Instance().
    scene.Box("Lobby").Add<Lobby>();
    const auto canvas = scene.Canvas(Global::MASTER_CANVAS).With<CanvasMatch>();
    canvas.Background();

    const Layout safeArea = canvas.SafeArea();
    // The insets keep the pages clear of the nav bar below and the top bar above. The pages come
    // before the top bar, whose BuildPageTitle looks up UnitMenu and ClanMenu in this canvas.
    BuildPages(safeArea.Box("Pages").Fill({0, NavWidget::HEIGHT, 0, TopWidget::HEIGHT}));
    BuildTopWidget(safeArea);
    BuildTabs(BuildNavWidget(safeArea));
    // The windows get a canvas and sort order of their own, apart from the pages and bars.
    BuildWindows(safeArea.Canvas("Windows", SortOrder::WINDOWS));
    World::Get<Audio>().StartPlaylist("Lobby");
}

}  // namespace

// Hands over the builder functions without calling them, so no lobby need exist yet, but World
// must already hold Scenes and Templates.
void RegisterLobby() {
    World::Get<Scenes>().Register("Lobby", BuildLobby);
    World::Get<Scenes>().Register("~Unit", BuildUnitViewer);
    World::Get<Scenes>().Register("~Tower", BuildTowerViewer);
    World::Get<Templates>().Register("UI/GemPopup", BuildGemPopup);
    World::Get<Templates>().Register("UI/GoldPopup", BuildGoldPopup);
    World::Get<Templates>().Register("UI/ResourcePopup", BuildResourcePopup);
}

}  // namespace Vorn
