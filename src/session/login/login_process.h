#pragma once

#include "engine/ui/controls.h"
#include "protocol/requests/account.h"
#include "session/login/app_status.h"
#include "session/net/request.h"

namespace Vorn {

// Leads from discovery to a logged-in player: each reply's handler sends the next request. Whatever goes wrong on the
// way ends in a popup whose button starts again from the logo.
class LoginProcess : public Component {
public:
    static constexpr int LOGIN_PROGRESS = 100;

    Handle<ValueBar> progressBar;
    Handle<Label> progressTmt;
    Handle<Label> progressTxt;

    // The three choices of "StartPanel".
    void StartGameService() { StartLogin(); }
    void StartFacebook();
    void StartApple();
    void OnClickStartButton();

    // Other ways in, for a scene that wants the game service or the push token first.
    void ReadyLogin();
    void ConnectGameService();
    Routine RetrievePushToken();

    // The bar never goes down.
    void SetProgress(int progress);
    void SetProgressText(std::string_view msg);
    static void ShowLogoutMessageBox(std::string_view title, std::string_view msg);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUrlResult(const std::string& url);
    void OnConnectSucceeded();
    void OnConnectFailed();
    void StartIf(bool ready);
    void StartLogin();
    void RecvWarmRes(const Reply<WarmRes>& res);
    void SendLoginReq(const Bytes& iv);
    void RecvLoginRes(const Reply<LoginRes>& res);
    void Reset();
    void RecvGameDataRes(const Reply<GameDataRes>& res);
    void CheckGameService();
    void RecvBindRes(const Reply<AccountBindRes>& res);
    void ShowReloginPopup(const Ref<UserInfo>& other);
    void StartLatter();
    void ShowAgreement();
    void OnAlertCompleteHandler(int button);
    void RecvAgreeRes(const Reply<AgreeRes>& res);
    void SendUserInfoReq();
    void RecvUserInfoRes(const Reply<UserInfoRes>& res);
    void LoginComplete();

    Handle<AppStatus> appStatus;
    bool loginAnswered = false;
    bool needToAgree = false;
};

}  // namespace Vorn
