#pragma once

#include "widgets/unit_info_widget.h"

namespace Vorn {

// The card in hand, which follows the pointer whichever card the drag began on.
class UnitDragSlot : public Component {
public:
    Handle<UnitInfoWidget> unitInfoWidget;
    Ref<UnitInfo> draggingUnitInfo;  // Absent while no unit is dragged.

    void Begin(const Ref<UnitInfo>& unit);
    void Drag(Vec2 pointer) { GetObject().SetPosition({pointer, 0}); }
    void End();

private:
    Vec3 startPosition{0};
};

// Makes its card a source of drags: a pinned card drags its unit, and any other card of the list scrolls the list.
class UnitInfoSlot : public Component, public IDragHandler, public IUnitInfoSlot {
public:
    void TakeInHand(const Ref<UnitInfo>& info, Vec3 position) override;
    void OnBeginDrag(const DragEvent& drag) override;
    void OnDrag(const DragEvent& drag) override;
    void OnEndDrag(const DragEvent& drag) override;

private:
    bool bypass = false;
};

// Makes its card a place to drop a unit on.
class UnitDeckSlot : public Component, public IDropHandler {
public:
    void OnPointerEnter() override;
    void OnPointerExit() override { Card().Normalize(); }
    void OnDrop() override;

private:
    UnitInfoWidget& Card() const { return *GetObject().Get<UnitInfoWidget>(); }
};

// The drop target and the drag source that the deck and the list add to their cards.
void EnableDeckSlot(UnitInfoWidget& card);
void EnableInfoSlot(UnitInfoWidget& card);
bool IsInDeck(const UnitInfoWidget& card);

}  // namespace Vorn
