/*
 * Builds the common popups, the quit dialog and the throbber from layout calls, and hooks them
 * into the world. RegisterFrame gives the popup builders their template names, so that Popup::Open
 * can make a popup by name, while BuildQuitDialog and BuildThrobberPanel are there to be called
 * directly. A builder adds a component and fills its handles, which the code in popups.cpp then
 * reads. The same registration numbers the inline sprites, sets up the portraits and sends the
 * device's prompts to ShowSystemPrompt.
 */
#include "frame/ui/frame_layouts.h"

#include "engine/device/device.h"
#include "engine/render/portrait.h"
#include "frame/global.h"
#include "frame/scene_mgr.h"
#include "frame/ui/popups.h"

namespace Vorn {
namespace {

void BuildFadingPopover(Layout ui) {
    ui.With<Canvas>(Theme::CURTAIN_ORDER).With<CanvasGroup>().With<FadingPopover>();
    ui.Box("Curtain").With<ColorFill>(Color::Black()).With<PointerTarget>();
}

// Back leaves these popups open: only their buttons close them.
void BuildOkPopup(Layout ui) {
    const auto window = ui.AsPopup();
    // OkTxtPopup::Open uses both handles to set the text and hook the click, so they must be
    // filled here. The term is what the button says until Open replaces it.
    auto& popup = window.Add<OkTxtPopup>();
    popup.okButton = window.Button("okButton", Term{"System/CLIENT_OK"}).Width(320);
    popup.okButtonTxt = popup.okButton->label;
}

void BuildOkCancelPopup(Layout ui) {
    const auto window = ui.AsPopup();
    auto& popup = window.Add<OkCancelPopup>();
    const auto row = window.Row();
    popup.cancelButton = row.Button("cancelButton", Term{"LBL_Cancel"}, Tone::Neutral);
    popup.cancelButtonTxt = popup.cancelButton->label;
    popup.okButton = row.Button("okButton", Term{"System/CLIENT_OK"});
    popup.okButtonTxt = popup.okButton->label;
}

void BuildTextNotification(Layout ui) {
    auto& popup = ui.Fill().Add<Popup>();
    // A raised plate with its outline stands clear of whatever page lies under it.
    const auto plate = ui.Panel("Plate", Surface::Raised);
    plate.AsColumn().Padding(Edges::Axes(30, 22)).Width(620).At(Anchor::CENTER, {0, 380});
    popup.messageLabel = plate.Text("Message", Theme::Outlined(30)).Wrap();
    popup.transition = Screen::Transition::Pop;
    popup.body = plate;
    popup.showSound = "ui_toast";
}

// The buttons are named "choice0", "choice1" and so on.
void ShowSystemPrompt(const SystemPrompt& prompt) {
    Popup* popup = Popup::Open("UI/SystemPrompt", prompt.title, prompt.message);
    // It stays through a change of scene, unless whoever asked has gone with that.
    popup->outlivesScene = true;
    // The handler keeps its own copy of onChosen, which tests false once its owner has gone. The
    // popup is then destroyed, since nobody is left to take the answer.
    World::Get<Scenes>().unloaded.Add(popup, [popup, onChosen = prompt.onChosen](const std::string&) {
        if (!onChosen) popup->GetObject().Destroy();
    });
    const Layout plate = *popup->body;
    const int count = static_cast<int>(prompt.buttons.size());
    for (int i = 0; i < count; ++i) {
        const auto button = plate.Button(fmt::format("choice{}", i), i == 0 ? Tone::Confirm : Tone::Neutral).Height(80);
        button->label = button.Text("Label", Theme::HEADING);
        button->label->SetText(prompt.buttons[i]);
        // The index is captured by value, so each button reports its own: with three buttons
        // onChosen gets 0, 1 or 2. CloseWith hides the popup before that call.
        CloseWith(*button, *popup, {popup, [onChosen = prompt.onChosen, i] { onChosen(i); }});
        // Back acts as a click on the last button, so it closes the prompt and gives an answer
        // too. A lone button is both the confirming one and the one for Back.
        if (i == count - 1) popup->onBack.Add(&*button, &Button::Click);
    }
}

// A resource's icon has the number of its type.
void RegisterInlineSprites() {
    constexpr const char* ICONS[]{"ico_gem2",        "ico_gold1",        "ico_key",           "ico_trophy",
                                  "ico_time",        "ico_star",         "ico_move",          "ico_energy_red",
                                  "ico_energy_blue", "ico_energy_green", "ico_energy_yellow", "ico_energy_purple",
                                  "ico_card",        "ico_rainbow"};
    // Raised before use, so the numbers start at 1: ico_gem2 is 1 and ico_card is 13, which
    // UNIT_CARD_SPRITE in record_helpers.cpp relies on. An icon inserted before others shifts all
    // their numbers.
    int index = 0;
    for (const char* icon : ICONS)
        World::Get<SpriteLibrary>().inlineSprites[++index] = std::string{Global::RES_UI_ICON} + icon;
}

void RegisterPortraits(const char* iconFolder, std::string modelFolder, PortraitFraming framing) {
    // Both colours are set here whatever the caller passed, so callers choose only the rest of the
    // framing.
    framing.teamColor = Theme::PLAYER;
    framing.outlineColor = Theme::INK;
    // The function is kept after this call returns, so it holds its own copies of the folder and
    // the framing. It appends the icon's name to the model folder, so an icon and its model must
    // share one name.
    World::Get<SpriteLibrary>().SetFallback(iconFolder,
                                            [modelFolder = std::move(modelFolder), framing](const std::string& name) {
                                                return PortraitOf(modelFolder + name, framing);
                                            });
}

}  // namespace

void BuildQuitDialog(Layout ui) {
    const auto window = ui.Window("QuitDialog", Term{"LBL_QuitTitle"}, {.width = 620});
    auto& dialog = window.Add<QuitDialog>();
    // QuitDialog::OnCreated uses the element and both buttons, so all three must be set before it
    // runs.
    dialog.element = window;
    window.Panel("MessagePanel", Surface::Inset).AsColumn().Padding(38).Paragraph(Term{"LBL_QuitMsg"});
    const auto row = window.Row();
    dialog.closeButton = row.Button("closeButton", Term{"LBL_Stay"}, Tone::Neutral);
    dialog.quitButton = row.Button("quitButton", Term{"LBL_Quit"}, Tone::Danger);
}

Layout BuildThrobberPanel(Layout ui) {
    const auto plate =
        ui.Image("ThrobberPanel", "UI/kit/rounded").Tint(Theme::NIGHT.WithAlpha(0.85f)).Size(150).At(Anchor::CENTER);
    const Handle<Object> spinner = plate.Image("Throbber", "UI/kit/throbber").Size(100);
    auto& panel = plate.Add<ThrobberPanel>();
    // ThrobberPanel::OnCreated puts the Spinner on this image.
    panel.throbberImage = spinner;
    plate.Add<Button>().onClick.Add(&panel, &ThrobberPanel::OnClick);
    return plate;
}

void RegisterFrame() {
    auto& templates = World::Get<Templates>();
    // These names must match the ones given to Popup::Open, such as the default templateName of
    // OkTxtPopup::Open.
    templates.Register("UI/FadingPopover", BuildFadingPopover);
    templates.Register("UI/OkPopup", BuildOkPopup);
    templates.Register("UI/OkCancelPopup", BuildOkCancelPopup);
    templates.Register("UI/TextNotification", BuildTextNotification);
    // The template holds no buttons: ShowSystemPrompt adds them for each prompt.
    templates.Register("UI/SystemPrompt", [](Layout ui) { ui.AsPopup(); });

    RegisterInlineSprites();
    RegisterPortraits(Global::RES_UNIT_ICON, Global::RES_UNIT_MODEL, {});
    RegisterPortraits(Global::RES_TOWER_ICON, Global::RES_TOWER_MODEL, {});
    RegisterPortraits(Global::RES_TREASURE_ICON, Global::RES_PROP, {.yaw = -25, .pitch = 18});

    auto& device = World::Get<Device>();
    // Added after the templates, because the handler opens "UI/SystemPrompt".
    device.onPrompt.Add(device, ShowSystemPrompt);
}

}  // namespace Vorn
