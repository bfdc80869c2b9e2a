#pragma once

#include <deque>

#include "session/net/request.h"

namespace Vorn {

// Keeps one request in flight and the others waiting, and stamps each with the session block as it leaves.
class RequestQueue {
public:
    void Send(SessionRequest request, bool force = false);
    void PutFirst(SessionRequest request);
    // Sends the first that waits, if the transport is free.
    void SendNext();
    void Clear() { requests.clear(); }

    Ref<Common> sessionCommon;  // Of the last reply that was accepted. It outlasts a logout.
    const std::string& RequestName() const { return requestName; }

private:
    std::deque<SessionRequest> requests;
    std::string requestName;
};

}  // namespace Vorn
