/*
 * Carries a unit from the use panel to a slot of the deck by dragging. UnitInfoSlot receives the
 * gesture and passes it either to the list's scroll view or to the one UnitDragSlot, which holds
 * the dragged unit for the whole gesture. UnitDeckSlot reads the unit from there when the pointer
 * enters or drops, and has the deck change or swap.
 */
#include "lobby/units/deck_slots.h"

#include "engine/audio/audio.h"
#include "lobby/hub/lobby.h"
#include "lobby/units/unit_deck.h"
#include "lobby/units/unit_list.h"

namespace Vorn {
namespace {

UnitDragSlot& Hand() {
    return *Lobby::Instance()->UnitUsePanel->unitDragSlot;
}

ScrollView& ListView() {
    return Lobby::Instance()->UnitList->ScrollRect();
}

}  // namespace

void UnitDragSlot::Begin(const Ref<UnitInfo>& unit) {
    Log::Info("UNIT_DRAG_SLOT : BEGIN_DRAG");
    draggingUnitInfo = unit;
    startPosition = GetObject().Position();
    // The dragged card lies under the pointer, so rays must pass through it for a deck slot below
    // to notice the pointer and the drop.
    GetObject().GetOrAdd<CanvasGroup>().blocksRays = false;
}

void UnitDragSlot::End() {
    Log::Info("UNIT_DRAG_SLOT : END_DRAG");
    // OnDrop finds its unit here, so it has to run before this clears it.
    draggingUnitInfo = nullptr;
    GetObject().SetPosition(startPosition);
    GetObject().GetOrAdd<CanvasGroup>().blocksRays = true;
    Lobby::Instance()->UnitDeck->ShowUnitList();
}

void EnableDeckSlot(UnitInfoWidget& card) {
    card.GetObject().GetOrAdd<UnitDeckSlot>();
}

void EnableInfoSlot(UnitInfoWidget& card) {
    // UnitUsePanel::Setup calls this again for the same card with each new unit, and a second pass
    // would add the long press listener twice.
    if (card.GetObject().Get<UnitInfoSlot>()) return;
    card.GetObject().Add<UnitInfoSlot>();
    card.UnitDataWidget().UiButton().onLongPress.Add(&card, &UnitInfoWidget::OnLongClick);
}

bool IsInDeck(const UnitInfoWidget& card) {
    return card.GetObject().Get<UnitDeckSlot>() != nullptr;
}

void UnitInfoSlot::TakeInHand(const Ref<UnitInfo>& info, Vec3 position) {
    Lobby::Instance()->UnitList->Hide(info, position);
}

void UnitInfoSlot::OnBeginDrag(const DragEvent& drag) {
    Log::Info("UNIT_INFO_SLOT : BEGIN_DRAG");
    const auto& card = *GetObject().Get<UnitInfoWidget>();
    // A card of the deck that is not pinned does neither: it scrolls nothing and drags nothing.
    // The choice is kept for the whole gesture, so a scroll that has begun also gets its end.
    bypass = !card.IsPinned() && !IsInDeck(card);
    if (bypass) ListView().OnBeginDrag(drag);
    if (card.IsPinned() && card.UnitInfo()) Hand().Begin(card.UnitInfo());
}

void UnitInfoSlot::OnDrag(const DragEvent& drag) {
    if (bypass) ListView().OnDrag(drag);
    if (Hand().draggingUnitInfo) Hand().Drag(drag.position);
}

void UnitInfoSlot::OnEndDrag(const DragEvent& drag) {
    Log::Info("UNIT_INFO_SLOT : END_DRAG");
    if (bypass) ListView().OnEndDrag(drag);
    if (Hand().draggingUnitInfo) Hand().End();
}

void UnitDeckSlot::OnPointerEnter() {
    if (!Hand().draggingUnitInfo) return;
    Lobby::Instance()->UnitDeck->SetFocus(Card().DeckSlotIdx());
    Card().Magnifiy();
}

void UnitDeckSlot::OnDrop() {
    Log::Info("UNIT_DECK_SLOT : DROP");
    const Ref<UnitInfo> unit = Hand().draggingUnitInfo;
    if (!unit) return;
    UnitDeck& deck = *Lobby::Instance()->UnitDeck;
    const int slotIdx = Card().DeckSlotIdx();
    // A unit already in the deck must swap, or it would stand in two slots: dropped from slot 3 on
    // slot 1, it trades places with the unit there.
    deck.HasUnit(unit) ? deck.SwapUnit(slotIdx, unit) : deck.ChangeUnit(slotIdx, unit);
    World::Get<Audio>().Play("card_drop");
}

}  // namespace Vorn
