/*
 * Shows the player's deck and presets, and the panel that replaces the list while a unit is in
 * hand. The session holds the real deck: changes are made there first, and the cards are then
 * redrawn from it. The Unit topic keeps the deck and the preset buttons in step with each other.
 * Putting a unit away, by the close button or at the end of a drag, goes through ShowUnitList.
 */
#include "lobby/units/unit_deck.h"

#include "engine/audio/audio.h"
#include "frame/gui_mgr.h"
#include "lobby/hub/lobby.h"
#include "lobby/hub/nav_widget.h"
#include "lobby/units/unit_list.h"
#include "session/session_mgr.h"

namespace Vorn {

void UnitDeck::OnCreated() {
    Lobby::Instance()->UnitDeck = this;
    LobbyTopics::Register(LobbyTopic::Unit, this);
}

void UnitDeck::Refresh() {
    const UserDeck& deck = SessionMgr::Instance()->UserDeck();
    for (int slot = 0; slot < std::ssize(unitInfoWidgets); ++slot)
        unitInfoWidgets[slot]->SetInfo(deck.GetUnitSeq(slot), true, slot);
}

// Refresh reads the session, so it has to follow the change. The cards show the new deck without
// waiting for the upload, which comes last.
void UnitDeck::ChangeUnit(int idx, const Ref<UnitInfo>& target) {
    auto* session = SessionMgr::Instance();
    session->ChangeUnit(idx, target->Seq);
    Refresh();
    session->UpdateUserDeck();
}

void UnitDeck::SwapUnit(int idx, const Ref<UnitInfo>& target) {
    auto* session = SessionMgr::Instance();
    session->SwapUnit(idx, target->Seq);
    Refresh();
    session->UpdateUserDeck();
}

bool UnitDeck::HasUnit(const Ref<UnitInfo>& info) const {
    return SessionMgr::Instance()->IsUnitInUse(info->Seq);
}

void UnitDeck::Swing(ElementalType type) {
    // Cards of other elements are told to stop, so a call for the next unit in hand also ends the
    // wiggle left by the previous one.
    for (UnitInfoWidget* card : unitInfoWidgets)
        card->UnitDataWidget().UnitData()->ElementalType == type ? card->Swing() : card->Stable();
}

void UnitDeck::Stable() {
    for (UnitInfoWidget* card : unitInfoWidgets) {
        card->Stable();
        // Undoes the enlargement that UnitDeckSlot gives a card when a dragged unit enters it.
        card->Normalize();
    }
}

void UnitDeck::ShowUnitList() {
    Lobby::Instance()->UnitUsePanel->Hide();
    Lobby::Instance()->UnitList->Show();
    LobbyTopics::Fire(LobbyTopic::Unit);
}

void UnitDeck::OnOutStart() {
    GuiMgr::HideElement("UnitUsePanel");
}

void UnitPresets::OnFirstFrame() {
    LobbyTopics::Register(LobbyTopic::Unit, this);
    Setup();
}

void UnitPresets::Setup() {
    const auto* session = SessionMgr::Instance();
    // The preset index is read only after login, so until then the buttons stay as they are.
    if (!session->IsLoggedIn()) return;
    for (int i = 0; i < std::ssize(selects); ++i) selects[i]->SetActive(i == session->PresetIndex());
}

void UnitPresets::OnClick(int idx) {
    auto* session = SessionMgr::Instance();
    if (idx == session->PresetIndex()) return;
    session->ChangePreset(idx);
    // Firing first lets the deck redraw itself with the new preset, so the effect plays on the new
    // units.
    LobbyTopics::Fire(LobbyTopic::Unit);
    for (UnitInfoWidget* card : Lobby::Instance()->UnitDeck->unitInfoWidgets) card->PunchEffect();
}

void UnitUsePanel::OnCreated() {
    Lobby::Instance()->UnitUsePanel = this;
    closeButton->onClick.Add(this, &UnitUsePanel::Close);
    element->showEnded.Add(this, &UnitUsePanel::OnInFinish);
}

void UnitUsePanel::Setup(const Ref<UnitInfo>& info, std::optional<Vec3> t) {
    unitInfo = info;
    UnitInfoWidget& card = *unitDragSlot->unitInfoWidget;
    card.SetInfo(info->Seq);
    EnableInfoSlot(card);
    // Pinning is what makes a drag on this card carry the unit, since UnitInfoSlot would otherwise
    // scroll the list.
    card.Pin();
    card.PunchEffect();
    card.ShowDialog = false;
    unitDragSlot->GetObject().SetPosition(t.value_or(defaultTransform->Position()));
    World::Get<Audio>().Play("card_pick");
    // One unit may take another's place in the hand.
    if (!element->IsAnimating()) OnInFinish();
}

// Runs when the panel has finished showing, or directly from Setup if nothing is animating. Either
// way unitInfo must already be set.
void UnitUsePanel::OnInFinish() {
    Lobby::Instance()->UnitDeck->Swing(DataMgr::Instance()->GetUnitData(unitInfo->UnitId)->ElementalType);
}

void UnitUsePanel::Close() {
    Lobby::Instance()->UnitDeck->ShowUnitList();
}

void UnitUsePanel::Hide() {
    // An arrow here means that the walkthrough is under way, so hiding the panel moves it on to
    // the home tab. The handle is emptied at the same time, and a second Hide does not repeat the
    // step.
    if (guide) {
        std::exchange(guide, nullptr)->GetObject().Destroy();
        Lobby::Instance()->NavWidget->Guide("HomeMenu", true);
    }
    element->Hide();
}

void UnitUsePanel::Guide() {
    if (guide) return guide->GetObject().SetActive(true);
    guide = ArrowGuide::Create(GetObject(), *defaultTransform);
    guide->Setup(173, 300, false);
    guide->Up();
}

}  // namespace Vorn
