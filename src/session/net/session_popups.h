#pragma once

#include "frame/script_localization.h"
#include "session/net/request.h"

// The popups in which the session reports. They stay through a change of scene, and all close with a logout.
namespace Vorn::SessionPopups {

void Show(std::string_view title, std::string_view message, std::string_view button, Callback<> onOk);
// Its button logs out, keeping the account unless `clear` is set. While one is open, a second adds nothing and is
// dropped.
void ShowLogout(std::string_view title, std::string_view message, bool clear = false);
// The logout popup for a reply that cannot be used.
void ShowInvalidResponse();
// The logout popup that explains a refusing code.
void ShowRefusal(Common::ResponseCode code, bool clear = false);
// The server's own message.
void ShowResult(const Result& result, Callback<> onOk);
// The same; dismissing that of a failure runs the fallback.
void ProcessResultMsg(const Result& result, OnFallbackDelegate fallback);
void CloseAll();

// Offers to switch to the other account, which a platform identity turned out to belong to. This popup alone goes with
// its scene.
void ShowUsedAccount(const Ref<UserInfo>& other, Callback<> onSwitch, Callback<> onStay);

}  // namespace Vorn::SessionPopups
