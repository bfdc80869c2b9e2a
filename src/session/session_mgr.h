#pragma once

#include "gamedata/data_mgr.h"
#include "protocol/records.h"
#include "session/battle_session.h"
#include "session/deck/deck_sync.h"
#include "session/state/player_state.h"

namespace Vorn {

class WaitingPopover;

// The game's front to the server: requests, the player's state (see PlayerState), the deck, login and logout.
class SessionMgr : public Singleton<SessionMgr>, public PlayerState, private IPlayerContext {
public:
    using Request = SessionRequest;
    using UpdateCallback = Callback<>;

    // Sends now or when the requests before it have been answered. The reply's delta is merged, and the lobby's panels
    // are refreshed, before the handler runs. MakeRequest tells what handler and fallback may be:
    //     SessionMgr::Instance()->SendReq(this, ChestOpenReq{TreasureGroup::Crown}, &CrownButton::RecvChestOpenRes);
    template <class T, RequestRecord Req, class Handler, class Fallback = std::nullptr_t>
    void SendReq(T* owner, Req record, Handler handler, Fallback fallback = nullptr) {
        SendReq(MakeRequest(owner, std::move(record), std::move(handler), std::move(fallback)));
    }
    // For a request whose reply needs no more than the merge.
    void SendReq(IRequest record) { SendReq(Request{.baseReq = {.Request = std::move(record)}}); }
    void SendReq(Request request, bool force = false) { queue.Send(std::move(request), force); }
    // Puts the request ahead of all that wait.
    void QueueReq(IRequest record) { QueueReq(Request{.baseReq = {.Request = std::move(record)}}); }
    void QueueReq(Request request) { queue.PutFirst(std::move(request)); }
    const std::string& RequestName() const { return queue.RequestName(); }

    // The busy overlay stays while more have been shown than hidden.
    void ShowWaitingPopover();
    void HideWaitingPopover();
    void ClearWaitingPopover();

    // For the transports.
    void Connect(const std::string& url, Callback<> success, Callback<> failure);
    float Progress() const;
    BaseReq CreateRequest() const { return {.Common = queue.sessionCommon}; }
    Ref<BaseRes> HandleResponse(std::span<const uint8_t> bytes);
    // Stores the reply's session block and merges its delta.
    void Accept(const BaseRes& baseRes);
    void UpdateSession(Ref<Common> common) { queue.sessionCommon = std::move(common); }
    void UpdateSession(const Update& update);
    static bool IsVersionAllowed(const BaseRes& baseRes);

    bool IsReadyToLogin() const;
    bool NeedToUpdateGameData() const;
    bool IsLoggedIn() const { return isLoggedIn; }
    void Login() { isLoggedIn = true; }
    void Invalidate() { isLoggedIn = false; }
    // Back to the logo for a new login. With `clear` the account is forgotten.
    void Logout(bool clear);
    static StoreType GetStoreType();

    // The session file.
    const String& Guid() const { return sessionData.guid; }
    void SetGuid(const std::string& guid);  // An empty one is refused.
    bool IsNotificationAllowed() const { return sessionData.notificationAllowed; }
    void SetNotificationAllowed(bool allowed);
    bool IsAccountBinded() const { return sessionData.accountBinded; }
    bool GetAccountBinded() const { return IsAccountBinded(); }
    void SetAccountBinded(bool binded);
    // Resets the record and deletes the file.
    void Clear();

    // The deck as the player has edited it. An edit is saved at once and reaches the server with UpdateUserDeck.
    const Vorn::UserDeck& UserDeck() const { return sessionData.deck; }
    const Vorn::UserDeck& ServerUserDeck() const { return deck.serverUserDeck; }
    int PresetIndex() const { return sessionData.presetIndex; }
    const auto& Presets() const { return sessionData.presets; }
    Vorn::UserSession& UserSession() { return deck.userSession; }
    void ChangeUnit(int idx, int64_t seq) { deck.ChangeUnit(idx, seq); }
    void SwapUnit(int idx, int64_t seq) { deck.SwapUnit(idx, seq); }
    void ChangeTower(int64_t seq) { deck.ChangeTower(seq); }
    void ChangePreset(int idx) { deck.ChangePreset(idx); }
    // Calls back, at once if there is nothing to send, when both sides agree: `UpdateUserDeck({this, &X::Start})`.
    void UpdateUserDeck(UpdateCallback callback = nullptr, UpdateCallback onSilentFailure = nullptr) {
        deck.UpdateUserDeck(std::move(callback), std::move(onSilentFailure));
    }
    void SetUserDeck(const Ref<UserDeckInfo>& info, const Ref<UserStorageInfo>& storage) {
        deck.SetUserDeck(info, storage);
    }
    void SyncUserDeck() { deck.SyncUserDeck(); }
    Ref<UserDeckInfo> GetUserDeckInfo() const;
    Ref<TowerInfo> GetCurrentTowerInfo() const { return GetTowerInfo(UserDeck().towerSeq); }
    bool IsUnitInUse(int64_t seq) const { return UserDeck().HasUnit(seq); }
    bool IsUnitGroupInUse(int groupId) const { return UserDeck().HasUnitGroup(groupId); }
    int GetNewUnitCount() const;
    int GetTowerUpgradableCount() const;

    BattleSession battleSession;
    std::string GetEnemyLeagueMap() const;
    // Changes to the loading scene of the pending tutorial stage, or else calls back.
    void StartTutorial(Callback<> onFailed = nullptr) { SendAdventureStartReq(std::move(onFailed)); }
    void SendAdventureStartReq(Callback<> onFailed = nullptr);

    // The server's notice of this login.
    void SetNotice(std::string_view noticeJson);
    const std::string& GetNotice() const { return notice; }
    bool HasNotice() const { return !notice.empty(); }
    void ClearNotice() { notice.clear(); }

    bool HasPendingTreasure() const { return isLoggedIn && sessionUserInfo->TempTreasureId > 0; }
    bool NeedToRate() const;
    int GetTreasureSlotCount() const override { return PlayerState::GetTreasureSlotCount(); }
    Ref<LeagueData> GetUserLeagueData() const override { return PlayerState::GetUserLeagueData(); }

    void SessionUpdate() { UpdateUserDeck({this, &SessionMgr::SendSessionUpdateReq}); }
    void SendSessionUpdateReq();
    void UpdateShop(bool force) { SendShopRenewReq(force); }
    void SendShopRenewReq(bool force) { SendReq(ShopRenewReq{force}); }
    void SendDevRefreshReq();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFirstFrame() override;
    void OnFrame(float dt) override;
    void CountDown(double elapsed);
    void OnPause(bool paused);
    bool IsBlitzBattle() const override { return battleSession.IsBlitz; }
    void ForgetAccount();
    bool EnterTutorialStage();
    void RecvDevRefreshRes(const Reply<DevRefreshRes>& res);

    SessionData sessionData;
    RequestQueue queue;
    DeckSync deck{sessionData, *this, queue};
    Handle<WaitingPopover> waitingPopover;
    int waitings = 0;
    double prevTime = 0;
    std::string notice;
    bool isLoggedIn = false;
};

}  // namespace Vorn
