#pragma once

#include "session/login/input_popup.h"

namespace Vorn {

// Asks a player who has no name yet for one. It sits on the input popup.
class NamePrompt : public Component {
public:
    static void Open();

private:
    void OnCreated() override;
    void OnTextChanged();
    void OnEndEdit();
    void SendNameReq();
    // Says why not in a toast, where the player cannot see it.
    static bool IsValid(const std::string& name);

    Handle<InputPopup> namePanel;
};

}  // namespace Vorn
