/*
 * Runs the login as a chain in which each handler starts the next step: server address,
 * connection, warm-up, login, game data, account binding, terms, user info, name and scene change.
 * The warm reply supplies the block that encrypts the credential, so it has to come before the
 * login request. Game data, binding, terms and name are skipped when not needed. Later steps read
 * what earlier replies left in the session, and GiveUp is the shared exit for unusable replies.
 */
#include "session/login/login_process.h"

#include "codec/crypto.h"
#include "engine/device/device.h"
#include "engine/device/system_dialogs.h"
#include "frame/app.h"
#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "frame/scene_mgr.h"
#include "protocol/credential.h"
#include "session/login/name_prompt.h"
#include "session/neighbours.h"
#include "session/net/session_popups.h"
#include "session/net/socket_mgr.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

using namespace ScriptLocalization::System;

constexpr const char* START_PANEL = "StartPanel";
constexpr float LEAVE_DELAY = 0.5f;

SessionMgr& Session() {
    return *SessionMgr::Instance();
}

PlatformServices& Services() {
    return World::Get<PlatformServices>();
}

String UnlessEmpty(const std::string& text) {
    return text.empty() ? String() : String(text);
}

// The server's own message, if it sent one, opens over this.
void GiveUp() {
    LoginProcess::ShowLogoutMessageBox(CLIENT_FAILED_REQ(), CLIENT_FAILED_REQ_MSG());
}

// Sends one identity at most, in the order Apple, Facebook, game service. A player signed in to
// both Facebook and the game service sends only the Facebook fields.
void AddIdentity(LoginReq& request) {
    if (const auto apple = Services().AppleIdentity()) {
        request.AppleAuthId = apple->id;
        request.AppleAuthName = apple->name;
    } else if (const auto social = Services().FacebookIdentity()) {
        request.FacebookId = social->id;
        request.FacebookName = social->name;
    } else if (const auto service = Services().GameServiceIdentity()) {
        request.GoogleId = service->id;
        request.GoogleName = service->name;
    }
}

// The status is the name of a localized term, not a text to show. Without one, the maintenance
// message is used.
void ShowServiceStatus(const std::optional<std::string>& status) {
    const bool known = status && !status->empty();
    LoginProcess::ShowLogoutMessageBox(APP_STATUS(),
                                       known ? Helpers::GetStr(*status, Global::STR_SYSTEM) : SERVER_MAINTENANCE_MSG());
}

}  // namespace

void LoginProcess::OnCreated() {
    // The range runs from 0 to 100, so the numbers given to SetProgress are percentages. Bar and
    // text stay hidden until progress is reported.
    progressBar->Set(0, LOGIN_PROGRESS);
    progressBar->GetObject().SetActive(false);
    progressTxt->GetObject().SetActive(false);
}

void LoginProcess::SetProgress(int progress) {
    progressBar->GetObject().SetActive(true);
    progressTmt->GetObject().SetActive(true);
    progressTxt->GetObject().SetActive(false);
    // With the bar at 50, a call with 10 leaves it at 50.
    progressBar->SetValue(std::max(progressBar->Value(), static_cast<float>(progress)));
}

void LoginProcess::SetProgressText(std::string_view msg) {
    progressBar->GetObject().SetActive(true);
    progressTmt->GetObject().SetActive(false);
    progressTxt->GetObject().SetActive(true);
    progressTxt->SetText(msg);
}

void LoginProcess::ShowLogoutMessageBox(std::string_view title, std::string_view msg) {
    SessionPopups::ShowLogout(title, msg);
}

void LoginProcess::OnFirstFrame() {
    appStatus = GetObject().GetOrAdd<AppStatus>();
    appStatus->CheckUrl({this, &LoginProcess::OnUrlResult});
}

void LoginProcess::OnUrlResult(const std::string& url) {
    // This has to be tested before connecting, since CheckUrl delivers the built-in address even
    // when the endpoint was unreachable.
    if (appStatus->NetworkError) return ShowLogoutMessageBox(CONNECTION_ERROR(), CONNECTION_ERROR_MSG());
    Session().Connect(url, {this, &LoginProcess::OnConnectSucceeded}, {this, &LoginProcess::OnConnectFailed});
}

void LoginProcess::OnConnectFailed() {
    Log::Info("Connect Failure!");
    appStatus->CheckStatus({this, ShowServiceStatus});
}

void LoginProcess::OnConnectSucceeded() {
    Log::Info("Connect Success!");
    StartIf(Session().IsReadyToLogin());
}

// The common gate for the ways in: either the login starts, or the player gets the choices of the
// start panel. It also brings the panel back after a sign-in that gave no identity.
void LoginProcess::StartIf(bool ready) {
    ready ? StartLogin() : GuiMgr::ShowElement(START_PANEL);
}

void LoginProcess::StartFacebook() {
    GuiMgr::HideElement(START_PANEL);
    Services().LoginFacebook({this, [this] { StartIf(Services().FacebookIdentity().has_value()); }});
}

void LoginProcess::StartApple() {
    GuiMgr::HideElement(START_PANEL);
    if (!Services().IsAppleSupported()) return StartIf(false);
    Services().SignInWithApple({this, [this] { StartIf(Services().AppleIdentity().has_value()); }});
}

void LoginProcess::ReadyLogin() {
    StartIf(Services().GameServiceIdentity() || Services().AppleIdentity() || Services().FacebookIdentity());
}

void LoginProcess::ConnectGameService() {
    Log::Info("Start game service connecting");
    Services().ConnectGameService({this, &LoginProcess::StartLogin});
}

Routine LoginProcess::RetrievePushToken() {
    constexpr float PUSH_WAITING_TIME = 3;
    constexpr float PUSH_CHECKING_DELAY = 0.3f;
    // Waits about three seconds at most, in steps of 0.3, and then ends whether or not the id has
    // come.
    for (float waited = 0; waited <= PUSH_WAITING_TIME && !Services().IsPushIdLoaded(); waited += PUSH_CHECKING_DELAY) {
        Log::Info("Wait PushID");
        co_await Seconds{PUSH_CHECKING_DELAY};
    }
}

void LoginProcess::StartLogin() {
    GuiMgr::HideElement(START_PANEL);
    GuiMgr::ShowElement("LoginPanel");
    Log::Info("Start Login");
    SetProgress(0);
    Session().SendReq(this, WarmReq{App::Build().version, SessionMgr::GetStoreType()}, &LoginProcess::RecvWarmRes);
}

void LoginProcess::RecvWarmRes(const Reply<WarmRes>& res) {
    SetProgress(10);
    // The block has to be exactly one AES block long, because SendLoginReq uses it as the
    // initialization vector for the credential.
    if (res.Failed() || res->Iv.size() != Codec::AES_BLOCK_BYTES) return GiveUp();
    Session().SetNotice(res->Notice);
    SendLoginReq(res->Iv);
}

void LoginProcess::SendLoginReq(const Bytes& iv) {
    LoginReq request{.StoreType = SessionMgr::GetStoreType(),
                     .PushToken = UnlessEmpty(Services().PushToken()),
                     .DeviceId = UnlessEmpty(World::Get<Device>().UniqueId()),
                     .Version = UnlessEmpty(App::Build().version),
                     .PushPlayerId = UnlessEmpty(Services().PushPlayerId())};
    // With an empty Guid the field stays unset and the request still goes out. A stored Guid has
    // to be encrypted successfully, or the login stops here.
    if (!Session().Guid().empty()) {
        // Without the credential the server would start a new account.
        const auto credential = EncryptCredential(Session().Guid(), LoginKey(), iv);
        if (!credential) return GiveUp();
        request.Guid = *credential;
    }
    AddIdentity(request);
    Session().SendReq(this, std::move(request), &LoginProcess::RecvLoginRes, &LoginProcess::Reset);
}

void LoginProcess::RecvLoginRes(const Reply<LoginRes>& res) {
    SetProgress(50);
    // Tells Reset that this handler has already run.
    loginAnswered = true;
    if (res.Failed() && res.HasMessage()) return;  // Its popup leads to Reset.
    // Reached by a failure without a message, or by a success that lacks the account. The order of
    // the two tests keeps a failed reply from being read.
    if (res.Failed() || !res->AccountInfo) return GiveUp();
    Session().SetGuid(res->AccountInfo->Guid);
    Session().AccountInfo = res->AccountInfo;
    // Kept in a member because game data and binding may come before StartLatter uses it.
    needToAgree = res->SendAgreeReq;
    // When the game data is current its request is skipped; both routes meet again in
    // CheckGameService.
    if (!Session().NeedToUpdateGameData()) return CheckGameService();
    Session().SendReq(this, GameDataReq{}, &LoginProcess::RecvGameDataRes);
}

// After an answered login this logs out at once, as the player has seen the message by then.
// Before an answer it has to open a popup of its own.
void LoginProcess::Reset() {
    Log::Info("INVALID GUID");
    if (App::Test()) Log::Info("RESET GUID");
    if (loginAnswered) return Session().Logout(App::Test());
    // Refused by its code, the login has shown nothing yet, and would loop through the logo in silence.
    SessionPopups::ShowRefusal(SocketMgr::Instance()->LastRefusal(), App::Test());
}

void LoginProcess::RecvGameDataRes(const Reply<GameDataRes>& res) {
    SetProgress(80);
    // The constants are required because later steps read the terms address and the name length
    // from them.
    if (res.Failed() || !res->GameData->ConstantsData) return GiveUp();
    DataMgr::Instance()->SessionGameData(res->GameData);
    CheckGameService();
}

void LoginProcess::CheckGameService() {
    const auto service = Services().GameServiceIdentity();
    // Binding is requested only for a game service identity whose id differs from the account's,
    // and only while the account is not united. If the ids are equal, no request is sent and the
    // account counts as bound.
    if (service && !Session().IsAccountUnited() && service->id != Session().GameServiceId()) {
        Log::Info("Start account binding");
        const AccountBindReq request{.GoogleId = service->id, .GoogleName = service->name};
        return Session().SendReq(this, request, &LoginProcess::RecvBindRes);
    }
    Session().SetAccountBinded(service.has_value());
    StartLatter();
}

void LoginProcess::RecvBindRes(const Reply<AccountBindRes>& res) {
    using enum AccountBindRes::BindResultType;
    const auto outcome = res->BindResult;
    // A result outside the range from UsedId to Ok ends the login.
    if (res.Failed() || outcome < UsedId || outcome > Ok) return GiveUp();
    Log::Info("ACCOUNT BIND RESULT");
    Session().SetAccountBinded(outcome == AlreadyBinded || outcome == Ok);
    // Only UsedId puts a choice to the player. The other results go on with the login, even where
    // the account was not bound.
    outcome == UsedId ? ShowReloginPopup(res->UsedIdUserInfo) : StartLatter();
}

// The first callback prefers the game service and logs out, so that the next login can use it; the
// second keeps the current account and goes on.
void LoginProcess::ShowReloginPopup(const Ref<UserInfo>& other) {
    const auto leave = [] {
        Services().PreferGameService();
        Session().Logout(true);
    };
    SessionPopups::ShowUsedAccount(other, {this, leave}, {this, &LoginProcess::StartLatter});
}

void LoginProcess::StartLatter() {
    Log::Info("Start login latter");
    needToAgree ? ShowAgreement() : SendUserInfoReq();
}

void LoginProcess::ShowAgreement() {
    ShowAlert(TOS_TITLE(), TOS_MSG(), TOS_OK(), TOS_BROWSE(), {this, &LoginProcess::OnAlertCompleteHandler});
}

void LoginProcess::OnAlertCompleteHandler(int button) {
    constexpr int ACCEPT = 0;
    constexpr int BROWSE = 1;
    if (button != BROWSE) {
        // A platform may close the alert with a button of its own; that counts as an acceptance too.
        Log::Info("{}", button == ACCEPT ? "Accept Terms of Service" : "Default : Accept Terms of Service");
        return Session().SendReq(this, AgreeReq{}, &LoginProcess::RecvAgreeRes);
    }
    Log::Info("Browse Terms of Service");
    World::Get<Device>().OpenUrl(DataMgr::Instance()->Constants()->TosUrl);
    // Browsing is not an answer, so the alert opens again until another button closes it. The
    // delay lets this handler return first.
    Delay(this, 0, [this] { ShowAgreement(); });
}

void LoginProcess::RecvAgreeRes(const Reply<AgreeRes>& res) {
    SetProgress(90);
    res.Failed() ? GiveUp() : SendUserInfoReq();
}

void LoginProcess::SendUserInfoReq() {
    // AccountInfo was stored by RecvLoginRes, which has to come before this.
    const auto& device = World::Get<Device>();
    Session().SendReq(this, UserInfoReq{Session().AccountInfo->Uid, device.region, device.language},
                      &LoginProcess::RecvUserInfoRes);
}

void LoginProcess::RecvUserInfoRes(const Reply<UserInfoRes>& res) {
    SetProgress(LOGIN_PROGRESS);
    // The session's copy is tested, because the name prompt reads from it later.
    if (res.Failed() || !Session().sessionUserInfo) return GiveUp();
    Session().SetUserDeck(res->UserDeckInfo, res->UserStorage);
    if (!Session().NeedName()) return LoginComplete();
    // With a maximum of 0 no name could pass IsNameValid, and the player would be stuck at a
    // prompt whose button stays disabled.
    const bool anyNameFits = DataMgr::Instance()->Constants()->MaxNameLength > 0;
    if (!anyNameFits) return GiveUp();
    NamePrompt::Show(NamePrompt::IsNameValid, {this, &LoginProcess::LoginComplete});
}

void LoginProcess::LoginComplete() {
    Session().Login();
    // The scene changes half a second after the deck update calls back, through the same method
    // that serves the start button.
    Session().UpdateUserDeck({this, [this] { Delay(this, LEAVE_DELAY, [this] { OnClickStartButton(); }); }});
}

void LoginProcess::OnClickStartButton() {
    if (Session().IsFirstToturial()) return Session().StartTutorial({this, GiveUp});
    SceneMgr::Instance()->ChangeScene("Lobby");
}

}  // namespace Vorn
