/*
 * Holds the session together: the stored record, the request queue, the merged player state and
 * the login flag. Each frame counts time down and lets the queue send. HandleResponse stores a
 * reply's session block, and Accept also merges its delta. Leaving an account takes two steps:
 * Logout with clear stores a nil guid, and Accept wipes the old player state when a login brings
 * another account. The remaining methods answer questions from that state or start battles and
 * scenes with it.
 */
#include "session/session_mgr.h"

#include "engine/device/device.h"
#include "engine/device/system_dialogs.h"
#include "frame/app.h"
#include "frame/gui_mgr.h"
#include "frame/scene_mgr.h"
#include "gamedata/rows.h"
#include "session/neighbours.h"
#include "session/net/http_mgr.h"
#include "session/net/session_popups.h"
#include "session/net/socket_mgr.h"
#include "session/state/reminders.h"
#include "session/waiting_popover.h"

namespace Vorn {
namespace {

const char* Spelt(bool value) {
    return value ? "True" : "False";
}

// Each notification waits for the one before it.
Routine NotifyDeveloper(const char* title, const char* message) {
    constexpr const char* TEMPLATE = "UI/DevNotification";
    while (GuiMgr::IsVisible(TEMPLATE)) co_await NextFrame{};
    Popup::Open(TEMPLATE, title, message, 1);
}

}  // namespace

void SessionMgr::OnCreated() {
    auto& device = World::Get<Device>();
    device.keepAwake = true;
    device.onPause.Add(this, &SessionMgr::OnPause);
    device.onFocus.Add(this, [](bool focused) { Log::Info("OnApplicationFocus : {}", Spelt(focused)); });
    sessionData = SessionFile::Load();
    waitingPopover = Template{"UI/WaitingPopover", BuildWaitingPopover}.Instantiate<WaitingPopover>(&GetObject());
    DataMgr::Instance()->session = this;
}

void SessionMgr::OnDestroyed() {
    // DataMgr may be gone first at shutdown, so its pointer back to this object is cleared only
    // while it is active.
    if (DataMgr::IsActive()) DataMgr::Instance()->session = nullptr;
}

void SessionMgr::OnFirstFrame() {
    // Without this the first OnFrame would count down the whole uptime so far.
    prevTime = World::Get<Device>().Uptime();
}

void SessionMgr::OnFrame(float) {
    const double now = World::Get<Device>().Uptime();
    // Measured from the uptime, not from the frame's own delta: from 10.0 to 10.5 counts 0.5, and
    // the exchange leaves 10.5 for the next frame.
    CountDown(static_cast<float>(now - std::exchange(prevTime, now)));
    queue.SendNext();
}

void SessionMgr::OnPause(bool paused) {
    Log::Info("OnApplicationPause : {}", Spelt(paused));
    if (paused) {
        // Reminders are scheduled on pause and taken back by ClearLocal on return, whether or not
        // the player is logged in.
        if (IsNotificationAllowed()) ScheduleReminders(*this);
        return;
    }
    SocketMgr& socket = *SocketMgr::Instance();
    // With an open socket the deck is settled first and the session update follows as its
    // callback.
    if (isLoggedIn) socket.IsOpen() ? SessionUpdate() : socket.Disconnect();
    World::Get<PlatformServices>().ClearLocal();
}

void SessionMgr::ShowWaitingPopover() {
    // Only the step from 0 to 1 opens the popover, and the step back to 0 closes it: after two
    // shows, one hide leaves it open.
    if (waitings++ == 0) {
        waitingPopover->Open();
        Log::Info("ShowWaitingPopover");
    }
    Log::Info("ShowWaitingPopover{}", waitings);
}

void SessionMgr::HideWaitingPopover() {
    // A hide without a show is ignored, so the count cannot go below zero.
    if (waitings > 0 && --waitings == 0) {
        waitingPopover->Close();
        Log::Info("HideWaitingPopover");
    }
    Log::Info("HideWaitingPopover{}", waitings);
}

void SessionMgr::ClearWaitingPopover() {
    if (std::exchange(waitings, 0) == 0) return;
    waitingPopover->Close();
    Log::Info("ClearWaitingPopover");
}

void SessionMgr::Connect(const std::string& url, Callback<> success, Callback<> failure) {
    // What a closing scene asked for after the logout must not leave ahead of the handshake.
    queue.Clear();
    HttpMgr::Instance()->SetUrl(url);
    SocketMgr::Instance()->Connect(url, std::move(success), std::move(failure));
}

float SessionMgr::Progress() const {
    return HttpMgr::Instance()->Progress();
}

Ref<BaseRes> SessionMgr::HandleResponse(std::span<const uint8_t> bytes) {
    auto baseRes = Extensions::FromByteArray<BaseRes>(bytes);
    // Replaces just the session block, which CreateRequest attaches to later requests; the delta
    // is left to Accept.
    UpdateSession(baseRes->Common);
    return baseRes;
}

// A reply without account information forgets nothing. Uid 5 held against 7 in the reply wipes the
// state, while the same uid keeps it.
void SessionMgr::Accept(const BaseRes& baseRes) {
    // Before the merge, which may already bring records of the new account.
    const auto account = baseRes.Response.As<LoginRes>()->AccountInfo;
    // In a new run no account is held, and only the nil guid tells that the player had left the one in the file.
    if (account && (AccountInfo ? account->Uid != AccountInfo->Uid : Guid().IsNil())) ForgetAccount();
    UpdateSession(baseRes.Common);
    if (baseRes.Update) UpdateSession(*baseRes.Update);
}

void SessionMgr::ForgetAccount() {
    // The cast assigns the base part alone, so the stored record, the queue and the waiting count
    // survive.
    static_cast<PlayerState&>(*this) = {};
    deck.Forget();
}

bool SessionMgr::IsVersionAllowed(const BaseRes& baseRes) {
    return std::ranges::any_of(baseRes.Common->Version,
                               [](const String& version) { return version == App::Build().version; });
}

bool SessionMgr::IsReadyToLogin() const {
    auto& services = World::Get<PlatformServices>();
    const bool social = services.FacebookIdentity().has_value();
    Log::Info("Guid stored : {}, Facebook logged in : {}", Spelt(!Guid().empty()), Spelt(social));
    return !Guid().empty() || services.AppleIdentity() || social;
}

bool SessionMgr::NeedToUpdateGameData() const {
    // Until a session block has arrived there is nothing to compare, so the answer is false. An
    // empty hash in the block counts as outdated.
    const auto& common = queue.sessionCommon;
    return common && (common->DataHash.empty() || common->DataHash != DataMgr::Instance()->DataHash());
}

// Without clear the guid stays, so IsReadyToLogin still holds if there was one.
void SessionMgr::Logout(bool clear) {
    SocketMgr::Instance()->Release();
    SessionPopups::CloseAll();
    if (clear) {
        // A nil guid, unlike the empty one of a fresh record, tells Accept in a new run to forget
        // the old account.
        sessionData.guid = {};
        SessionFile::Save(sessionData);
    }
    deck.OnLogout();
    ClearLists();
    isLoggedIn = false;
    queue.Clear();
    SceneMgr::Instance()->ChangeSceneWithoutFail("Logo");
}

StoreType SessionMgr::GetStoreType() {
    switch (World::Get<Device>().platform) {
        case Platform::Android: return StoreType::GooglePlay;
        case Platform::Ios: return StoreType::AppStore;
        default: return StoreType::Invalid;
    }
}

void SessionMgr::SetGuid(const std::string& guid) {
    if (guid.empty()) return;
    sessionData.guid = guid;
    SessionFile::Save(sessionData);
}

void SessionMgr::SetNotificationAllowed(bool allowed) {
    sessionData.notificationAllowed = allowed;
    SessionFile::Save(sessionData);
}

void SessionMgr::SetAccountBinded(bool binded) {
    Log::Info("Account is binded : {}", Spelt(binded));
    // Changes the record in memory; the next save of the record takes it to the file.
    sessionData.accountBinded = binded;
}

void SessionMgr::Clear() {
    sessionData = {};
    SessionFile::Delete();
}

Ref<UserDeckInfo> SessionMgr::GetUserDeckInfo() const {
    UserDeckInfo info{.Uid = sessionUserInfo->Uid, .TowerInfo = GetCurrentTowerInfo()};
    for (const int64_t seq : UserDeck().unitDeckSeqs) info.UnitInfos.push_back(GetUnitInfo(seq));
    return info;
}

int SessionMgr::GetNewUnitCount() const {
    return CountRowsIf(UnitInfoList,
                       [this](const UnitInfo& unit) { return deck.userSession.IsNewUnitGroup(unit.Group); });
}

int SessionMgr::GetTowerUpgradableCount() const {
    return CountRowsIf(GetCurrentTowerInfo()->Attribs, [this](const TowerAttribInfo& attribute) {
        // The price is looked up for the attribute's present level, and a price of zero is not
        // counted.
        const auto price = DataMgr::Instance()->GetTowerAttribData(attribute.Group, attribute.Level)->ReqPrice;
        return price->Amount > 0 && HasResource(price);
    });
}

std::string SessionMgr::GetEnemyLeagueMap() const {
    const BattleType type = battleSession.battleType;
    const bool staged = type == BattleType::Stage || type == BattleType::Challenge;
    // A battle whose data is not set falls through to the default map.
    if (staged && battleSession.stageData) return battleSession.stageData->Map;
    if (type == BattleType::Competition && battleSession.battleInfo) return battleSession.battleInfo->Map;
    return DataMgr::Instance()->Constants()->DefaultLeagueMap;
}

void SessionMgr::SendAdventureStartReq(Callback<> onFailed) {
    SendReq(this, AdventureStartReq{GetTutorialStageID()}, [this, onFailed](const Reply<AdventureStartRes>& res) {
        // Entering is tried only after a good reply, so onFailed covers both a failed request and
        // a stage without data.
        if (res.Failed() || !EnterTutorialStage()) onFailed();
    });
}

bool SessionMgr::EnterTutorialStage() {
    const auto stage = DataMgr::Instance()->GetStageData(GetTutorialStageID());
    if (!stage) return false;
    battleSession.SetBattleType(BattleType::Stage, stage->Order == 1);
    battleSession.SetStageBattle(stage);
    SceneMgr::Instance()->ChangeScene("Loading");
    return true;
}

bool SessionMgr::NeedToRate() const {
    // The login check comes first because the user info is read after it. One win is not enough,
    // two are.
    return isLoggedIn && !App::Dev() && !IsReviewed() && sessionUserInfo->CurrentWin > 1 &&
           sessionUserInfo->Level >= DataMgr::Instance()->Constants()->ReviewLimitLevel;
}

void SessionMgr::SendSessionUpdateReq() {
    SendReq(SessionUpdateReq{World::Get<BattleServices>().BattleTime(), RatingPrompt::HasRated()});
}

void SessionMgr::SendDevRefreshReq() {
    SendReq(this, DevRefreshReq{}, &SessionMgr::RecvDevRefreshRes);
}

void SessionMgr::RecvDevRefreshRes(const Reply<DevRefreshRes>& res) {
    // A reply without constants counts as failed, and the held game data then stays as it is.
    const bool refreshed = !res.Failed() && res->GameData->ConstantsData;
    if (refreshed) DataMgr::Instance()->SessionGameData(res->GameData);
    StartRoutine(this, NotifyDeveloper("DevRefresh", refreshed ? "Completed." : "Failed."));
}

}  // namespace Vorn
