#pragma once

#include "protocol/requests/account.h"
#include "session/net/request_queue.h"
#include "session/session_file.h"

namespace Vorn {

// Keeps the deck and the presets that the player edits in step with the server's.
class DeckSync : public Lifetime {
public:
    DeckSync(SessionData& local, PlayerState& owned, RequestQueue& queue) : local(local), owned(owned), queue(queue) {}

    void SetUserDeck(const Ref<UserDeckInfo>& deck, const Ref<UserStorageInfo>& storage);
    void TakeServerDeck(const Ref<UserDeckInfo>& deck);
    // onSilentFailure, if given, takes the place of onDone when the change fails without a message.
    void UpdateUserDeck(Callback<> onDone, Callback<> onSilentFailure);
    bool NeedToUpdateDeck() const;
    // Makes the local deck and presets the server's, and calls back whoever waits for that.
    void SyncUserDeck();

    void ChangeUnit(int idx, int64_t seq);
    // For a unit that is in the deck already: it trades places with whatever slot `idx` holds.
    void SwapUnit(int idx, int64_t seq);
    void ChangeTower(int64_t seq);
    void ChangePreset(int idx);

    void OnLogout();
    // Drops everything that belongs to the account that was held before.
    void Forget();

    UserDeck serverUserDeck;
    UserSession userSession;

private:
    struct Waiter {
        Callback<> onDone;
        Callback<> onSilentFailure;
    };

    void SendDeckChangeReq();
    void RecvDeckChangeRes(const Reply<DeckChangeRes>& res);
    void OnDeckChangeFailed();
    void SaveEdit();

    SessionData& local;
    PlayerState& owned;
    RequestQueue& queue;
    std::vector<Waiter> waiting;
};

}  // namespace Vorn
