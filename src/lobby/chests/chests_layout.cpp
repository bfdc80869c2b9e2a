/*
 * Builds the chest widgets of the lobby: the home page's slots, progress chests and side button,
 * and the windows for opening chests and buying slots. A builder adds a component to the piece it
 * belongs to, creates the child pieces and stores them in the component's handles. From then on
 * the component drives them, so some of what is attached here is more than decoration: pulses,
 * glows and particles are switched on and off later.
 */
#include "lobby/chests/chests_layout.h"

#include "frame/ui/fitters.h"
#include "lobby/chests/chest_window.h"
#include "lobby/chests/progress_chests.h"
#include "lobby/chests/slot_windows.h"
#include "lobby/hub/small_pieces.h"

namespace Vorn {
namespace {

constexpr const char* SPARK = "UI/kit/spark";
constexpr Vec2 CARD_PLACE{0, 250};
constexpr Vec2 CHEST_PLACE{0, -300};

Layout BuildBoostMark(Layout parent) {
    return parent.Icon("ico_booster", 44).Pin(Anchor::TOP_LEFT, {12, -10}).With<Pulse>(1.2f);
}

// T is the button type for one kind of chest. The result gathers what ChestPanel needs: the
// button, the icon that jumps when a token lands and the mark that shows a booster.
template <class T>
ChestPanel::Chest BuildProgressChest(Layout row, std::string name, const Term& title, std::string_view icon,
                                     Color color) {
    const auto button = row.Tappable(std::move(name)).Flex();
    auto& chest = button.Add<T>();
    chest.button = button;
    chest.buttonImg = button.Panel("Plate");
    const Layout picture = button.Box("Picture").Size(108).At(Anchor::RIGHT, {-6, 4});
    chest.readyGlow = picture.Rays(190, Color::White());
    // ShowReady fetches this Pulse from the icon's object to switch it on and off, so the icon
    // can't go without it.
    chest.chestIconImg = picture.Image("Chest").template With<Pulse>(1.1f, 0.7f);
    button.Text(title, Theme::Outlined(25)).AlongTop(34, {20, 0, 114, 10});

    // Bar and countdown share one strip, because SetContent shows just one of them at a time: the
    // countdown while the chest waits, the bar otherwise.
    const Layout progress = button.Box("Progress").AlongBottom(36, {46, 18, 118, 0});
    chest.progressBar = progress.Bar("Bar", color, true);
    chest.cooltimeTxt = progress.Text("CoolTime", Theme::Outlined(25));
    return {chest, progress.Icon(icon, 52).Pin(Anchor::LEFT, {-10, 0}), BuildBoostMark(button)};
}

ChestCard& BuildChestCard(Layout ui) {
    // A point without size, so its children are placed around the card's centre. The halo, burst
    // and texts hang on it directly and so keep still while skel leaps and turns.
    const Layout root = ui.Box("ChestCard").Size(0).Pin(Anchor::CENTER, CARD_PLACE);
    auto& card = root.Add<ChestCard>();
    // ChestCard::Open moves skel in the card's own coordinates, where rest is zero, so this is the
    // chest's place seen from the card's: (0, -300) - (0, 250) = (0, -550).
    card.chestOffset = CHEST_PLACE - CARD_PLACE;
    card.halo = root.Rays(860);
    // Reveal starts the burst by hand; if it played when enabled, it would go off before the card
    // has turned.
    card.burst = root.Particles("Burst", {.sprite = SPARK,
                                          .burst = 46,
                                          .lifetime = {0.5f, 1},
                                          .size = {30, 76},
                                          .endScale = 0.2f,
                                          .speed = {500, 1250},
                                          .drag = 2.6f,
                                          .spin = 300,
                                          .additive = true,
                                          .playsWhenEnabled = false});

    const Layout skel = root.Box("Card").Size(250, 312).With<CanvasGroup>();
    // The card covers part of the backdrop, which is the button that takes the taps; without this
    // a tap on the card would not reach ChestWindow::OnClick.
    skel->Get<CanvasGroup>()->blocksRays = false;
    card.skel = skel;
    card.reverse = skel.Image("Reverse", "UI/card/reverse");
    card.resourceWidget = ResourceWidget::Build(skel, "ResourceWidget", 54);
    const auto unit =
        UnitInfoWidget::Build(skel).Size(UnitInfoWidget::SIZE.x, UnitInfoWidget::SIZE.y).Pin(Anchor::CENTER);
    // The widget keeps the size it is laid out for and is enlarged as a whole, contents included.
    unit.GetObject().SetLocalScale(1.75f);
    card.unitInfoWidget = unit;
    card.rewardName = root.Text("Name", Theme::Outlined(58)).Size(660, 76).Pin(Anchor::CENTER, {0, 262});
    card.rewardCount = root.Text("Count", Theme::BANNER).Size(400, 90).Pin(Anchor::CENTER, {0, -254});
    return card;
}

void BuildChestWindow(Layout ui) {
    const auto screen = ui.Screen("ChestWindow");
    screen->modal = true;
    screen->showSound = "chest_start";
    auto& window = screen.Add<ChestWindow>();
    auto& anywhere = screen.Box("Backdrop")
                         .With<FullArea>()
                         .With<ColorFill>(Color::Hex(0x1a1050), Color::Hex(0x4a2aa8))
                         .Add<Button>();
    anywhere.onClick.Add(&window, &ChestWindow::OnClick);
    // Back does what a tap does: it can hurry a reveal or go on to the next, and closes the window
    // only once the queue is empty.
    screen->onBack.Add(&window, &ChestWindow::OnClick);
    screen.Particles("Motes", {.sprite = SPARK,
                               .rate = 16,
                               .lifetime = {2, 3.5f},
                               .size = {12, 34},
                               .speed = {40, 130},
                               .spread = 20,
                               .area = {480, 760, 0},
                               .spin = 90,
                               .startColor = Theme::MIST.WithAlpha(0.7f),
                               .fadeIn = 0.3f});

    const Layout place = screen.Box("ChestPlace").Size(620, 560).Pin(Anchor::CENTER, CHEST_PLACE + Vec2{0, 30});
    place.Image("Glow", "UI/kit/glow").Tint(Theme::GOLD.WithAlpha(0.45f)).Fill(Edges::All(-80));
    window.camera = place.Stage("Chest");
    // Handed to the TreasurePart of each new chest, which starts and stops it on the clip's
    // events, so one effect serves one chest after another.
    window.openEffect = place
                            .Particles("OpenEffect", {.sprite = SPARK,
                                                      .burst = 20,
                                                      .rate = 70,
                                                      .duration = 0.5f,
                                                      .lifetime = {0.5f, 0.9f},
                                                      .size = {24, 60},
                                                      .speed = {500, 1000},
                                                      .spread = 24,
                                                      .area = {70, 10, 0},
                                                      .gravity = {0, -700, 0},
                                                      .spin = 240,
                                                      .startColor = Color::Hex(0xfff2a8),
                                                      .endColor = Theme::GOLD.WithAlpha(0),
                                                      .additive = true})
                            .Add<ParticleActivator>();
    window.badge = place.Badge().Size(76).Pin(Anchor::CENTER, {210, -150});
    window.badge->countTmt->style = Theme::TITLE;
    window.card = BuildChestCard(screen);
    // SetEnableSkip shows the hint only while a tap leads on.
    window.hint =
        screen.Text(Term{"LBL_TapToGoOn"}).Tint(Theme::MIST).AlongBottom(44, {0, 40, 0, 0}).With<Pulse>(1.06f, 1);
}

// A slot that is only a picture.
Piece<TreasureSlotWidget> BuildSlotPicture(Layout row, std::string name) {
    const auto slot = TreasureSlotWidget::Build(row, std::move(name));
    // Taps pass through the picture, so the slot widget does not react to them inside a dialog.
    slot.Add<CanvasGroup>().blocksRays = false;
    return slot;
}

// Does the part that both slot dialogs share, and takes a SlotDialog& so that SlotChestDialog fits
// too. It adds the new slot at the end of pictures, so the caller has to put the waiting chest and
// the arrow there first.
void FinishSlotDialog(const WindowPiece& window, Layout pictures, SlotDialog& dialog, const Term& message) {
    dialog.element = window;
    dialog.treasureSlotWidget = BuildSlotPicture(pictures, "NewSlot");
    window.Paragraph(message);
    dialog.purchaseButton = window.PriceButton("purchaseButton", Term{"LBL_SlotBuy"}).Width(320);
}

void BuildSlotDialogs(Layout ui) {
    const auto slot = ui.Window("SlotDialog", Term{"LBL_SlotTitle"}, {.width = 580});
    FinishSlotDialog(slot, slot.Row("Pictures"), slot.Add<SlotDialog>(), Term{"LBL_SlotMsg"});

    const auto waiting = ui.Window("SlotChestDialog", Term{"LBL_SlotShortage"}, {.width = 620});
    auto& dialog = waiting.With<DisplayHandler>().Add<SlotChestDialog>();
    const Layout pictures = waiting.Row("Pictures", 24);
    dialog.temporarySlotWidget = BuildSlotPicture(pictures, "WaitingChest");
    pictures.Icon("ico_arrow", 72);
    FinishSlotDialog(waiting, pictures, dialog, Term{"LBL_SlotChestMsg"});
}

void BuildTreasureSlotWindow(Layout ui) {
    const auto window = ui.Window("TreasureSlotWindow", Term{"LBL_Chests"}, {.width = 700});
    auto& slots = window.Add<TreasureSlotWindow>();
    window.Text(Term{"LBL_ChestsForSale"}).Tint(Theme::GOLD);
    const Layout cards = window.Row("TreasureShopPanel", 8);
    slots.treasureShopPanel = cards.Add<TreasureShopPanel>();
    // Three cards of 206 with two gaps of 8 take 634 of the window's 700.
    for (int i = 0; i < 3; ++i)
        slots.treasureShopPanel->treasureWidgets.push_back(
            TreasureWidget::Build(cards, fmt::format("Offer{}", i)).Width(206));
    window.Text(Term{"LBL_YourChests"}).Tint(Theme::GOLD);
    slots.treasureSlotPanel = TreasureSlotPanel::Build(window);
}

}  // namespace

void BuildChestSlots(Layout slot) {
    // Marks this panel as one that takes tokens; the slot window builds the same panel and leaves
    // the flag as it is.
    TreasureSlotPanel::Build(slot)->receivesTokens = true;
}

void BuildProgressChests(Layout slot) {
    const Layout row = slot.Row("ChestPanel", 12);
    auto& panel = row.Add<ChestPanel>();
    panel.crown = BuildProgressChest<CrownButton>(row, "CrownButton", Term{"LBL_CrownChest"}, "ico_crown", Theme::GOLD);
    panel.rainbow =
        BuildProgressChest<RainbowButton>(row, "RainbowButton", Term{"LBL_RainbowChest"}, "ico_rainbow", Theme::PURPLE);
}

void BuildTreasurePanel(Layout column) {
    const auto button = BuildSideButton(column, "TreasurePanel", "ico_chest", Term{"LBL_Chests"});
    auto& panel = button.Add<TreasurePanel>();
    panel.treasureButton = button;
    // BuildSideButton has made the badge along with the button, so it is looked up here rather
    // than built.
    panel.badge = button.GetObject().GetInChildren<BadgeWidget>(true);
    panel.effect = button.Particles("Sparkles", {.sprite = SPARK,
                                                 .rate = 5,
                                                 .lifetime = {0.5f, 0.9f},
                                                 .size = {16, 30},
                                                 .area = {40, 40, 0},
                                                 .spin = 120,
                                                 .fadeIn = 0.3f,
                                                 .additive = true});
    panel.skel = BuildBoostMark(button);
}

void BuildChestWindows(Layout ui) {
    BuildChestWindow(ui);
    BuildSlotDialogs(ui);
    BuildTreasureSlotWindow(ui);
}

}  // namespace Vorn
