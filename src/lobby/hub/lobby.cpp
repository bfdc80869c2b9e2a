/*
 * Drives what happens on entering the lobby. Once a delay has passed with no notice pending, the
 * queued displays are taken one by one, each handing FetchDisplayInfo on as its callback. An empty
 * queue leads to the closing step, which chooses between a guide, the name prompt and the rating
 * request. The scene object also passes reward tokens on and looks up their counters.
 */
#include "lobby/hub/lobby.h"

#include "engine/device/profanity_filter.h"
#include "engine/device/system_dialogs.h"
#include "engine/text/utf8.h"
#include "frame/app.h"
#include "frame/extensions.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "frame/ui/frame_rate_counter.h"
#include "lobby/chests/progress_chests.h"
#include "lobby/chests/treasure_slot_panel.h"
#include "lobby/rewards/reward_spirit.h"
#include "services/iap_mgr.h"
#include "services/services.h"
#include "session/login/name_prompt.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

bool IsNameCharacter(char32_t c) {
    return Utf8::IsLetterMarkOrNumber(c) || std::u32string_view{U"' .-"}.find(c) != std::u32string_view::npos;
}

bool IsValidName(const std::string& name) {
    constexpr float TOAST_SECONDS = 2;
    const auto refuse = [](const char* why) {
        GuiMgr::Instance()->NotifyText(Helpers::GetStr(why), TOAST_SECONDS);
        return false;
    };
    // The test runs on decoded characters, not bytes, so accented and non-Latin letters pass.
    if (!std::ranges::all_of(Utf8::Decode(name), IsNameCharacter)) return refuse("LBL_InvalidCharacter");
    if (ContainsProfanity(name)) return refuse("LBL_InvalidWord");
    // An empty name is refused here without a toast.
    return !name.empty();
}

void ConsiderRating() {
    using Helpers::GetStr;
    if (!SessionMgr::Instance()->NeedToRate()) return;
    RatingPrompt::Request({GetStr("LBL_RateTitle"), GetStr("LBL_RateMsg"), GetStr("LBL_RateYes"),
                           GetStr("LBL_RateLater"), GetStr("LBL_RateNo")});
}

}  // namespace

void Lobby::OnCreated() {
    if (App::Test()) {
        auto& counter = FrameRateCounter::Build(GetObject());
        counter.circleGesture = true;
        counter.SetShown(false);
    }
    World::Get<ServiceRewards>().onReceived.Add(this,
                                                [](const Ref<RewardInfo>& reward) { GuiMgr::ShowReward(reward); });
    IapMgr::Instance()->Initialize();
}

void Lobby::OnFirstFrame() {
    if (Screen* quitDialog = GuiMgr::GetElement("QuitDialog")) Extensions::AddShowHistory(*quitDialog);
    ReadyQueuedDisplays();

    auto* session = SessionMgr::Instance();
    if (session->HasNotice())
        GuiMgr::ShowOkPopup(session->GetNotice(), "System/APP_TITLE", {session, &SessionMgr::ClearNotice});
}

void Lobby::OnFrame(float dt) {
    if (!finished) ReadyQueuedDisplays();
    // A notice halts the count without resetting it, and lateStart lets the sequence begin only
    // once.
    if (lateStart || SessionMgr::Instance()->HasNotice()) return;
    startDelay += dt;
    if (startDelay <= START_DELAY) return;
    startDelay = 0;
    lateStart = true;
    FetchDisplayInfo();
}

// Records may join the queue for as long as it is being shown, and each is cut exactly once.
void Lobby::ReadyQueuedDisplays() {
    for (const Ref<DisplayInfo>& record : SessionMgr::Instance()->DisplayInfoList) {
        // Records that have already left the queue stay in this list, so the search covers them
        // too.
        if (std::ranges::find(readied, record) != readied.end()) continue;
        readied.push_back(record);
        GuiMgr::ReadyDisplay(record);
    }
}

void Lobby::FetchDisplayInfo() {
    auto& queue = SessionMgr::Instance()->DisplayInfoList;
    // This has to come before the pop, because a record that has left the queue is no longer found
    // by ReadyQueuedDisplays.
    ReadyQueuedDisplays();
    if (queue.empty()) return FinishDisplayInfo();

    // A copy, not a reference: pop_front destroys the queue's own element.
    const Ref<DisplayInfo> record = queue.front();
    queue.pop_front();
    GuiMgr::ShowDisplay(record, {this, &Lobby::FetchDisplayInfo});
}

void Lobby::FinishDisplayInfo() {
    finished = true;
    GuiMgr::HideElement("DisplayWindow");
    const auto* session = SessionMgr::Instance();
    // The chest guide ends the sequence here, so neither the name prompt, the rating request nor
    // the chest check follows it.
    if (session->NeedGuide(GuideType::ChestOpen)) return TreasureSlotPanel->Guide();
    if (session->NeedName()) {
        NamePrompt::Show(IsValidName, nullptr);
    } else {
        ConsiderRating();
    }
    ChestPanel->Check();
}

IRewardCounter* Lobby::GetCounter(ResourceType type) {
    // A type that has no counter gets an empty entry from the lookup, and the cast then yields
    // null, as it does for a component that is no IRewardCounter.
    return dynamic_cast<IRewardCounter*>(counters[type].Get());
}

void Lobby::Cut(const Resource& reward) {
    RewardSpirit::Cut(reward);
}

void Lobby::Create(const Object* origin, const Resource& reward) {
    RewardSpirit::Create(origin, reward);
}

}  // namespace Vorn
