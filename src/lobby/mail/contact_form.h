#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// A message to the game's support.
class ContactForm : public Component {
public:
    Handle<Button> sendBtn;
    Handle<InputField> inputFld;
    Handle<Label> lengthTxt;

private:
    void OnCreated() override;
    void OnChanged(const std::string& text);
    void OnEndEdit(const std::string& text);
    void SendMailCsReq();
    void RecvMailCsRes();
};

}  // namespace Vorn
