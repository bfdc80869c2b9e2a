#pragma once

#include "frame/singleton.h"
#include "protocol/records.h"
#include "session/net/request.h"

namespace Vorn {

// The phone's game service. A sign-in during a session binds the account to that player.
class GameServiceMgr : public Singleton<GameServiceMgr> {
public:
    // Without `reconnect` only the first call of a run tries. `onEnded` runs after the event that ends the attempt; a
    // binding that the server refuses raises none, and leaves `onEnded` to the next attempt. A call that does not wait
    // for the service raises the event at once and keeps its listeners, so an `onEnded` that still waits runs then,
    // and again when its own attempt ends.
    void Connect(bool reconnect, Callback<> onEnded = nullptr);
    void Disconnect();

    bool HasTriedToConnect() const { return hasTriedToConnect; }
    bool IsConnected() const { return isConnected; }
    const std::string& ServiceId() const { return serviceId; }
    const std::string& ServiceName() const { return serviceName; }

    // Claims a completed quest of the service. Its reward comes with the reply's delta.
    static void Achieve(const QuestInfo& info, const QuestData& data);

    // The attempt is over. The listeners are dropped, except where Connect ends it at once.
    Event<> OnServiceResult;

private:
    void OnEnabled() override;
    void OnDisabled() override { listening.EndWork(); }
    void OnPlayerConnected(const std::string& id, const std::string& name);
    void OnPlayerDisconnected();
    void RecvBindRes(const Reply<AccountBindRes>& res);
    void EndAttempt() { OnServiceResult.FireOnce(); }

    Lifetime listening;
    bool hasTriedToConnect = false;
    bool isConnected = false;
    std::string serviceId;
    std::string serviceName;
};

}  // namespace Vorn
