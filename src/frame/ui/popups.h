#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/popup.h"

namespace Vorn {

// On "UI/OkPopup" and "UI/GemPopup".
struct OkTxtPopup : Component {
    Handle<Button> okButton;
    Handle<Label> okButtonTxt;

    // The texts are shown as they are. The button closes the popup, and then runs the callback.
    static Popup* Open(std::string_view title, std::string_view message, std::string_view ok, Callback<> onOk = nullptr,
                       std::string_view templateName = "UI/OkPopup");
};

// On "UI/OkCancelPopup".
struct OkCancelPopup : Component {
    Handle<Button> okButton;
    Handle<Label> okButtonTxt;
    Handle<Button> cancelButton;
    Handle<Label> cancelButtonTxt;

    static Popup* Open(std::string_view title, std::string_view message, std::string_view ok, std::string_view cancel,
                       Callback<> onOk, Callback<> onCancel = nullptr);
};

// Makes the button close the popup and then run the callback. The popup closes even when the callback's owner has gone.
void CloseWith(Button& button, Popup& popup, Callback<> callback);

// Asks whether to quit. Back opens it at the root of the lobby, and closes it again.
class QuitDialog : public Component {
public:
    Handle<Button> quitButton;
    Handle<Button> closeButton;
    Handle<Screen> element;

private:
    void OnCreated() override;
};

class ThrobberPanel : public Component {
public:
    Handle<Object> throbberImage;

    void OnClick() { Log::Info("ThrobberPanel on click."); }

private:
    void OnCreated() override;
};

}  // namespace Vorn
