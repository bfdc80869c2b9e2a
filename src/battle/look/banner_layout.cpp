/*
 * Builds the countdown and three banner screens over the field, the banners differing only in
 * name, text, icon and colour.
 */
#include "battle/hud/countdown.h"
#include "battle/look/hud_layout.h"

namespace Vorn {
namespace {

void BuildBanner(Layout field, std::string name, const Term& term, std::string_view icon, Color color) {
    const auto screen = field.Screen(std::move(name), Screen::Transition::Pop);
    const auto ribbon = screen.Image("Ribbon", "Battle/ribbon").Tint(color).Size(500, 92).Pin(Anchor::TOP, {0, -160});
    screen->body = ribbon;
    // The pulse sits on the inner row, so icon and text swell together while the ribbon keeps its
    // size.
    const Layout row = ribbon.Row("Caption").Fill(Edges::Axes(50, 0)).With<Pulse>(1.06f);
    row.Icon(icon, 72);
    row.Text(term, Theme::Outlined(54));
}

}  // namespace

void BuildBanners(Layout field, Battle& battle) {
    const Layout box = field.Box("Countdown");
    auto& countdown = box.Add<Countdown>();
    countdown.battle = battle;
    // The text is a child of the box that carries the Countdown, so a bounce scales the text
    // alone, while the closing fade is applied to the whole box.
    countdown.label = box.Text("Count", Theme::Outlined(130, Theme::GOLD)).Size(600, 180);

    BuildBanner(field, "BattleBlitzPanel", Term{"LBL_BattleBlitz"}, "ico_blitz", Theme::PURPLE);
    BuildBanner(field, "BattleExtendPanel", Term{"LBL_BattleOvertime"}, "ico_time", Theme::RED);
    BuildBanner(field, "BattleEndPanel", Term{"LBL_BattleOver"}, "ico_battle", Theme::BLUE);
}

}  // namespace Vorn
