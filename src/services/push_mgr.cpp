/*
 * Fetches the device's push ids once at creation and passes local reminders on to the notification
 * service.
 */
#include "services/push_mgr.h"

#include "engine/device/device.h"
#include "engine/device/services/notifications.h"
#include "engine/text/localization.h"

namespace Vorn {

void PushMgr::OnCreated() {
    // Off a phone the ids count as loaded at once, though empty, so code that polls IsPushIdLoaded
    // is not held up.
    if (!World::Get<Device>().IsPhone()) return OnIds("", "");
    Notifications::Get().RequestPushIds({this, &PushMgr::OnIds});
}

void PushMgr::OnIds(const std::string& playerId, const std::string& token) {
    signalId = playerId;
    pushToken = token;
    pushTokenLoaded = true;
}

void PushMgr::ScheduleLocal(const std::string& msg, int sec) {
    Notifications::Get().Schedule({Translate("System/APP_TITLE"), msg, SMALL_ICON, LARGE_ICON, sec});
}

void PushMgr::ClearLocal() {
    Notifications::Get().ClearLocal();
}

}  // namespace Vorn
