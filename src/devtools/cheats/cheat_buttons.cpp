#include "devtools/cheats/cheat_buttons.h"

#include "services/facebook_mgr.h"
#include "session/session_mgr.h"

namespace Vorn {

void DevUser::SendDevUserReq(DevUserReq request) {
    SessionMgr::Instance()->SendReq(this, request, [] { Log::Info("DEV : user modified."); });
}

void DevButton::OnCreated() {
    button = GetObject().Get<Button>();
    button->onClick.Add(this, &DevButton::OnClick);
}

void DevMissionButton::OnClick() {
    SessionMgr::Instance()->SendReq(this, DevMissionReq{}, [] { Log::Info("DEV : mission completed."); });
}

void DevResetButton::OnClick() {
    SessionMgr::Instance()->Clear();
    SessionMgr::Instance()->Logout(true);
}

void DevSessionButton::OnCreated() {
    DevButton::OnCreated();
    button->label->SetText(SessionMgr::Instance()->IsLoggedIn() ? "Logout" : "Login");
}

void DevSessionButton::OnClick() {
    auto* session = SessionMgr::Instance();
    session->IsLoggedIn() ? session->Logout(false) : World::Get<Scenes>().Load("Login");
}

void DevFacebookButton::OnCreated() {
    DevButton::OnCreated();
    FacebookMgr::Instance()->OnLoginCallback.Add(this, &DevFacebookButton::ShowState);
    ShowState();
}

void DevFacebookButton::ShowState() {
    button->label->SetText(FacebookMgr::Instance()->IsLoggedIn() ? "FLogout" : "FLogin");
}

void DevFacebookButton::OnClick() {
    auto* facebook = FacebookMgr::Instance();
    facebook->IsLoggedIn() ? facebook->Logout() : facebook->Login();
}

}  // namespace Vorn
