#include "session/deck/deck_sync.h"

#include "session/lobby_topics.h"
#include "session/state/player_state.h"

namespace Vorn {

void DeckSync::SetUserDeck(const Ref<UserDeckInfo>& deck, const Ref<UserStorageInfo>& storage) {
    userSession.InitStorage(storage, owned, local.deck);
    TakeServerDeck(deck);
}

void DeckSync::TakeServerDeck(const Ref<UserDeckInfo>& deck) {
    if (deck) owned.PlayerDeck = deck;
    serverUserDeck.Initialize(deck);
    if (!local.presetChanged) SyncUserDeck();
}

void DeckSync::UpdateUserDeck(Callback<> onDone, Callback<> onSilentFailure) {
    waiting.push_back({std::move(onDone), std::move(onSilentFailure)});
    NeedToUpdateDeck() ? SendDeckChangeReq() : SyncUserDeck();
}

bool DeckSync::NeedToUpdateDeck() const {
    return !local.deck.IsValid(owned) || local.deck != serverUserDeck || local.presetChanged;
}

void DeckSync::SendDeckChangeReq() {
    DeckChangeReq request{.UnitDeck = local.deck.ToPreset().UnitSeqs, .Tower = local.deck.towerSeq};
    if (userSession.IsChanged() || local.presetChanged) {
        UserStorageInfo& storage = userSession.UserStorage();
        storage.PresetIndex = local.presetIndex;
        storage.Presets.clear();
        for (const auto& preset : local.presets) storage.Presets.push_back(preset.value_or(local.deck).ToPreset());
        request.Storage = storage;
    }
    queue.Send(MakeRequest(this, std::move(request), &DeckSync::RecvDeckChangeRes, &DeckSync::OnDeckChangeFailed));
}

void DeckSync::RecvDeckChangeRes(const Reply<DeckChangeRes>& res) {
    if (res.Failed()) {
        // With a message, its popup leads to the fallback.
        if (res.HasMessage()) return;
        for (Waiter& waiter : waiting) {
            if (waiter.onSilentFailure) waiter.onDone = waiter.onSilentFailure;
        }
        return OnDeckChangeFailed();
    }
    userSession.UpdateStorage(res->Storage);
    Log::Info("Deck changed.");
    SyncUserDeck();
}

void DeckSync::OnDeckChangeFailed() {
    Log::Info("Deck change failed.");
    const UserDeck refused = local.deck;
    SyncUserDeck();
    // No merge follows a refusal, so the deck panel would go on showing the change that was refused.
    if (local.deck != refused && LobbyTopics::IsLobbyActive()) LobbyTopics::Fire(LobbyTopic::Unit);
}

void DeckSync::SyncUserDeck() {
    const UserStorageInfo& storage = userSession.UserStorage();
    local.deck = serverUserDeck;
    local.presetIndex = SessionData::IsPresetIndex(storage.PresetIndex) ? storage.PresetIndex : 0;
    for (size_t index = 0; index < std::min(storage.Presets.size(), local.presets.size()); ++index) {
        const UserDeckPreset& stored = *storage.Presets[index];
        UserDeck& preset = local.presets[index].emplace(serverUserDeck);
        if (UserDeck::IsValid(stored, owned)) preset.CopyFrom(stored, owned);
    }
    local.presetChanged = false;
    SessionFile::Save(local);
    for (const Waiter& waiter : std::exchange(waiting, {})) waiter.onDone();
}

void DeckSync::ChangeUnit(int idx, int64_t seq) {
    local.deck.ChangeUnitSeq(idx, seq, owned);
    local.presets[local.presetIndex] = local.deck;
    SaveEdit();
}

// A slot may hold a unit that is gone, or none, if a preset or the server's deck named one. Setting the dropped unit's
// old slot to such a unit would be refused, and leave the unit in two slots until then: the slots trade as they are.
void DeckSync::SwapUnit(int idx, int64_t seq) {
    const int other = local.deck.GetUnitIdx(seq);
    if (other < 0) return ChangeUnit(idx, seq);
    local.deck.SwapSlots(idx, other);
    local.presets[local.presetIndex] = local.deck;
    SaveEdit();
}

// All presets share the tower.
void DeckSync::ChangeTower(int64_t seq) {
    local.deck.towerSeq = seq;
    for (auto& preset : local.presets) {
        if (preset) preset->towerSeq = seq;
    }
    SaveEdit();
}

void DeckSync::ChangePreset(int idx) {
    if (!SessionData::IsPresetIndex(idx)) return;
    local.presetIndex = idx;
    local.deck = local.presets[idx].value_or(local.deck);
    SaveEdit();
}

void DeckSync::SaveEdit() {
    local.presetChanged = true;
    SessionFile::Save(local);
}

void DeckSync::OnLogout() {
    userSession.Reset();
    waiting.clear();
}

void DeckSync::Forget() {
    userSession = {};
    serverUserDeck = local.deck = {};
    local.presets = {};
    local.presetIndex = 0;
    local.presetChanged = false;
}

}  // namespace Vorn
