/*
 * Builds the loading scene: a versus badge in the middle and a card for each user, which slide in
 * from opposite sides. The loading component drives the badge through its progress and completion
 * events, and the view receives the cards' widgets to fill in. The badge must exist before the
 * events are bound to it, and the builders return references into the scene, which owns the
 * objects.
 */
#include "battle/hud/loading_badge.h"
#include "battle/hud/loading_view.h"
#include "battle/look/battle_layouts.h"
#include "battle/scenes/loading.h"
#include "frame/global.h"

namespace Vorn {
namespace {

constexpr float CARD_OFFSET = 330;  // From the middle of the screen.

// `side` is 1 for the opponent, who comes in at the top right, and -1 for the player.
std::pair<UserWidget&, Label&> BuildUserCard(Layout ui, std::string name, Color color, float side) {
    const auto card = ui.Image(std::move(name), "Battle/ribbon").Tint(color).Size(690, 200);
    // The card starts 900 off centre and slides to x = 0 at the same height. For the opponent that
    // is from (900, 330) to (0, 330), for the player from (-900, -330) to (0, -330).
    card.Pin(Anchor::CENTER, {side * 900, side * CARD_OFFSET});
    Tweens::MoveLocal(card.GetObject(), Vec3{0, side * CARD_OFFSET, 0}, 0.45f).SetEase(Ease::OutBack);

    auto& widget = card.Add<UserWidget>();
    widget.regionIcon = card.Image("Flag").Size(104).Pin(Anchor::LEFT, {122, 0});
    const Layout lines = card.Column("Lines", 0).Fill({196, 20, 60, 20});
    widget.userNameTxt = lines.Text("UserName", Theme::Outlined(48)).Literal().Align(Anchor::LEFT);
    widget.clanNameTxt =
        lines.Text("ClanName", Theme::Outlined(26, Color::Hex(0xfff0d0))).Literal().Align(Anchor::LEFT);

    const Layout figures = lines.Row("Figures", 28).Align(Anchor::LEFT);
    widget.trophyTmt = figures.Text("Trophy", Theme::Outlined(32, Theme::GOLD));
    // Hidden until there is a rate to show. Its label is handed back beside the widget, because
    // UserWidget is given no field for it here.
    const Layout rate = figures.Row("Rate", 4).Hidden();
    rate.Icon("ico_potion", 38);
    Label& pps = *rate.Text("Pps", Theme::Outlined(30));
    rate.Text(Term{"LBL_PerSecond"}, Theme::SMALL);
    return {widget, pps};
}

// Five element sockets on a circle around the versus sign. Entry i of the lights belongs to entry
// i of the sounds, so both lists must grow together.
LoadingBadge& BuildBadge(Layout ui) {
    constexpr const char* ELEMENTS[]{"fire", "cold", "poison", "light", "dark"};
    constexpr float RADIUS = 150;

    const Layout box = ui.Box("LoadingBadge").Size(2 * RADIUS);
    auto& badge = box.Add<LoadingBadge>();
    box.Rays(620, Theme::BLUE.WithAlpha(0.55f));
    box.Image("Rim", "UI/kit/circle").Tint(Theme::GOLD).Size(2 * RADIUS + 10);
    box.Image("Disc", "UI/kit/circle").Tint(Color::Hex(0x243c8c)).Size(2 * RADIUS - 14);
    box.Text(Term{"LBL_Versus"}, Theme::Outlined(120, Theme::GOLD)).Size(190, 150).With<Pulse>(1.08f);

    for (size_t i = 0; i < std::size(ELEMENTS); ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / std::size(ELEMENTS);
        const auto socket = box.Image("Socket", "UI/kit/circle").Tint(Theme::INK).Size(88);
        // Sine gives x and cosine gives y, so the first socket sits at the top and the rest follow
        // clockwise. Socket 0 is at (0, 150); socket 1, at 72 degrees, is at about (143, 46).
        socket.Pin(Anchor::CENTER, Vec2{std::sin(angle), std::cos(angle)} * RADIUS);
        const std::string icon = fmt::format("ico_element_{}", ELEMENTS[i]);
        // Two copies of the icon lie in each socket: a small one at quarter opacity that stays,
        // and a larger bright one that the badge gets as its light.
        socket.Icon(icon, 60).Tint(Color::White().WithAlpha(0.25f));
        badge.lights.push_back(socket.Icon(icon, 80));
        // Sound names count from 1 while the loop counts from 0, which gives loading_1 to
        // loading_5.
        badge.loadingSfx.push_back(fmt::format("loading_{}", i + 1));
    }
    badge.effect = box.Particles("Burst", {.sprite = "UI/kit/spark",
                                           .burst = 30,
                                           .lifetime = {0.4f, 0.8f},
                                           .size = {30, 60},
                                           .endScale = 0.3f,
                                           .speed = {400, 900},
                                           .drag = 3,
                                           .spin = 200,
                                           .startColor = Theme::GOLD})
                       .Hidden();
    return badge;
}

}  // namespace

void BuildLoadingScene(Layout scene) {
    auto& loading = scene->AddChild("Loading").Add<Loading>();
    const auto canvas = scene.Canvas(Global::MASTER_CANVAS);
    canvas.Background();

    LoadingBadge& badge = BuildBadge(canvas);
    loading.onProgress.Add(&badge, &LoadingBadge::Progress);
    loading.onCompleted.Add(&badge, &LoadingBadge::Complete);

    auto& view = canvas.Add<LoadingView>();
    // The tie writes both references of the pair straight into the view's fields. The last
    // argument has to agree with the side, since it sets the corner and the direction of the
    // slide.
    std::tie(view.opponent, view.opponentPps) = BuildUserCard(canvas, "Opponent", Theme::OPPONENT, 1);
    std::tie(view.player, view.playerPps) = BuildUserCard(canvas, "Player", Theme::PLAYER, -1);
}

}  // namespace Vorn
