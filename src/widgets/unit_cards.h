#pragma once

#include "frame/kit/layout.h"
#include "protocol/state/collection.h"
#include "protocol/tables/units.h"

namespace Vorn {

// The size that the unit cards are drawn for. They stretch to any size near it.
inline constexpr Vec2 UNIT_CARD_SIZE{150, 186};

// The name within "UI/icon/" of an element's gem.
const char* ElementIcon(ElementalType element);
// The colour behind a unit of that many stars.
Color GradeColor(int star);

class UnitStar : public Component {
public:
    static Piece<UnitStar> Build(Layout parent, float starSize = 26);

    void SetStar(int count);

private:
    std::vector<Handle<Object>> starImages;
};

// A unit's table row as a card: portrait, cost, stars, level and name.
class UnitDataWidget : public Component {
public:
    static Piece<UnitDataWidget> Build(Layout parent, std::string name = "UnitDataWidget");

    const Ref<Protocols::UnitData>& UnitData() const { return unitData; }
    Button& UiButton() const { return *uiButton; }

    // 0 for the empty card. An id that the table does not hold changes nothing.
    void SetUnitID(int id);
    void Refresh();
    void SetDefault();
    // The card stands for the whole family: a golden frame, and neither level nor name.
    void SetAsGroup();
    void SetNoLevel() { unitLevel->GetObject().Parent()->SetActive(false); }

private:
    void OnCreated() override { Refresh(); }

    Handle<Image> bgImage;
    Handle<Image> frameImage;
    Handle<Image> costIcon;
    Handle<Label> costValue;
    Handle<Image> unitIcon;
    Handle<UnitStar> unitStar;
    Handle<Label> unitLevel;
    Handle<Label> unitName;
    Handle<Button> uiButton;
    int unitID = 0;
    Ref<Protocols::UnitData> unitData;
};

// The small card of the league list and of a profile's deck.
class UnitWidget : public Component {
public:
    static constexpr Vec2 SIZE{108, 128};
    static Piece<UnitWidget> Build(Layout parent, std::string name = "UnitWidget");

    void Setup(const Ref<UnitData>& data);
    void Setup(const Ref<UnitInfo>& info);  // With its level.
    // Grey while the unit is neither owned nor to be had in the player's league.
    void SetGrayscale();

private:
    void SetContent();

    Handle<Image> bgImage;
    Handle<Image> unitIcon;
    Handle<Image> costIcon;
    Handle<Object> levelPanel;
    Handle<Label> levelTmt;
    Ref<UnitData> unitData;
};

}  // namespace Vorn
