#pragma once

#include <gmock/gmock.h>

#include "engine/ui/popup.h"
#include "session/neighbours.h"
#include "session/session_mgr.h"
#include "tests/drive/driver.h"
#include "tests/session/scripted_server.h"

namespace Vorn {

using testing::ElementsAre;
using testing::IsEmpty;
using Code = Common::ResponseCode;
using Exchange = ScriptedServer::Exchange;

struct FakeServices : PlatformServices, BattleServices {
    std::optional<PlatformIdentity> AppleIdentity() override { return apple; }
    std::optional<PlatformIdentity> FacebookIdentity() override { return facebook; }
    std::optional<PlatformIdentity> GameServiceIdentity() override { return gameService; }
    void Achieve(const QuestInfo& info, const QuestData&) override {
        SessionMgr::Instance()->QueueReq(QuestRewardReq{info.Seq});
    }
    void ScheduleLocal(const std::string&, int seconds) override { reminders.push_back(seconds); }
    void ClearLocal() override { reminders.clear(); }
    float BattleTime() override { return 42; }
    void StopBattle() override { ++stops; }

    std::optional<PlatformIdentity> apple, facebook, gameService;
    std::vector<int> reminders;
    int stops = 0;
};

// The real logo, login and session against a scripted server. The scenes after the login are empty.
class SessionTest : public testing::Test, public Lifetime {
protected:
    static SessionMgr& Session() { return *SessionMgr::Instance(); }
    static FakeServices& Platform() { return static_cast<FakeServices&>(World::Get<PlatformServices>()); }
    static FakeServices& Battle() { return static_cast<FakeServices&>(World::Get<BattleServices>()); }

    void Play(const std::string& script);
    // As far as the lobby; the requests on the way are forgotten.
    void LogIn();
    // Runs until the queue is empty and the transport free.
    void Drain() { driver.Run(0.3f); }
    // Runs without holding the clock for the network, as a player's game does.
    static void RunFreelyUntil(const std::function<bool()>& condition);
    // The titles or messages of the open OK popups, joined.
    static std::string PopupTitle() { return PopupTexts(&Popup::titleLabel); }
    static std::string PopupMessage() { return PopupTexts(&Popup::messageLabel); }
    void ExpectLogoutPopup(std::string_view term);

    static ScriptedServer::Script Refuse(Code code);
    static ScriptedServer::Script Fail(const char* message = "");

    ScriptedServer server;
    std::vector<std::string> log;
    Drive::Driver driver{{.appUrl = server.Url(), .start = [this] { Start(); }}};

private:
    static std::string PopupTexts(Handle<Label> Popup::*label);
    void Start();
};

}  // namespace Vorn
