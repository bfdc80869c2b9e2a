/*
 * Turns the input popup into a name prompt. Each change of the text passes through NameFilter,
 * which cleans it and lets the test decide whether the OK button works. Leaving the field trims
 * the end, and the button sends the name. From then on `sent` keeps the button disabled until the
 * reply closes the popup.
 */
#include "session/login/name_prompt.h"

#include "engine/device/profanity_filter.h"
#include "engine/text/utf8.h"
#include "frame/extensions.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "frame/script_localization.h"
#include "session/login/white_space.h"
#include "session/neighbours.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

int MaxNameLength() {
    return DataMgr::Instance()->Constants()->MaxNameLength;
}

// Facebook's name goes before the game service's; with neither, the field starts empty.
std::string SuggestedName() {
    auto& services = World::Get<PlatformServices>();
    if (const auto social = services.FacebookIdentity()) return social->name;
    return services.GameServiceIdentity().value_or(PlatformIdentity{}).name;
}

}  // namespace

Popup* NamePrompt::Show(Test isValid, Callback<> onAnswered) {
    using namespace ScriptLocalization::System;
    Popup* popup = Popup::Open(InputPopup::TEMPLATE, NAME_TITLE(), NAME_MSG());
    // If the popup cannot open, onAnswered is not called.
    if (!popup) return nullptr;
    auto& prompt = popup->GetObject().Add<NamePrompt>();
    // Both callbacks are set before Begin, whose SetText can already run the test.
    prompt.isValid = std::move(isValid);
    prompt.onAnswered = std::move(onAnswered);
    prompt.Begin();
    return popup;
}

void NamePrompt::Begin() {
    input = GetObject().Get<InputPopup>();
    input->okButton->SetInteractable(false);
    // The handlers are added before the suggested name is set, so that it is filtered and tested
    // like typed text.
    input->okButton->onClick.Add(this, &NamePrompt::SendNameReq);
    input->inputField->onChanged.Add(this, &NamePrompt::NameFilter);
    input->inputField->onEndEdit.Add(this, &NamePrompt::NameEnd);
    input->inputField->SetText(SuggestedName());
    input->inputField->Focus();
}

void NamePrompt::NameFilter(const std::string& text) {
    // Leading space goes before the cut: with a maximum of 5, "  Marvin" becomes "Marvi".
    const std::string name = EngineExt::Truncate(TrimStart(text), MaxNameLength());
    // Setting the text comes back here.
    if (name != text) return input->inputField->SetText(name);
    input->okButton->SetInteractable(!sent && isValid(name));
}

// Trailing space is removed only when editing ends; doing so while typing would make a space
// between two words impossible to type.
void NamePrompt::NameEnd(const std::string& text) {
    if (const std::string name = TrimEnd(text); name != text) input->inputField->SetText(name);
}

bool NamePrompt::IsNameValid(const std::string& name) {
    // Counts UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
    // two.
    const auto length = static_cast<int>(Utf8::Utf16Length(name));
    if (length < 1 || length > MaxNameLength()) {
        Log::Info("Short name : {}, {}", name, length);
        return false;
    }
    const std::vector<std::string> words = ProfanityIn(name);
    if (words.empty()) return true;
    for (const std::string& word : words) Log::Info("Bad word : {}", word);
    GuiMgr::Instance()->NotifyText(Helpers::GetStr("LBL_NameBadWord"), 2);
    return false;
}

void NamePrompt::SendNameReq() {
    // Trimmed again, so the name sent does not depend on NameEnd having run.
    const std::string name = TrimEnd(input->inputField->Text());
    Log::Info("Input name : {}, {}", name, Utf8::Utf16Length(name));
    // Popups stand above the busy overlay.
    sent = true;
    input->okButton->SetInteractable(false);
    SessionMgr::Instance()->SendReq(this, NameReq{name}, [this](const Reply<NameRes>&) {
        Log::Info("Name : {}", SessionMgr::Instance()->sessionUserInfo->Name);
        GetObject().Get<Popup>()->Hide();
        onAnswered();
    });
}

}  // namespace Vorn
