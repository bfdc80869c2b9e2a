/*
 * Lets the player earn keys by watching an advert, either from a button with a cool time or from a
 * dialog that is part of the display queue. Both go through PlayAdvert, which covers the screen
 * while the advert runs and passes on its result. Only a finished advert sends the key request,
 * and the reply is handed to KeyPanel.
 */
#include "lobby/shop/adverts.h"

#include "frame/helpers.h"
#include "frame/reward_presentation.h"
#include "lobby/shop/key_panel.h"
#include "services/ads_mgr.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

const Ref<UserInfo>& User() {
    return SessionMgr::Instance()->sessionUserInfo;
}

}  // namespace

void PlayAdvert(Callback<ShowResult> onClosed) {
    SessionMgr::Instance()->ShowWaitingPopover();
    // The overlay outlives the lobby, so the session takes it down.
    const auto close = [onClosed](ShowResult result) {
        // Indexed by the numeric value of ShowResult, so the order of these words must match the
        // order of the enum.
        constexpr const char* OUTCOMES[]{"failed", "was skipped", "finished"};
        Log::Info("The advert {}.", OUTCOMES[static_cast<int>(result)]);
        SessionMgr::Instance()->HideWaitingPopover();
        onClosed(result);
    };
    // `close` holds its own copy of `onClosed`, since it may run after this function has returned.
    AdsMgr::ShowAd({SessionMgr::Instance(), close});
}

void AdsButton::Setup() {
    SetEnabled(User() && User()->KeyCoolTime == 0);
}

// `enable` means that the cool time is over. The button also needs an advert to be ready, while
// the countdown panel and the frame updates follow the cool time alone.
void AdsButton::SetEnabled(bool enable) {
    button->SetInteractable(enable && AdsMgr::IsAdReady());
    cooltimePanel->SetActive(!enable);
    needUpdate = !enable;
}

void AdsButton::OnFrame(float) {
    if (!needUpdate || !User()) return;
    // SetEnabled clears `needUpdate`, so this happens once and the countdown then rests.
    if (User()->KeyCoolTime == 0) return SetEnabled(true);
    cooltime->SetText(Helpers::GetTimeString(User()->KeyCoolTime));
}

void AdsButton::ShowAds() {
    // Switched off at once so that a second tap cannot start another advert. A failed or skipped
    // advert switches it on again; a finished one leaves that to the reply.
    button->SetInteractable(false);
    PlayAdvert({this, &AdsButton::ShowCallback});
}

void AdsButton::ShowCallback(ShowResult result) {
    result == ShowResult::Finished ? SendKeyReq() : button->SetInteractable(true);
}

void AdsButton::SendKeyReq() {
    SessionMgr::Instance()->SendReq(this, KeyReq{User()->KeyPayload, false}, &AdsButton::RecvKeyRes);
}

void AdsButton::RecvKeyRes(const Reply<KeyRes>& res) {
    // A failed reply frees the button for another try; a successful one brings up the countdown.
    SetEnabled(res.Failed());
    if (!res.Failed()) KeyPanel::Present(*res.baseRes.Response.As<KeyRes>(), ResourceType::Money);
}

void KeyDialog::OnCreated() {
    element->showStarted.Add(this, &KeyDialog::Setup);
    element->hideEnded.Add(GetObject().Get<DisplayHandler>(), &DisplayHandler::Handled);
}

void KeyDialog::Setup() {
    if (!SessionMgr::Instance()->IsLoggedIn()) return;
    if (!AdsMgr::IsAdReady()) return Finish();
    keyChanceId = User()->KeyChanceId;
    // An unknown id leaves the widget as it was.
    if (const Ref<KeyChanceData> outcome = DataMgr::Instance()->GetKeyChanceData(keyChanceId)) {
        resourceWidget->Setup(Resource::WithAmount(ResourceType::Key, 0));
        resourceWidget->SetBackground(outcome->Grade);
    }
}

void KeyDialog::OnClickWatch() {
    // The advert reports back to this dialog after Finish, and the key request and its reply are
    // bound to it too, so the component has to outlive its closing.
    ShowAds();
    Finish();
}

void KeyDialog::ShowAds() {
    PlayAdvert({this, &KeyDialog::ShowCallback});
}

void KeyDialog::ShowCallback(ShowResult result) {
    if (result == ShowResult::Finished) SendKeyReq();
}

void KeyDialog::SendKeyReq() {
    // The flag is true here and false in AdsButton, which tells the two kinds of request apart.
    SessionMgr::Instance()->SendReq(this, KeyReq{User()->KeyPayload, true}, &KeyDialog::RecvKeyRes);
}

void KeyDialog::RecvKeyRes(const KeyRes& res) {
    KeyPanel::Present(res, ResourceType::Key);
}

}  // namespace Vorn
