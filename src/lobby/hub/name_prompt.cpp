/*
 * Turns the general input popup into a name prompt by adding a component to it. The field starts
 * with a name from a platform account, every change is checked before the OK button is enabled,
 * and the popup hides once the server has replied.
 */
#include "lobby/hub/name_prompt.h"

#include "engine/device/profanity_filter.h"
#include "engine/text/utf8.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "frame/script_localization.h"
#include "session/neighbours.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

constexpr float TOAST_SECONDS = 2;

std::string SuggestedName() {
    auto& services = World::Get<PlatformServices>();
    auto identity = services.FacebookIdentity();
    // The game service is asked only when there is no Facebook identity. With neither, the field
    // starts empty.
    if (!identity) identity = services.GameServiceIdentity();
    return identity ? identity->name : "";
}

bool IsNameCharacter(char32_t c) {
    return Utf8::IsLetterMarkOrNumber(c) || std::u32string_view{U"' .-"}.find(c) != std::u32string_view::npos;
}

}  // namespace

void NamePrompt::Open() {
    using namespace ScriptLocalization::System;
    if (Popup* popup = Popup::Open(InputPopup::TEMPLATE, NAME_TITLE(), NAME_MSG()))
        popup->GetObject().Add<NamePrompt>();
}

void NamePrompt::OnCreated() {
    namePanel = GetObject().Get<InputPopup>();
    InputField& field = *namePanel->inputField;
    // The limit stays at one or more even if the constant is zero or negative.
    field.characterLimit = std::max(1, DataMgr::Instance()->Constants()->MaxNameLength);
    field.SetText(SuggestedName());
    field.onChanged.Add(this, [this](const std::string&) { OnTextChanged(); });
    field.onEndEdit.Add(this, &NamePrompt::OnEndEdit);
    namePanel->okButton->onClick.Add(this, &NamePrompt::SendNameReq);
    // The suggestion was set before the handlers were attached, so this call gives it its first
    // check and sets the button's state.
    OnTextChanged();
}

void NamePrompt::OnTextChanged() {
    InputField& field = *namePanel->inputField;
    const std::string text = field.Text();
    // "  Ann" becomes "Ann". For spaces alone the search gives npos, which min cuts to the length,
    // leaving an empty text.
    if (text.starts_with(' ')) field.SetText(text.substr(std::min(text.size(), text.find_first_not_of(' '))));
    namePanel->okButton->SetInteractable(IsValid(field.Text()));
}

// Trailing spaces go only when editing ends, since removing them while typing would make "Ann Lee"
// impossible to enter. For spaces alone, npos + 1 wraps to 0 and the text becomes empty.
void NamePrompt::OnEndEdit() {
    const std::string text = namePanel->inputField->Text();
    if (text.ends_with(' ')) namePanel->inputField->SetText(text.substr(0, text.find_last_not_of(' ') + 1));
}

bool NamePrompt::IsValid(const std::string& name) {
    if (name.empty()) return false;
    const char* fault = !std::ranges::all_of(Utf8::Decode(name), IsNameCharacter) ? "LBL_InvalidCharacter"
                        : ContainsProfanity(name)                                 ? "LBL_InvalidWord"
                                                                                  : nullptr;
    if (fault) GuiMgr::Instance()->NotifyText(Helpers::GetStr(fault), TOAST_SECONDS);
    return !fault;
}

void NamePrompt::SendNameReq() {
    SessionMgr::Instance()->SendReq(this, NameReq{namePanel->inputField->Text()},
                                    [this](const Reply<NameRes>&) { GetObject().Get<Popup>()->Hide(); });
}

}  // namespace Vorn
