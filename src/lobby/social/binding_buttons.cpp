/*
 * Links the account to Facebook or Apple in two steps: sign in to the platform, then ask for the
 * binding. The buttons keep no state of their own; Check reads the session again whenever a button
 * is enabled or a binding call reports back.
 */
#include "lobby/social/binding_buttons.h"

#include "services/account_binding.h"
#include "services/apple_auth_mgr.h"
#include "services/facebook_mgr.h"
#include "session/session_mgr.h"

namespace Vorn {

bool IsSociallyConnected() {
    const SessionMgr& session = *SessionMgr::Instance();
    return session.IsLoggedIn() && session.IsAccountUnited() && FacebookMgr::Instance()->IsLoggedIn();
}

void BindingButton::Check() {
    button->SetInteractable(!IsBound());
    boundMark->SetActive(IsBound());
}

bool FacebookButton::IsBound() const {
    return SessionMgr::Instance()->IsAccountUnited();
}

void FacebookButton::Login() {
    FacebookMgr::Instance()->Login({this, &FacebookButton::Bind});
}

void FacebookButton::Bind() {
    // The login callback carries no result, so the login state is asked here; after a cancelled
    // login nothing is bound and the button stays as it was.
    if (FacebookMgr::Instance()->IsLoggedIn()) AccountBinding::BindFacebook({this, [this] { Check(); }});
}

bool AppleButton::IsBound() const {
    return !SessionMgr::Instance()->AccountInfo->AppleAuthId.empty();
}

void AppleButton::Login() {
    AppleAuthMgr::Instance()->SignInWithApple({this, &AppleButton::OnAppleResult});
}

void AppleButton::OnAppleResult() {
    if (AppleAuthMgr::Instance()->IsLoggedIn()) AccountBinding::BindApple({this, [this] { Check(); }});
}

void AppleAuthChecker::OnCreated() {
    // Where the platform has no such sign-in, the whole object is switched off, not just its
    // button.
    GetObject().SetActive(AppleAuthMgr::IsSupported());
}

}  // namespace Vorn
