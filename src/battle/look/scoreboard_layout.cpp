/*
 * Lays out the top strip with the clock, names, tower bars and crown flags, and the team and
 * potion counts at the bottom. Each piece is written once for the player's side, and Half turns
 * its anchors and offsets around for the opponent. The builders return their widgets, which
 * BuildScoreboard stores in the HUD and the top widget. A tower bar has to be built before its
 * flag, since the flag's label is bound to that bar.
 */
#include "battle/look/fighter_looks.h"
#include "battle/look/hud_layout.h"

namespace Vorn {
namespace {

constexpr float BAR_WIDTH = 212;
constexpr float BAR_HEIGHT = 34;

// The opponent's half of the screen mirrors the player's.
struct Half {
    UnitSide side;

    bool IsPlayer() const { return side == UnitSide::Player; }
    std::string Name(const char* part) const { return std::string{IsPlayer() ? "Player" : "Enemy"} + part; }
    // Anchors run from 0 to 1 across the parent, so mirroring is 1 - x: a left edge at 0 becomes a
    // right edge at 1. Height stays as it is.
    Vec2 Anchor(Vec2 anchor) const { return {IsPlayer() ? anchor.x : 1 - anchor.x, anchor.y}; }
    // Offsets are distances from the anchor, so they only change sign: 82 to the right becomes 82
    // to the left.
    Vec2 Offset(float x, float y) const { return {IsPlayer() ? x : -x, y}; }
};

// Run for each token the bar makes from its crownTemplate, not while the scoreboard is laid out.
void BuildCrownToken(Layout ui) {
    ui.Add<CrownPointSpirit>();
    ui.Particles("Sparkles", {.sprite = "UI/kit/spark",
                              .rate = 40,
                              .size = {18, 30},
                              .endScale = 0.2f,
                              .speed = {10, 60},
                              .spin = 200,
                              .startColor = Theme::GOLD});
    ui.Icon("ico_crown", 68);
}

// It drains towards the side's own edge of the screen.
Piece<ValueBar> BuildSideBar(Layout parent, std::string name, Half half) {
    const auto bar = parent.Bar(std::move(name), TeamColor(half.side));
    // A negative x scale on the fill's parent flips the way it drains, so the bar's own logic
    // needs no second direction.
    if (!half.IsPlayer()) bar->fill->Parent()->SetLocalScale(Vec3{-1, 1, 1});
    return bar;
}

TowerHpBar& BuildTowerBar(Layout top, Half half) {
    const auto bar = BuildSideBar(top, half.Name("HpBar"), half).Size(BAR_WIDTH, BAR_HEIGHT);
    bar.At(half.Anchor(Anchor::TOP_LEFT), half.Offset(82, -42));
    auto& widget = bar.Add<TowerHpBar>();
    widget.hpBar = bar;
    widget.hpTmt = bar.Text("Hp", Theme::SMALL).Fill(Edges::Axes(12, 0)).Align(half.Anchor(Anchor::RIGHT));
    widget.crownTemplate = {"CrownPointSpirit", BuildCrownToken};
    for (int i = 0; i < Tower::CROWN_COUNT; ++i) {
        // Spreads the crowns evenly over 212 - 16 = 196 units, starting 10 in from the side's own
        // edge. With three crowns they stand at 10, about 75 and about 141. The order of
        // crownPositions therefore runs from that edge towards the middle.
        const float x = 10 + (BAR_WIDTH - 16) * static_cast<float>(i) / Tower::CROWN_COUNT;
        widget.crownPositions.push_back(bar.Icon("ico_crown", 30).Pin(half.Anchor(Anchor::LEFT), half.Offset(x, -24)));
    }
    return widget;
}

Object& BuildCrownFlag(Layout top, Half half, TowerHpBar& bar) {
    const auto flag = top.Image(half.Name("CrownFlag"), "Battle/pennant").Tint(TeamColor(half.side)).Size(64, 88);
    flag.Pin(half.Anchor(Anchor::TOP_LEFT), half.Offset(38, -44));
    flag.Icon("ico_crown", 36).Pin(Anchor::TOP, {0, -20});
    bar.crownPointTmt = flag.Text("Crowns", Theme::HEADING).Size(50, 44).Pin(Anchor::TOP, {0, -54});
    // Shows a number from the start, before the first crown is lost.
    bar.crownPointTmt->SetNumber(0);
    return flag.GetObject();
}

ArenaUserInfo& BuildNamePlate(Layout top, Half half) {
    const auto plate = top.Row(half.Name("UserInfo"), 8).Size(BAR_WIDTH, 34).Align(half.Anchor(Anchor::LEFT));
    plate.At(half.Anchor(Anchor::TOP_LEFT), half.Offset(82, -8));
    auto& info = plate.Add<ArenaUserInfo>();
    info.userName = plate.Text("UserName", Theme::Outlined(25)).Literal();
    info.clanName = plate.Text("ClanName", Theme::Outlined(17, Theme::MIST)).Literal();
    // Moves the name behind the clan in the row. The opponent's row is aligned to the right, so
    // the name ends up at the outer edge, just as the player's does on the left.
    if (!half.IsPlayer()) info.userName->GetObject().BringToFront();
    return info;
}

// Leaves userInfo unset in the result; the caller adds it from the name plate.
BattleHud::Side BuildCounts(Layout field, Half half) {
    const Vec2 corner = half.Anchor(Anchor::BOTTOM_LEFT);
    const auto team = BuildSideBar(field, half.Name("TeamCount"), half).Size(130, 28).At(corner, half.Offset(30, 12));
    team->label = team.Text("Numbers", Theme::Outlined(20));
    // The icon sits on the bar's outer end, slightly beyond it: -2 for the player turns into 2 for
    // the opponent.
    team.Icon("ico_capacity", 42).Pin(half.Anchor(Anchor::LEFT), half.Offset(-2, 2));

    const auto potions = field.Panel(half.Name("Potions"), Surface::Pill).Size(84, 28).At(corner, half.Offset(186, 12));
    auto& counter = potions.Add<FxCounter>();
    counter.countTmt = potions.Text("Count", Theme::Outlined(20)).Fill(Edges::Axes(14, 0));
    potions.Icon("ico_potion", 40).Pin(half.Anchor(Anchor::LEFT), half.Offset(0, 3));
    return {.teamCountBar = team, .potionCounter = counter};
}

}  // namespace

void BuildScoreboard(Layout field, BattleHud& hud) {
    const Layout top = field.Box("ArenaTopWidget").AlongTop(100);
    auto& widget = top.Add<ArenaTopWidget>();
    hud.topWidget = widget;

    const auto clock = top.Panel("Clock", Surface::Pill).Size(112, 56).At(Anchor::TOP, {0, -20});
    hud.BattleTimeText = clock.Text("BattleTime", Theme::Outlined(36)).Fill(Edges::Axes(8, 0));

    for (const Half half : {Half{UnitSide::Player}, Half{UnitSide::Opponent}}) {
        BattleHud::Side& side = half.IsPlayer() ? hud.player : hud.enemy;
        // Replaces the whole Side, so userInfo must be set after this line or it would be wiped.
        side = BuildCounts(field, half);
        side.userInfo = BuildNamePlate(top, half);
        // Kept as a reference because the flag below writes its crown label into the same widget.
        TowerHpBar& bar = BuildTowerBar(top, half);
        (half.IsPlayer() ? widget.PlayerHpBar : widget.EnemyHpBar) = bar;
        (half.IsPlayer() ? widget.PlayerCrownFlag : widget.EnemyCrownFlag) = BuildCrownFlag(top, half, bar);
    }
}

}  // namespace Vorn
