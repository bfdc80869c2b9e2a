/*
 * Keeps the support message within its limit while it is typed, then sends it and clears the
 * field. Edits pass through OnChanged, which governs the text, the send button and the length
 * shown.
 */
#include "lobby/mail/contact_form.h"

#include "engine/text/utf8.h"
#include "frame/extensions.h"
#include "frame/gui_mgr.h"
#include "session/login/white_space.h"
#include "session/session_mgr.h"

namespace Vorn {

void ContactForm::OnCreated() {
    sendBtn->onClick.Add(this, &ContactForm::SendMailCsReq);
    inputFld->onChanged.Add(this, &ContactForm::OnChanged);
    inputFld->onEndEdit.Add(this, &ContactForm::OnEndEdit);
    OnChanged("");
}

// Text that needs trimming is set again and handled on the second pass: "  hi" becomes "hi" and
// counts as 2. Blanks alone end up empty, with the button off.
void ContactForm::OnChanged(const std::string& text) {
    const int limit = DataMgr::Instance()->Constants()->MaxContactLength;
    // Setting the text comes back here.
    if (const std::string kept = EngineExt::Truncate(TrimStart(text), limit); kept != text)
        return inputFld->SetText(kept);
    sendBtn->SetInteractable(!text.empty());
    lengthTxt->SetText(fmt::format("{} / {}", Utf8::Utf16Length(text), limit));
}

void ContactForm::OnEndEdit(const std::string& text) {
    // Trailing blanks wait until editing ends, as trimming them earlier would eat the space
    // between two words.
    if (const std::string kept = TrimEnd(text); kept != text) inputFld->SetText(kept);
}

void ContactForm::SendMailCsReq() {
    const std::string text = inputFld->Text();
    if (!text.empty()) SessionMgr::Instance()->SendReq(this, MailCsReq{text}, &ContactForm::RecvMailCsRes);
}

void ContactForm::RecvMailCsRes() {
    GuiMgr::ShowOkPopup("LBL_MailContactComplete", "LBL_MailContact");
    // Through OnChanged this also turns the button off and the count to 0.
    inputFld->SetText("");
}

}  // namespace Vorn
