#pragma once

#include <span>
#include <string>

#include "protocol/envelope.h"

// What the WebSocket and the HTTP transport have in common.
namespace Vorn::Transport {

std::string UserAgent();
// Marks the envelope as a first send or a resend, raises the busy overlay and gives the bytes to send.
std::vector<uint8_t> BeginSend(BaseReq& baseReq, bool retry);
// Absent for bytes that are no reply.
Ref<BaseRes> DecodeReply(std::span<const uint8_t> bytes);
// Ends the login and a running battle when the code says that the session is over.
void NoteRefusal(Common::ResponseCode code);
std::string NameOf(Common::ResponseCode code);

}  // namespace Vorn::Transport
