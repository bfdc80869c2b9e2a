/*
 * Opens the standard popups with their texts and callbacks, and wires up the quit dialog and the
 * throbber when they are created. Each Open makes a popup from a template, takes the component
 * that a builder in frame_layouts.cpp filled, and sends the clicks through CloseWith. When no
 * popup comes back, Open returns null and the callbacks are never hooked up.
 */
#include "frame/ui/popups.h"

#include "engine/device/device.h"
#include "frame/extensions.h"
#include "frame/kit/motions.h"

namespace Vorn {

void CloseWith(Button& button, Popup& popup, Callback<> callback) {
    button.onClick.Add(popup, [&popup, callback = std::move(callback)] {
        popup.Hide();
        callback();
    });
}

Popup* OkTxtPopup::Open(std::string_view title, std::string_view message, std::string_view ok, Callback<> onOk,
                        std::string_view templateName) {
    Popup* popup = Popup::Open(templateName, title, message);
    if (!popup) return nullptr;
    // Any template named by the caller must carry an OkTxtPopup on the popup's own object.
    const auto& parts = *popup->GetObject().Get<OkTxtPopup>();
    parts.okButtonTxt->SetText(ok);
    CloseWith(*parts.okButton, *popup, std::move(onOk));
    return popup;
}

Popup* OkCancelPopup::Open(std::string_view title, std::string_view message, std::string_view ok,
                           std::string_view cancel, Callback<> onOk, Callback<> onCancel) {
    Popup* popup = Popup::Open("UI/OkCancelPopup", title, message);
    if (!popup) return nullptr;
    const auto& parts = *popup->GetObject().Get<OkCancelPopup>();
    parts.okButtonTxt->SetText(ok);
    parts.cancelButtonTxt->SetText(cancel);
    CloseWith(*parts.okButton, *popup, std::move(onOk));
    CloseWith(*parts.cancelButton, *popup, std::move(onCancel));
    return popup;
}

void QuitDialog::OnCreated() {
    quitButton->onClick.Add(this, [] { World::Get<Device>().Quit(); });
    closeButton->onClick.Add(this, [this] { element->Hide(); });
    // Each finished transition records the opposite one, so hiding and showing alternate in the
    // history.
    element->showEnded.Add(this, [this] { Extensions::AddHideHistory(*element); });
    element->hideEnded.Add(this, [this] { Extensions::AddShowHistory(*element); });
}

void ThrobberPanel::OnCreated() {
    constexpr float DEGREES_A_SECOND = -180;
    // A full turn takes 360 / 180 = 2 seconds.
    throbberImage->Add<Spinner>(DEGREES_A_SECOND);
}

}  // namespace Vorn
