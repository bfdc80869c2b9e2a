/*
 * Opens the session's popups and remembers them in the World, so that CloseAll can hide them
 * later. Show and ShowLogout both open through Open, which does the remembering; refusals and
 * invalid replies go through ShowLogout, and server messages through Show. ShowUsedAccount opens
 * its popup directly, so CloseAll doesn't reach it.
 */
#include "session/net/session_popups.h"

#include "frame/global.h"
#include "frame/helpers.h"
#include "frame/ui/popups.h"
#include "gamedata/record_helpers.h"
#include "session/session_mgr.h"

namespace Vorn::SessionPopups {
namespace {

using namespace ScriptLocalization::System;

// The handles don't keep a popup alive and test false once it is gone. The logout popup is in
// `all` as well.
struct OpenPopups {
    std::vector<Handle<Popup>> all;
    Handle<Popup> logout;
};

Popup* Open(std::string_view title, std::string_view message, std::string_view button, Callback<> onOk) {
    Popup* popup = OkTxtPopup::Open(title, message, button, std::move(onOk));
    if (!popup) return nullptr;
    popup->outlivesScene = true;
    auto& all = World::Get<OpenPopups>().all;
    // Handles of popups that have ended are dropped at each opening, so the list doesn't grow
    // through a long session.
    std::erase_if(all, [](const Handle<Popup>& old) { return !old; });
    all.emplace_back(popup);
    return popup;
}

// Gives the entries and not their texts; ShowRefusal looks these up by calling them. A code
// without its own case, Fault among them, gets the server fault.
std::pair<Entry, Entry> RefusalTexts(Common::ResponseCode code) {
    using enum Common::ResponseCode;
    switch (code) {
        case InvalidSig: return {SERVER_INVALID_SIG, SERVER_INVALID_SIG_MSG};
        case InvalidData: return {SERVER_INVALID_DATA, SERVER_INVALID_DATA_MSG};
        case InvalidSession: return {SERVER_INVALID_SESSION, SERVER_INVALID_SESSION_MSG};
        case InvalidReq:
        case InvalidTicket: return {SERVER_INVALID_REQ, SERVER_INVALID_REQ_MSG};
        default: return {SERVER_FAULT, SERVER_FAULT_MSG};
    }
}

}  // namespace

void Show(std::string_view title, std::string_view message, std::string_view button, Callback<> onOk) {
    Open(title, message, button, std::move(onOk));
}

void ShowLogout(std::string_view title, std::string_view message, bool clear) {
    Handle<Popup>& logout = World::Get<OpenPopups>().logout;
    // A popup that still exists but is hidden doesn't count, so a new one can open.
    if (logout && logout->IsVisible()) return;
    SessionMgr* session = SessionMgr::Instance();
    // `logout` is a reference, so this stores into the World. If no popup could be opened the
    // handle is empty, and the next call tries again.
    logout = Open(title, message, SERVER_RECONNECT(), {session, [=] { session->Logout(clear); }});
}

void ShowInvalidResponse() {
    ShowLogout(SERVER_INVALID_RES(), SERVER_INVALID_REQ_MSG());
}

void ShowRefusal(Common::ResponseCode code, bool clear) {
    const auto [title, message] = RefusalTexts(code);
    ShowLogout(title(), message(), clear);
}

void ShowResult(const Result& result, Callback<> onOk) {
    // Used only when the server sends no title: Success gives CLIENT_MSG, any other code
    // CLIENT_FAILED_REQ.
    const Entry defaultTitle = result.ResultCode == ResultCode::Success ? CLIENT_MSG : CLIENT_FAILED_REQ;
    Show(result.ResultTitle.empty() ? defaultTitle() : Helpers::GetStr(result.ResultTitle, Global::STR_SERVER),
         Helpers::GetStr(result.ResultMsg, Global::STR_SERVER), CLIENT_OK(), std::move(onOk));
}

void ProcessResultMsg(const Result& result, OnFallbackDelegate fallback) {
    // After a success the button has nothing to run, so the fallback is left out.
    ShowResult(result, result.ResultCode == ResultCode::Success ? nullptr : std::move(fallback));
}

void ShowUsedAccount(const Ref<UserInfo>& other, Callback<> onSwitch, Callback<> onStay) {
    const std::string message =
        fmt::format("{}\n{}\n{}", SERVER_USED_SID_MSG(), SEVRER_USED_SID_WARNING(), Helpers::GetUserString(other));
    OkCancelPopup::Open(SERVER_USED_SID_TITLE(), message, SEVRER_USED_SID_OK(), SEVRER_USED_SID_CANCEL(),
                        std::move(onSwitch), std::move(onStay));
}

void CloseAll() {
    // The list is emptied before the first Hide, so whatever hiding sets off can open or close
    // popups without changing the vector under this loop.
    for (const Handle<Popup>& popup : std::exchange(World::Get<OpenPopups>().all, {})) {
        if (popup) popup->Hide();
    }
}

}  // namespace Vorn::SessionPopups
