/*
 * Holds the steps that both transports take around a request: BeginSend before it leaves,
 * DecodeReply on what arrives, and NoteRefusal when the code is a refusal.
 */
#include "session/net/transport.h"

#include "engine/device/device.h"
#include "session/neighbours.h"
#include "session/session_mgr.h"

namespace Vorn::Transport {

std::string UserAgent() {
    const auto& device = World::Get<Device>();
    return device.model + "," + device.operatingSystem;
}

std::vector<uint8_t> BeginSend(BaseReq& baseReq, bool retry) {
    // The mark has to be set before the envelope is encoded below. A request without a session
    // block goes out unmarked.
    if (baseReq.Common) baseReq.Common->Retry = retry;
    SessionMgr::Instance()->ShowWaitingPopover();
    return Extensions::ToByteArray(baseReq);
}

Ref<BaseRes> DecodeReply(std::span<const uint8_t> bytes) {
    try {
        // Only a DecodeError becomes null; other exceptions pass to the caller.
        return Extensions::FromByteArray<BaseRes>(bytes);
    } catch (const DecodeError& error) {
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

void NoteRefusal(Common::ResponseCode code) {
    if (code != Common::ResponseCode::InvalidSession) return;
    SessionMgr::Instance()->Invalidate();
    World::Get<BattleServices>().StopBattle();
}

std::string NameOf(Common::ResponseCode code) {
    constexpr const char* NAMES[]{"Invalid",        "Ok",    "InvalidReq", "InvalidSig", "InvalidTicket", "InvalidData",
                                  "InvalidSession", "Retry", "Fault"};
    const int value = static_cast<int>(code);
    // The names stand in the order of the enumeration's values, so 7 gives "Retry"; a value
    // outside the table, such as 12, gives its number.
    return value >= 0 && value < std::ssize(NAMES) ? NAMES[value] : std::to_string(value);
}

}  // namespace Vorn::Transport
