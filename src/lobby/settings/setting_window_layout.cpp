/*
 * Builds the settings window and the language window and ties their widgets to the components
 * behind them. Small helpers make the repeated parts, namely sections, switches and link buttons,
 * and return them so that the caller can store a handle or attach a click. The values shown are
 * not set here: the components fill them in when a window opens or a row is set up.
 */
#include "frame/gui_mgr.h"
#include "lobby/settings/setting_window.h"
#include "lobby/social/social_layout.h"

namespace Vorn {
namespace {

constexpr float ICON_SIZE = 56;

Piece<Image> BuildSection(Layout window, const char* name) {
    return window.Panel(name, Surface::Inset).AsColumn(8).Padding(Edges::Axes(22, 16));
}

// The icon is added after the checkbox has its own children, so it is moved to index 0 to come
// first.
Handle<Toggle> BuildSwitch(Layout section, const char* name, std::string_view icon, const char* term) {
    const auto checkbox = section.Checkbox(name, Term{term});
    checkbox.Icon(icon, ICON_SIZE).GetObject().SetSiblingIndex(0);
    return checkbox;
}

void BuildLanguageRow(SettingWindow& settings, Layout section) {
    const Layout row = section.Row("Language").Height(76);
    row.Icon("ico_language", ICON_SIZE);
    // The flexible text takes up the free width, which pushes the button to the end of the row.
    row.Text(Term{"LBL_Language"}).Align(Anchor::LEFT).Flex();
    const auto button = row.Button("LanguageButton", Tone::Neutral).Size(220, 76);
    // The same label serves as the button's own and as the field that SettingWindow writes to, so
    // the text "language" gives way to the current language's name on opening.
    settings.language = button->label = button.Text("language");
    button->onClick.Add(settings, [] { GuiMgr::ShowElement("LanguageWindow", true); });
}

Piece<Button> BuildLink(Layout row, const char* name, const char* term) {
    const auto button = row.Button(name, Tone::Neutral).Height(72);
    button->label = button.Text(Term{term}, Theme::Outlined(25));
    return button;
}

void BuildSettingWindow(Layout ui) {
    const auto window = ui.Window("SettingWindow", Term{"LBL_Settings"});
    auto& settings = window.Add<SettingWindow>();
    settings.element = window;

    const auto game = BuildSection(window, "Game");
    settings.bgmToggle = BuildSwitch(game, "bgmToggle", "ico_music", "LBL_Music");
    settings.sfxToggle = BuildSwitch(game, "sfxToggle", "ico_sound", "LBL_SoundEffects");
    settings.notificationToggle = BuildSwitch(game, "notificationToggle", "ico_bell", "LBL_Notifications");
    BuildLanguageRow(settings, game);

    // This section asks for a gap of 12 in place of the 8 that BuildSection sets.
    const auto account = BuildSection(window, "Account").AsColumn(12);
    account.Text(Term{"LBL_BindTitle"}, Theme::HEADING).Tint(Theme::GOLD);
    account.Text(Term{"LBL_BindNote"}, Theme::NOTE).Wrap();
    // Built like the other switches; SettingWindow hides it later on devices other than phones.
    settings.accountToggle = BuildSwitch(account, "accountToggle", "ico_gamepad", "LBL_GameService");
    BuildBindingButtons(account.Row("Bindings"));

    const Layout links = window.Row("Links");
    BuildLink(links, "TosButton", "LBL_Terms").OnClick(settings, &SettingWindow::OpenTos);
    BuildLink(links, "PrivacyButton", "LBL_Privacy").OnClick(settings, &SettingWindow::OpenPrivacy);
}

// The template for one row, run with the row's own layout. The button fills the row, so a tap
// anywhere on it picks the language.
void BuildLanguageCell(Layout ui) {
    auto& cell = ui.Add<LanguageCellView>();
    const auto button = ui.Button("languageButton", Tone::Neutral).Fill().OnClick(cell, &LanguageCellView::OnClick);
    // Setup changes the sprite of the button's face to mark the current language, so the handle
    // points at that image.
    cell.languageButtonImg = button->face->Get<Image>();
    cell.languageNameTxt = button->label = button.Text("languageNameTxt", Theme::HEADING);
    cell.currentMark = button.Icon("ico_check", 52).Pin(Anchor::RIGHT, {-52, 5});
}

void BuildLanguageWindow(Layout ui) {
    const auto window = ui.Window("LanguageWindow", Term{"LBL_Language"}, {.width = 540});
    auto& list = window.Add<LanguageList>();
    list.element = window;
    // Pairs the row's name with its builder, from which GetCellView obtains its cells.
    list.cellViewTemplate = {"LanguageCellView", BuildLanguageCell};
    const auto scroller = window.List("scroller");
    // Tall enough for every language at once. Each row counts with one spacing: three languages
    // with a spacing of 10 would give 3 * (96 + 10) = 318.
    list.scroller = scroller.Height(LANGUAGES.size() * (LanguageCellView::HEIGHT + scroller->spacing));
}

}  // namespace

void BuildSettingWindows(Layout ui) {
    BuildSettingWindow(ui);
    BuildLanguageWindow(ui);
}

}  // namespace Vorn
