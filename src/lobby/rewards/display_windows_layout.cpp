#include "frame/ui/fitters.h"
#include "lobby/rewards/display_windows.h"

namespace Vorn {
namespace {

ParticleSettings Sparkles(Color color) {
    return {.sprite = "UI/kit/spark",
            .burst = 40,
            .rate = 14,
            .lifetime = {0.8f, 1.5f},
            .size = {26, 60},
            .endScale = 0.3f,
            .speed = {200, 720},
            .gravity = {0, -260, 0},
            .drag = 1.6f,
            .spin = 200,
            .startColor = Color::White(),
            .endColor = color.WithAlpha(0),
            .additive = true};
}

struct Celebration {
    Layout screen;
    Layout emblem;
    Layout column;
};

// A banner above an emblem in a sunburst, over the dimmed lobby.
Celebration BuildCelebration(Layout ui, std::string name, const Term& banner, Color color) {
    const auto screen = ui.Screen(std::move(name), Screen::Transition::Pop).With<DisplayHandler>();
    screen->modal = true;
    screen->showDuration = 0.4f;
    screen.Box("Backdrop").With<FullArea>().With<ColorFill>(Theme::BACKDROP.WithAlpha(0.88f)).With<PointerTarget>();
    const Layout column = screen.Column("Body", 26).Width(680).At(Anchor::CENTER, {0, 30});
    screen->body = column;

    const Layout stage = column.Box("Stage").Height(440);
    stage.Rays(820, color.WithAlpha(0.6f));
    stage.Particles("Sparkles", Sparkles(color));
    stage.Text(banner, Theme::BANNER).AlongTop(96, {0, 0, 0, -30});
    return {screen, stage.Box("Emblem").Size(280).Pin(Anchor::CENTER, {0, -20}).With<Pulse>(1.06f, 1.2f), column};
}

void BuildLevelUpWindow(Layout ui) {
    const auto [screen, emblem, column] = BuildCelebration(ui, "LevelUpWindow", Term{"LBL_LevelUp"}, Theme::BLUE);
    auto& window = screen.Add<LevelUpWindow>();
    // The record names no level, and the player's own may already be that of a later record in the queue.
    emblem.Image("Badge", "UI/icon/ico_level").Image("Arrow", "UI/icon/ico_upgrade").Fill(Edges::All(62));
    window.origin = RewardRow::Build(column);
}

void BuildPromotionWindow(Layout ui) {
    const auto [screen, emblem, column] = BuildCelebration(ui, "PromotionWindow", Term{"LBL_Promotion"}, Theme::GOLD);
    screen.Add<PromotionWindow>();
    // Nor does it name a league, and the player's own may already be a later one.
    emblem.Image("Trophy", "UI/icon/ico_trophy");
    column.Paragraph(Term{"LBL_PromotionMsg"}).Tint(Theme::MIST);
}

// It leaves the lobby in view, where the counters are about to rise.
void BuildRewardWindow(Layout ui) {
    const auto screen = ui.Screen("RewardWindow", Screen::Transition::Pop).With<DisplayHandler>().With<PointerTarget>();
    screen->modal = true;
    const Layout origin = screen.Box("Origin").Size(200).At(Anchor::CENTER, {0, 90});
    screen->body = origin;
    screen.Add<RewardWindow>().origin = origin;
    origin.Rays(520, Theme::GOLD.WithAlpha(0.7f));
    origin.Particles("Sparkles", Sparkles(Theme::GOLD));
    origin.Image("Gift", "UI/icon/ico_gift").With<Pulse>();
    origin.Text(Term{"LBL_BattleSpoils"}, Theme::TITLE).Size(560, 56).Pin(Anchor::BOTTOM, {0, -36});
}

}  // namespace

void BuildDisplayWindows(Layout ui) {
    // Nothing is drawn on it: it only marks, for others to ask, that the records are still being shown.
    ui.Screen("DisplayWindow").Shown();
    BuildLevelUpWindow(ui);
    BuildPromotionWindow(ui);
    BuildRewardWindow(ui);
}

}  // namespace Vorn
