#pragma once

#include "lobby/hub/arrow_guide.h"
#include "lobby/units/deck_slots.h"
#include "session/lobby_topics.h"

namespace Vorn {

// The five cards that the player fights with. Every change goes to the server at once.
class UnitDeck : public Component, public IRefreshable {
public:
    std::vector<Handle<UnitInfoWidget>> unitInfoWidgets;  // By slot.

    void Refresh();
    void OnRefresh() override { Refresh(); }

    void ChangeUnit(int idx, const Ref<UnitInfo>& target);
    // For a unit that is in the deck already: the two slots trade places.
    void SwapUnit(int idx, const Ref<UnitInfo>& target);
    bool HasUnit(const Ref<UnitInfo>& info) const;
    const Ref<UnitInfo>& GetUnitInfo(int idx) const { return unitInfoWidgets[idx]->UnitInfo(); }

    // The cards of that element wiggle.
    void Swing(ElementalType type);
    void Stable();
    void SetFocus(int slotIdx) { unitInfoWidgets[slotIdx]->GetObject().BringToFront(); }

    // Puts the card in hand away.
    void ShowUnitList();
    void OnOutStart();

private:
    void OnCreated() override;
    void OnFirstFrame() override { Refresh(); }
};

// The buttons of the three presets. A switch reaches the server with the next deck change or battle.
class UnitPresets : public Component, public IRefreshable {
public:
    std::vector<Handle<Object>> selects;

    void Setup();
    void OnClick(int idx);
    void OnRefresh() override { Setup(); }

private:
    void OnFirstFrame() override;
};

// Takes the list's place while a unit is in hand.
class UnitUsePanel : public Component {
public:
    Handle<UnitDragSlot> unitDragSlot;
    Handle<Object> defaultTransform;
    Handle<Button> closeButton;
    Handle<Screen> element;

    // The card appears at `t`, in window pixels, or else in its default place.
    void Setup(const Ref<UnitInfo>& info, std::optional<Vec3> t);
    void Close();
    void Hide();
    void Guide();

private:
    void OnCreated() override;
    void OnInFinish();

    Handle<ArrowGuide> guide;
    Ref<UnitInfo> unitInfo;
};

}  // namespace Vorn
