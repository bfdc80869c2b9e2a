/*
 * Builds the advert button of the home page, the window that offers keys for an advert and the
 * panel that hands the reward out. Each builder lays out the pieces, adds the component and stores
 * the pieces in its public handles, through which the component later fills and switches them.
 * Clicks are bound straight to the component's methods. The builders put in no reward values, as
 * those come at run time through KeyPanel::Setup.
 */
#include "frame/reward_presentation.h"
#include "frame/ui/fitters.h"
#include "lobby/hub/small_pieces.h"
#include "lobby/shop/adverts.h"
#include "lobby/shop/key_panel.h"
#include "lobby/shop/shop_layout.h"

namespace Vorn {
namespace {

// Counts the pictures from lucky_0 to lucky_3. LuckyPanel::Show falls back to the first for a
// multiplier of 4 or more, so a higher one needs both a new picture and a larger count here.
constexpr int LUCKY_PICTURES = 4;
// Also caps what a grade can show, since LuckyPanel::AddStar stops at the last star built: a grade
// of 7 lights five.
constexpr int MOST_STARS = 5;

// Does not play when enabled, because KeyPanel::Generate plays it once for each part it hands out.
// The end colour is the gold at zero alpha, so the sparks fade out while they shrink.
ParticleSettings Burst() {
    return {.sprite = "UI/kit/spark",
            .burst = 28,
            .lifetime = {0.5f, 0.9f},
            .size = {30, 64},
            .endScale = 0.3f,
            .speed = {300, 800},
            .drag = 2,
            .spin = 200,
            .endColor = Theme::GOLD.WithAlpha(0),
            .additive = true,
            .playsWhenEnabled = false};
}

void BuildKeyDialog(Layout ui) {
    const auto window = ui.Window("KeyDialog", Term{"LBL_FreeKeys"}, {.width = 580});
    window.Add<DisplayHandler>();
    auto& dialog = window.Add<KeyDialog>();
    // KeyDialog::Finish hides the window through this handle.
    dialog.element = window;
    const Layout stage = window.Box("Stage").Height(250);
    stage.Rays(420, Theme::GOLD.WithAlpha(0.55f));
    dialog.resourceWidget = ResourceWidget::Build(stage).Size(190).At(Anchor::CENTER).With<Pulse>(1.05f, 1.2f);
    window.Paragraph(Term{"LBL_FreeKeysMsg"});
    const auto watch = window.Button("watchButton", Tone::Confirm).Width(340).OnClick(dialog, &KeyDialog::OnClickWatch);
    watch.Icon("ico_advert", 54);
    watch->label = watch.Text(Term{"LBL_WatchAdvert"}, Theme::HEADING);
    dialog.watchButton = watch;
}

LuckyPanel& BuildLuckyPanel(Layout slot) {
    const Layout column = slot.Column("LuckyPanel", 4);
    auto& panel = column.Add<LuckyPanel>();
    column.Text(Term{"LBL_Lucky"}, Theme::BANNER);
    panel.luckyImg = column.Image("Multiplier").Size(280, 156).With<Pulse>(1.08f, 0.7f);
    // The order matters, as the multiplier is the index into this list: a multiplier of 2 shows
    // lucky_2. The list must not be empty, because Show falls back to entry 0.
    for (int index = 0; index < LUCKY_PICTURES; ++index) {
        panel.luckySprs.push_back(LoadSprite(fmt::format("UI/shop/lucky_{}", index)));
    }
    const Layout row = column.Row("Stars", 6).Height(90);
    for (int index = 0; index < MOST_STARS; ++index) panel.stars.push_back(row.Icon("ico_star", 86));
    return panel;
}

void BuildKeyPanel(Layout ui) {
    const auto screen = ui.Screen(KeyPanel::SCREEN, Screen::Transition::Pop);
    auto& panel = screen.Add<KeyPanel>();
    screen->modal = true;
    screen->showSound = "reward";
    panel.keySound = "key";
    panel.backgroundButton =
        screen.Box("Backdrop").With<FullArea>().With<ColorFill>(Theme::BACKDROP.WithAlpha(0.9f)).Add<Button>();
    panel.backgroundButton->onClick.Add(&panel, &KeyPanel::OnClick);
    // Back clicks the backdrop instead of hiding the screen, so it hands out the next part just as
    // a tap does.
    screen->onBack.Add(panel.backgroundButton.Get(), &Button::Click);

    const Layout body = screen.Column("Body", 0).Width(680).At(Anchor::CENTER);
    screen->body = body;
    const Layout stage = body.Box("Stage").Height(780);
    const Layout prize = stage.Box("Prize").Size(260).At(Anchor::BOTTOM, {0, 130});
    prize.Rays(860, Theme::GOLD.WithAlpha(0.6f));
    panel.burst = prize.Particles("Burst", Burst());
    panel.rewardIcon = prize.Image("Icon");
    panel.paidTxt = stage.Text("Paid", Theme::Outlined(88)).AlongBottom(110);
    panel.luckyPanel = BuildLuckyPanel(stage.Box("Luck").AlongTop(350));
}

}  // namespace

void BuildAdsButton(Layout column) {
    const auto button = BuildSideButton(column, "AdsButton", "ico_advert", Term{"LBL_FreeGold"});
    auto& ads = button.Add<AdsButton>();
    ads.button = button.OnClick(ads, &AdsButton::ShowAds);
    const auto cover = button.Panel("CoolTimePanel", Surface::Pill).Size(104, 34).At(Anchor::TOP, {0, -28}).Hidden();
    ads.cooltimePanel = cover;
    // The label lies inside the pill, so hiding or showing the pill takes the time along with it.
    ads.cooltime = cover.Text("CoolTime", Theme::Outlined(20)).Fill(Edges::Axes(6, 0));
}

void BuildAdvertWindows(Layout ui) {
    BuildKeyDialog(ui);
    BuildKeyPanel(ui);
}

}  // namespace Vorn
