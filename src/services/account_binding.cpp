/*
 * Links a platform identity to the current game account and handles the case that it already
 * belongs to another one. BindFacebook and BindApple fill a request, Bind sends it, and
 * RecvBindRes sorts the reply. A used identity leads to OfferSwitch, where accepting signs out the
 * identities that would take precedence and then ends the session.
 */
#include "services/account_binding.h"

#include "services/apple_auth_mgr.h"
#include "services/facebook_mgr.h"
#include "session/net/session_popups.h"
#include "session/session_mgr.h"

namespace Vorn::AccountBinding {
namespace {

void RecvBindRes(const AccountBindRes& res, SignInKind identity, const Callback<>& onDone,
                 const Callback<>& onDeclined) {
    using enum AccountBindRes::BindResultType;
    Log::Info("ACCOUNT BIND RESULT {}", static_cast<int>(res.BindResult));
    // The flow passes to the popup here, so onDone does not run; only onDeclined goes along.
    if (res.BindResult == UsedId) return OfferSwitch(identity, res.UsedIdUserInfo, onDeclined);
    if (res.BindResult == AlreadyBinded) Log::Warning("The account is bound already");
    if (res.BindResult == Ok && res.AccountInfo) {
        SessionMgr::Instance()->AccountInfo = res.AccountInfo;
        LobbyTopics::Fire(LobbyTopic::Gift);  // The social tab's badge stops calling for the link.
    }
    // UnusedId and AlreadyBinded count as done too, although only Ok replaces the account info.
    if (res.BindResult == UnusedId || res.BindResult == AlreadyBinded || res.BindResult == Ok) onDone();
}

void Bind(SignInKind identity, AccountBindReq req, Callback<> onDone, Callback<> onDeclined = nullptr) {
    // A known Facebook email goes along with an Apple binding as well.
    if (const std::string& email = FacebookMgr::Instance()->UserEmail; !email.empty()) req.FacebookEmail = email;
    Log::Info("Start account binding");
    SessionMgr* session = SessionMgr::Instance();
    session->SendReq(session, std::move(req),
                     [=](const AccountBindRes& res) { RecvBindRes(res, identity, onDone, onDeclined); });
}

}  // namespace

void BindFacebook(Callback<> onDone) {
    FacebookMgr* facebook = FacebookMgr::Instance();
    // Declining the switch logs Facebook out again, whereas BindApple passes no such step.
    Bind(SignInKind::Facebook, {.FacebookId = facebook->UserId(), .FacebookName = facebook->UserName},
         std::move(onDone), {facebook, &FacebookMgr::Logout});
}

void BindApple(Callback<> onDone) {
    const AppleAuthMgr* apple = AppleAuthMgr::Instance();
    Bind(SignInKind::Apple, {.AppleAuthId = apple->Id(), .AppleAuthName = apple->Name()}, std::move(onDone));
}

// The sign-outs must precede the session's logout, so that the next login already finds the chosen
// identity first.
void OfferSwitch(SignInKind identity, const Ref<UserInfo>& owner, Callback<> onDeclined) {
    const auto leave = [identity] {
        SignOutAllAbove(identity);
        // The other account may not be linked to this social login.
        if (identity == SignInKind::Apple) FacebookMgr::Instance()->Logout();
        SessionMgr::Instance()->Logout(true);
    };
    SessionPopups::ShowUsedAccount(owner, {SessionMgr::Instance(), leave}, std::move(onDeclined));
}

// Relies on the order of SignInKind. GameService signs out both Apple and Facebook, Facebook signs
// out Apple alone, and Apple signs out nothing.
void SignOutAllAbove(SignInKind identity) {
    if (identity > SignInKind::Apple) AppleAuthMgr::Instance()->SignOut();
    if (identity > SignInKind::Facebook) FacebookMgr::Instance()->Logout();
}

}  // namespace Vorn::AccountBinding
