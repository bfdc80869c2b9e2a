#pragma once

#include "engine/ui/popup.h"
#include "session/login/input_popup.h"

namespace Vorn {

// Asks for the player's name in "UI/InputPopup" and sends it. The popup closes with the server's answer, whatever that
// is.
class NamePrompt : public Component {
public:
    // Of a name that is trimmed and cut already. It may tell the player what is wrong.
    using Test = std::function<bool(const std::string& name)>;

    static Popup* Show(Test isValid, Callback<> onAnswered);
    // The login's test: one character at least, and no bad word.
    static bool IsNameValid(const std::string& name);

private:
    void Begin();
    void NameFilter(const std::string& text);
    void NameEnd(const std::string& text);
    void SendNameReq();

    Handle<InputPopup> input;
    Test isValid;
    Callback<> onAnswered;
    bool sent = false;
};

}  // namespace Vorn
