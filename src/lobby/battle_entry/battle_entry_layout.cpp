/*
 * Builds the battle button of the lobby, the tutorial button, the deck dialog with its two modes
 * and the search window. The code only creates the pieces and connects them: the components added
 * to them hold the behaviour. BattleButton and BlitzButton share MakeCooling for their timer and
 * limit labels, and the dialog's start button hands its press to the lobby's battle panel.
 */
#include "lobby/battle_entry/battle_entry_layout.h"

#include "lobby/battle_entry/battle_panel.h"
#include "lobby/battle_entry/search_window.h"
#include "lobby/hub/lobby.h"
#include "lobby/hub/small_pieces.h"
#include "lobby/profile/profile_layout.h"

namespace Vorn {
namespace {

// T is a component with the handles button, icon, coolTimeTxt and limitLbl. It is added to the
// button itself, with a timer that starts hidden along the top and the limit along the bottom. The
// reference returned lets a caller keep the component, as BuildBattlePanel does.
template <class T>
T& MakeCooling(Piece<Button> button, Handle<Image> icon) {
    auto& cooling = button.Add<T>();
    cooling.button = button;
    cooling.icon = icon;
    cooling.coolTimeTxt = button.Text("CoolTime", Theme::BODY).AlongTop(36, {0, 0, 0, -18}).Hidden();
    cooling.limitLbl = button.Text("Limit", Theme::SMALL).AlongBottom(30);
    return cooling;
}

Piece<Button> BuildModeButton(Layout row, std::string name, std::string_view icon, const Term& title, const Term& note,
                              Tone tone) {
    const auto button = row.Button(std::move(name), tone).Height(124);
    // The name matters: the blitz button's icon is found again by it when its cooling component is
    // made.
    button.Icon(icon, 72).Named("Icon");
    const Layout texts = button.Column("Texts", -2);
    // The title becomes the button's label, so code that goes through button->label reaches it and
    // not the note below.
    button->label = texts.Text(title, Theme::TITLE);
    texts.Text(note, Theme::Outlined(20));
    return button;
}

void BuildBattleDeckDialog(Layout ui) {
    const auto window = ui.Window("BattleDeckDialog", Term{"LBL_BattleDeck"}, {.width = DECK_WINDOW_WIDTH});
    auto& dialog = window.Add<BattleDeckDialog>();
    dialog.titleTxt = window.title;
    dialog.deckPanel = BuildUserDeckPanel(window);
    // Setup runs at every showing of the dialog, not once when it is built.
    window->showStarted.Add(&dialog, &BattleDeckDialog::Setup);
    const Layout row = window.Row("Modes");
    const auto blitz =
        BuildModeButton(row, "BlitzButton", "ico_blitz", Term{"BTN_BLITZ"}, Term{"LBL_BlitzNote"}, Tone::Special);
    // Only the blitz button gets a cooling component in this dialog. The icon comes from a lookup
    // because BuildModeButton returns just the button.
    MakeCooling<BlitzButton>(blitz, blitz.GetObject().Find("Icon")->Get<Image>());
    const auto start =
        BuildModeButton(row, "StartButton", "ico_battle", Term{"BTN_BATTLE"}, Term{"LBL_BattleNote"}, Tone::Pay);
    // The lobby's panel is looked up at the moment of the press, so it need not exist yet while
    // this dialog is being built.
    start->onClick.Add(&*window, [] { Lobby::Instance()->BattlePanel->OnClickStart(); });
}

void BuildSearchWindow(Layout ui) {
    const auto screen = ui.Screen("SearchWindow");
    auto& window = screen.Add<SearchWindow>();
    screen->modal = true;
    // Init and Fin frame each showing: the one runs as the screen starts to appear, the other only
    // after it has finished hiding.
    screen->showStarted.Add(&window, &SearchWindow::Init);
    screen->hideEnded.Add(&window, &SearchWindow::Fin);
    screen.Background();

    const Layout column = screen.Column("Body", 30).Width(660).At(Anchor::CENTER);
    window.battleLbl = column.Text(Term{"BTN_BATTLE"}, Theme::BANNER);
    window.blitzLbl = column.Text(Term{"BTN_BLITZ"}, Theme::BANNER).Tint(Theme::PURPLE);
    const Layout stage = column.Box("Stage").Height(440);
    stage.Rays(720, Theme::BLUE.WithAlpha(0.35f));
    stage.Icon("ico_battle", 260).With<Pulse>(1.05f, 1.1f);
    // The rays and the pulsing icon are left to themselves, while the window keeps a handle to the
    // magnifier.
    window.magnifier = stage.Image("Magnifier", "UI/lobby/magnifier").Size(210);
    column.Text(Term{"LBL_Searching"}, Theme::HEADING);
    window.cancelButton = column.Button("cancelButton", Term{"LBL_Cancel"}, Tone::Danger)
                              .Width(300)
                              .OnClick(window, &SearchWindow::OnCancel);
}

}  // namespace

void BuildBattlePanel(Layout slot) {
    const Layout root = slot.Box("BattlePanel");
    auto& panel = root.Add<BattlePanel>();
    // The negative edges let the glow reach 60 beyond the panel on each side. Without its fixed
    // aspect it stretches to the panel's shape.
    root.Image("Glow", "UI/kit/glow").Tint(Theme::GOLD.WithAlpha(0.55f)).Fill(Edges::All(-60))->preserveAspect = false;
    const auto button = root.Button("BattleButton", Tone::Pay).Fill().With<Pulse>(1.035f, 1.3f);
    const Handle<Image> icon = button.Image("Icon", "UI/icon/ico_battle").Size(84);
    // One label with two handles: the button treats it as its own, and the panel can change its
    // text directly.
    panel.battleTxt = button->label = button.Text("Label", Theme::Outlined(52));
    panel.battleButton = MakeCooling<BattleButton>(button, icon);
}

void BuildBattleTutorialButton(Layout column) {
    const auto button = BuildSideButton(column, "BattleTutorialButton", "ico_info", Term{"LBL_HowToPlay"});
    // The component is added to the button that it serves, and the reference that Add returns is
    // at once the target of the click.
    button.OnClick(button.Add<BattleTutorialButton>(), &BattleTutorialButton::OnClick);
}

void BuildBattleEntryWindows(Layout ui) {
    BuildBattleDeckDialog(ui);
    BuildSearchWindow(ui);
}

}  // namespace Vorn
