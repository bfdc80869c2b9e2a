/*
 * Shows the session's chest records, by index, on slot widgets, either in a fixed row or in the
 * recycled cells of a list. A topic refresh runs Setup, which hands the records out again. The row
 * that receives tokens is also the lobby's counter for chests: Cut blanks the most recently
 * updated slot while a token flies, and Add reveals it on landing.
 */
#include "lobby/chests/treasure_slot_panel.h"

#include "engine/audio/audio.h"
#include "frame/extensions.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "lobby/hub/nav_widget.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

// Shared by the row, which starts at 0, and the list's cells. A null record makes the slot show
// itself as not owned.
void FillSlots(const std::vector<Handle<TreasureSlotWidget>>& slots, int firstIndex) {
    int index = firstIndex;
    for (TreasureSlotWidget* slot : slots) {
        slot->SetInfo(SessionMgr::Instance()->TreasureInfoList.ValueAt(index), index);
        ++index;
    }
}

}  // namespace

Piece<TreasureSlotPanel> TreasureSlotPanel::Build(Layout parent) {
    const Layout row = parent.Row("TreasureSlotPanel", 10);
    auto& panel = row.Add<TreasureSlotPanel>();
    for (int i = 0; i < SLOT_COUNT; ++i)
        panel.slots.push_back(TreasureSlotWidget::Build(row, fmt::format("Slot{}", i)).Flex());
    return {row, panel};
}

void TreasureSlotPanel::OnCreated() {
    LobbyTopics::Register(LobbyTopic::Treasure, this);
    // A new level may open the next slot for sale.
    LobbyTopics::Register(LobbyTopic::User, this);
    // The slots and receivesTokens must be in place before this runs, since front() needs a slot.
    // The handler joins the slot's own tap action and does nothing unless an arrow is up.
    slots.front()->SlotButton().onClick.Add(this, &TreasureSlotPanel::OnClick);
    if (receivesTokens) {
        Lobby::Instance()->TreasureSlotPanel = this;
        Lobby::Instance()->SetCounter(ResourceType::Treasure, *this);
    }
    Setup();
}

void TreasureSlotPanel::Setup() {
    FillSlots(slots, 0);
}

TreasureSlotWidget* TreasureSlotPanel::SlotAt(int idx) const {
    return Extensions::At(slots, idx);
}

int TreasureSlotPanel::GetEmptySlotIdx() const {
    const auto found = std::ranges::find_if(slots, [](const TreasureSlotWidget* slot) { return slot->IsEmpty(); });
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

int TreasureSlotPanel::GetLastUpdatedSlotIdx() const {
    const auto& chests = SessionMgr::Instance()->TreasureInfoList;
    int last = -1;
    // As a stable sort would, the later of two equal times wins; an emptied slot counts like any other.
    for (int i = 0; i < std::ssize(chests); ++i) {
        // Times of 5, 9, 9 and 7 give index 2; without any records the result stays -1.
        if (last < 0 || chests[i]->UpdateDt >= chests[last]->UpdateDt) last = i;
    }
    return last;
}

const Object* TreasureSlotPanel::RewardTarget(ResourceType) {
    const TreasureSlotWidget* slot = GetLastUpdatedSlot();
    return slot ? &slot->GetObject() : nullptr;
}

void TreasureSlotPanel::Cut() {
    if (TreasureSlotWidget* slot = GetLastUpdatedSlot()) slot->SetEmpty(true);
}

// Another slot may have been updated since the cut, so every one is shown again.
void TreasureSlotPanel::Add() {
    World::Get<Audio>().Play("collect_card");
    // Only a slot that was blanked bounces; for the others SetEmpty merely redraws.
    for (TreasureSlotWidget* slot : slots) slot->SetEmpty(false);
}

void TreasureSlotPanel::Guide() {
    if (guide) return guide->GetObject().SetActive(true);
    Object& first = slots.front()->GetObject();
    guide = ArrowGuide::Create(GetObject(), first);
    guide->Setup(RoundToInt(first.Size().x), RoundToInt(first.Size().y), true);
}

void TreasureSlotPanel::OnClick() {
    if (!guide) return;
    // Clearing the handle makes this a one-time step: the window closes and the guiding moves on
    // to the unit page.
    std::exchange(guide, nullptr)->GetObject().Destroy();
    GuiMgr::HideElement("TreasureSlotWindow");
    Lobby::Instance()->NavWidget->Guide("UnitMenu", true);
}

void TreasureSlotCellView::Build(Layout ui) {
    auto& cell = ui.AsRow().Add<TreasureSlotCellView>();
    for (int i = 0; i < TREASURESLOT_PER_CELL; ++i)
        cell.treasureSlots.push_back(TreasureSlotWidget::Build(ui, fmt::format("Slot{}", i)));
}

void TreasureSlotCellView::Setup(int startIdx) {
    FillSlots(treasureSlots, startIdx);
}

int TreasureSlotList::GetNumberOfCells() {
    // Counted from the table of slots, not from the player's records, so slots not yet owned count
    // too.
    return Helpers::GetNumCells(static_cast<int>(DataMgr::Instance()->TreasureSlots().size()),
                                TreasureSlotCellView::TREASURESLOT_PER_CELL);
}

CellView& TreasureSlotList::GetCellView(RecyclingList& list, int dataIndex) {
    auto& cell = list.GetCell<TreasureSlotCellView>({"Slots", TreasureSlotCellView::Build});
    // Cell 2 starts at 2 * 3 = 6 and so shows slots 6 to 8.
    cell.Setup(dataIndex * TreasureSlotCellView::TREASURESLOT_PER_CELL);
    return cell;
}

}  // namespace Vorn
