/*
 * Builds the cards that show one unit, with its row of stars, and paints them from rows of the
 * unit table. Local helpers make the portrait, the level panel and the gem for both card classes.
 * UnitDataWidget works from an id: SetUnitID stores it, Refresh looks up the row and paints it,
 * and SetDefault empties the card. UnitWidget is handed a row or the player's record and paints
 * through SetContent.
 */
#include "widgets/unit_cards.h"

#include "frame/extensions.h"
#include "frame/global.h"
#include "frame/helpers.h"
#include "frame/ui/small_widgets.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

constexpr int MOST_STARS = 5;
constexpr const char* PLAIN_FRAME = "UI/card/frame";

Handle<Image> BuildPortrait(Layout card, Edges margin) {
    card.Image("Glow", "UI/kit/glow").Tint(Color::White().WithAlpha(0.5f)).Fill(margin);
    return card.Image("Portrait").Fill(margin);
}

// Returns the label, not the panel. Whoever hides the level goes through the label's parent, so
// the text must stay a direct child of the panel.
Piece<Label> BuildLevel(Layout card, float height, float fontSize) {
    const auto panel =
        card.Image("LevelPanel", "UI/kit/rounded").Tint(Theme::INK.WithAlpha(0.72f)).AlongBottom(height, Edges::All(8));
    return panel.Text("Level", Theme::Outlined(fontSize));
}

// An element without a gem clears the sprite, so that a reused card does not keep the last unit's
// gem.
void ShowElementIcon(Image& image, ElementalType element) {
    const char* icon = ElementIcon(element);
    image.sprite = icon ? LoadSprite(std::string{Global::RES_UI_ICON} + icon) : nullptr;
}

std::string LevelText(const UnitData& unit) {
    return fmt::format("{}{}", Helpers::LEVEL, unit.Level);
}

}  // namespace

// The enum's value is the index, so the names must stand in the enum's order: value 2 gives
// "ico_element_cold", and value 0 has no gem and gives null.
const char* ElementIcon(ElementalType element) {
    constexpr const char* ICONS[]{
        nullptr, "ico_element_fire", "ico_element_cold", "ico_element_poison", "ico_element_light", "ico_element_dark"};
    return Extensions::At(ICONS, static_cast<int>(element));
}

// The table needs MOST_STARS + 1 colours, as the first is the empty card's. Counts outside it are
// clamped: 7 gives the colour of 5, and -1 that of 0.
Color GradeColor(int star) {
    constexpr uint32_t COLORS[]{0x2c3c78, 0x9db4d6, 0x62d67a, 0x4fb4ff, 0xc57bff, 0xffb52e};
    return Color::Hex(COLORS[std::clamp(star, 0, MOST_STARS)]);
}

Piece<UnitStar> UnitStar::Build(Layout parent, float starSize) {
    const Layout row = parent.Row("UnitStar", -starSize * 0.14f).Height(starSize);
    auto& stars = row.Add<UnitStar>();
    for (int i = 0; i < MOST_STARS; ++i) stars.starImages.push_back(row.Icon("ico_star", starSize).Hidden());
    return {row, stars};
}

void UnitStar::SetStar(int count) {
    for (int i = 0; i < std::ssize(starImages); ++i) starImages[i]->SetActive(i < count);
}

Piece<UnitDataWidget> UnitDataWidget::Build(Layout parent, std::string name) {
    const auto card = parent.Tappable(std::move(name));
    const Handle<Image> back = card.Image("Back", "UI/card/back");
    const Handle<Image> portrait = BuildPortrait(card, {4, 42, 4, 12});
    const Handle<Image> frame = card.Image("Frame", PLAIN_FRAME);
    const Handle<Label> level = BuildLevel(card, 28, 20);
    const Handle<Label> title = card.Text("Name", Theme::Outlined(21)).AlongBottom(28, {8, 36, 8, 0});
    const Handle<UnitStar> stars = UnitStar::Build(card, 22).At(Anchor::TOP_RIGHT, {-7, -7});
    const auto cost = card.Image("CostIcon").Size(50).Pin(Anchor::TOP_LEFT, {17, -17});
    const Handle<Label> costText = cost.Text("Cost", Theme::Outlined(23));

    auto& widget = card.Add<UnitDataWidget>();
    widget.uiButton = card;
    widget.bgImage = back;
    widget.unitIcon = portrait;
    widget.frameImage = frame;
    widget.unitLevel = level;
    widget.unitName = title;
    widget.unitStar = stars;
    widget.costIcon = cost;
    widget.costValue = costText;
    return {card, widget};
}

void UnitDataWidget::SetUnitID(int id) {
    if (std::exchange(unitID, id) != id) Refresh();
}

void UnitDataWidget::Refresh() {
    if (unitID == 0) return SetDefault();
    const auto row = DataMgr::Instance()->GetUnitData(unitID);
    // An unknown id leaves the last unit on the card. A row that is shown already is skipped,
    // which spares a second load of its portrait.
    if (!row || row == unitData) return;

    unitData = row;
    bgImage->color = GradeColor(row->Star);
    frameImage->SetSprite(PLAIN_FRAME);
    ShowElementIcon(*costIcon, row->ElementalType);
    costValue->SetNumber(row->Cost);
    unitStar->SetStar(row->Star);
    unitLevel->SetText(LevelText(*row));
    unitName->SetTerm({Global::STR_UNIT + row->Name});
    AsyncLoader::Load(GetObject(), *unitIcon, Global::RES_UNIT_ICON + row->Icon);
}

// Forgetting the row lets Refresh paint the same unit again, which its check for an unchanged row
// would otherwise skip. The id stays as it was.
void UnitDataWidget::SetDefault() {
    unitData = nullptr;
    bgImage->color = GradeColor(0);
    frameImage->SetSprite(PLAIN_FRAME);
    costIcon->sprite = nullptr;
    unitStar->SetStar(0);
    for (Label* label : {costValue, unitLevel, unitName}) label->SetText("");
    // Cancelled before the sprite is cleared, so that a portrait still on its way does not land on
    // the empty card.
    GetObject().GetOrAdd<AsyncLoader>().Cancel();
    unitIcon->sprite = nullptr;
}

// Call it after SetUnitID, since painting a new row puts the plain frame back.
void UnitDataWidget::SetAsGroup() {
    frameImage->SetSprite("UI/card/frame_group");
    SetNoLevel();
    unitName->GetObject().SetActive(false);
}

Piece<UnitWidget> UnitWidget::Build(Layout parent, std::string name) {
    const auto card = parent.Image(std::move(name), "UI/card/back").Size(SIZE.x, SIZE.y);
    auto& widget = card.Add<UnitWidget>();
    widget.bgImage = card;
    widget.unitIcon = BuildPortrait(card, {4, 14, 4, 8});
    card.Image("Frame", PLAIN_FRAME);
    widget.levelTmt = BuildLevel(card, 26, 19);
    widget.levelPanel = widget.levelTmt->GetObject().Parent();
    widget.costIcon = card.Image("CostIcon").Size(38).Pin(Anchor::TOP_LEFT, {13, -13});
    return {card, widget};
}

void UnitWidget::Setup(const Ref<UnitData>& data) {
    if (!data) return;
    unitData = data;
    SetContent();
    levelPanel->SetActive(false);
}

void UnitWidget::Setup(const Ref<UnitInfo>& info) {
    const auto row = DataMgr::Instance()->GetUnitData(info->UnitId);
    if (!row) return;
    // Comes before the level is shown, because that overload hides the level panel.
    Setup(row);
    levelPanel->SetActive(true);
    levelTmt->SetText(LevelText(*row));
}

void UnitWidget::SetContent() {
    bgImage->color = GradeColor(unitData->Star);
    ShowElementIcon(*costIcon, unitData->ElementalType);
    AsyncLoader::Load(GetObject(), *unitIcon, Global::RES_UNIT_ICON + unitData->Icon);
}

// Needs a unit from Setup. With the player in league 2, a unit of league 3 turns grey unless the
// player has a unit of its group. The flag is written both ways, so a later call can take the grey
// off.
void UnitWidget::SetGrayscale() {
    const auto* session = SessionMgr::Instance();
    const auto& user = session->sessionUserInfo;
    const bool outOfReach = user && !session->GetUnitInfo(unitData->Group) && user->LeagueId < unitData->LeagueId;
    for (Image* image : {bgImage, unitIcon, costIcon}) image->grey = outOfReach;
}

}  // namespace Vorn
