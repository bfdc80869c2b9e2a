/*
 * Puts a gauge of collected copies, a sold-out veil, a new mark, taps and small animations around
 * a unit card. SetInfo shows a unit that the player owns: it keeps the unit's key, and Refresh
 * reads the record by it from the session, then updates card, gauge and buttons. SetData shows a
 * bare table row instead. The record in unitInfo is what separates the two: without it no level
 * check holds and no tap opens the dialog.
 */
#include "widgets/unit_info_widget.h"

#include "engine/base/random.h"
#include "frame/gui_mgr.h"
#include "session/lobby_topics.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

// Shared by the card and its ghost, so that the ghost starts exactly over the card.
constexpr Edges ABOVE_GAUGE{0, UnitInfoWidget::GAUGE_HEIGHT, 0, 0};

}  // namespace

Piece<UnitInfoWidget> UnitInfoWidget::Build(Layout parent, std::string name) {
    const Layout root = parent.Box(std::move(name)).Size(SIZE.x, SIZE.y);
    auto& widget = root.Add<UnitInfoWidget>();
    const auto card = Vorn::UnitDataWidget::Build(root).Fill(ABOVE_GAUGE);
    card->UiButton().onClick.Add(&widget, &UnitInfoWidget::OnClick);
    widget.unitDataWidget = card;

    const auto gauge = root.Bar("Gauge", Theme::BLUE).AlongBottom(32, {4, 2, 4, 0});
    widget.unitGauge = gauge;
    widget.unitAmount = gauge.Text("Copies", Theme::Outlined(21)).Fill(Edges::Axes(16, 0));
    widget.upgradeMark = gauge.Icon("ico_upgrade", 38).Pin(Anchor::LEFT, {6, 2}).With<Pulse>(1.18f).Hidden();

    const auto soldOut = card.Image("SoldOut", "UI/kit/rounded").Tint(Theme::INK.WithAlpha(0.68f)).Hidden();
    widget.unitSoldout = soldOut;
    widget.unitSoldoutLbl = soldOut.Icon("ico_check", 84).At(Anchor::CENTER);
    // One box holds both forms of the mark, the worded label and the burst, so switching the box
    // hides either, and SetNewEffect picks between them.
    const auto mark = card.Box("New").Size(76, 38).Pin(Anchor::TOP_RIGHT, {-32, -52});
    widget.unitNew = mark.With<Pulse>(1.1f, 0.8f).Hidden();
    const auto label = mark.Image("Label", Theme::SpriteOf(Tone::Danger)).Fill();
    label.Text(Term{"LBL_New"}, Theme::Outlined(19)).Fill({6, 6, 6, 0});
    widget.unitNewLbl = label;
    // Without its word the mark is a burst of its own, so that it still reads as new in any language.
    widget.unitNewBurst = mark.Icon("ico_new", 54).At(Anchor::CENTER, {18, -14}).Named("Burst").Hidden();
    return {root, widget};
}

// The fields are set before Refresh, which reads the key and isInDeck. Outside a deck the old
// deckSlotIdx stays. Clearing isPinned lets the unit be taken in hand again by a long press.
void UnitInfoWidget::SetInfo(int64_t seq, bool inDeck, int deckIdx) {
    unitSeq = seq;
    isInDeck = inDeck;
    if (inDeck) deckSlotIdx = deckIdx;
    isPinned = false;
    ShowDialog = true;
    Refresh();
}

void UnitInfoWidget::SetData(int unitId) {
    GetObject().SetActive(true);
    unitSeq = 0;
    unitInfo = nullptr;
    isInDeck = false;
    ShowDialog = true;
    unitDataWidget->SetUnitID(unitId);
    unitDataWidget->SetNoLevel();
    ShowCopies();
}

void UnitInfoWidget::SetDefault() {
    unitInfo = nullptr;
    unitDataWidget->SetUnitID(0);
    ShowCopies();
}

void UnitInfoWidget::Refresh() {
    unitInfo = SessionMgr::Instance()->GetUnitInfo(unitSeq);
    // Without a record the widget disappears, except in a deck, where the empty place stays
    // visible.
    GetObject().SetActive(unitInfo || isInDeck);
    if (!unitInfo) return SetDefault();
    unitDataWidget->SetUnitID(unitInfo->UnitId);
    ShowCopies();
    ShowButtons();
}

void UnitInfoWidget::ShowCopies() {
    const int held = unitInfo->Amount;
    // At the top level there is nothing left to collect for.
    IsMaxLevel() ? unitGauge->Set(1, 1) : unitGauge->Set(held, unitInfo ? Row()->ReqAmount : 0);
    unitGauge->Snap();
    // With 10 copies required, 7 held give a blue bar and "7/10", while 10 held give a green one
    // with the upgrade mark. At the top level the bar is full and gold, and the text is the bare
    // count.
    unitGauge->fill->Get<Image>()->color = IsMaxLevel() ? Theme::GOLD : IsUpgradable() ? Theme::GREEN : Theme::BLUE;
    upgradeMark->SetActive(IsUpgradable());
    if (!unitInfo) return unitAmount->SetText("");
    unitAmount->SetText(IsMaxLevel() ? std::to_string(held) : fmt::format("{}/{}", held, Row()->ReqAmount));
}

// The buttons are optional and belong to whoever passed them to SetUprade or SetDegrade. Needs a
// record, which Refresh checks first.
void UnitInfoWidget::ShowButtons() {
    if (unitUpgradeButton) {
        unitUpgradeButton->SetInteractable(!IsMaxLevel());
        unitUpgradePrice->GetObject().SetActive(!IsMaxLevel());
        unitUpgradePrice->SetText(Helpers::PriceToBuy(Row()->UpgradePrice, true, false));
    }
    if (unitDegradeButton) {
        unitDegradeButton->SetInteractable(unitInfo->Amount >= 1);
        unitDegradePrice->SetText(Helpers::PriceToSell(GetDegradePrice(), true, false));
    }
}

void UnitInfoWidget::SetNewEffect(bool isNew, bool showLabel) {
    unitNew->SetActive(isNew);
    unitNewLbl->SetActive(showLabel);
    unitNewBurst->SetActive(!showLabel);
}

void UnitInfoWidget::SetSoldoutEffect(bool isSoldout, bool showLabel) {
    unitSoldout->SetActive(isSoldout);
    unitSoldoutLbl->SetActive(showLabel);
}

// The visible mark is the condition, so the session and the lobby hear of it once and not at every
// tap. The session clears the whole group, not this level alone.
void UnitInfoWidget::ClearNew() {
    if (!unitNew->IsActive()) return;
    SessionMgr::Instance()->UserSession().ClearNewUnitGroup(Row()->Group);
    SetNewEffect(false, true);
    if (LobbyTopics::IsLobbyActive()) LobbyTopics::Fire(LobbyTopic::UnitMenu);
}

// A row of level 0 does not count as the top, even with no next row.
bool UnitInfoWidget::IsMaxLevel() const {
    return unitInfo && Row()->Level > 0 && Row()->NextId == 0;
}

// Only the copies count here, not whether the player can pay the price.
bool UnitInfoWidget::IsUpgradable() const {
    return unitInfo && Row()->NextId > 0 && unitInfo->Amount >= Row()->ReqAmount;
}

Ref<Resource> UnitInfoWidget::GetDegradePrice() const {
    if (!Row()) return nullptr;
    // A copy, so that the multiplied amount does not end up in the table's row.
    Resource price = *Row()->DegradePrice;
    // The price covers all the copies held, or one without a record. Multiplied in 64 bits and
    // then capped: 50,000 copies at 50,000 make 2,500,000,000, which becomes 2,147,483,647.
    const int64_t total = int64_t{price.Amount} * (unitInfo ? unitInfo->Amount : 1);
    price.Amount = static_cast<int>(std::min<int64_t>(total, INT32_MAX));
    return price;
}

// Only stores the two; they take their state from the next Refresh or SetInfo.
void UnitInfoWidget::SetUprade(Button& button, Label& priceTmt) {
    unitUpgradeButton = button;
    unitUpgradePrice = priceTmt;
}

void UnitInfoWidget::SetDegrade(Button& button, Label& priceTmt) {
    unitDegradeButton = button;
    unitDegradePrice = priceTmt;
}

void UnitInfoWidget::OnClick() {
    // Fired before the checks, so that a shop card hears the tap even with ShowDialog off or no
    // record.
    OnClickEvent.Fire();
    if (!unitInfo || !ShowDialog) return;
    ClearNew();
    if (auto* detail = GuiMgr::ShowElement<IUnitDialog>(IUnitDialog::SCREEN, true)) detail->Setup(unitInfo);
}

// Works only where an IUnitInfoSlot sits on the same object; elsewhere a long press does nothing.
void UnitInfoWidget::OnLongClick() {
    auto* slot = GetObject().Get<IUnitInfoSlot>();
    if (!slot || isPinned || !ShowDialog || !unitInfo) return;
    ClearNew();
    slot->TakeInHand(unitInfo, GetObject().Position());
    Pin();
}

// Shares `scaling` with PunchEffect, so that each ends the other's tween before it starts its own.
void UnitInfoWidget::ScaleTo(float scale) {
    scaling.Kill();
    scaling = Tweens::Scale(GetObject(), scale, 0.1f);
}

void UnitInfoWidget::PunchEffect() {
    scaling.Kill(true);
    scaling = Tweens::PunchScale(GetObject(), 0.2f, 0.3f, 4, 0.5f);
}

// Rocks the card between -1 and 1 degree until Stable is called. Stable runs first, so that a
// second call does not leave two tweens turning the card. The random delay keeps neighbouring
// cards out of step.
void UnitInfoWidget::Swing() {
    Stable();
    swingSeq = Tweens::Value(this, -1, 1, 0.1f, [this](float degrees) { GetObject().SetLocalAngle(degrees); })
                   .SetDelay(Random::Range(0.0f, 0.1f))
                   .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void UnitInfoWidget::Stable() {
    // Killed before the angle is reset, or the tween's next step would tilt the card again.
    swingSeq.Kill();
    GetObject().SetLocalAngle(0);
}

// A copy of the card rises by 130 while it fades, and is destroyed after a second. The widget must
// be showing a row.
void UnitInfoWidget::GhostEffect() {
    constexpr float SECONDS = 1;
    constexpr float RISE = 130;
    // As a template, so that the card is whole before its hooks run.
    const Template copy{"Ghost", [](Layout root) { Vorn::UnitDataWidget::Build(root.Fill(ABOVE_GAUGE)); }};
    Object& ghost = copy.Instantiate(&GetObject());
    auto* card = ghost.GetInChildren<Vorn::UnitDataWidget>();
    card->SetUnitID(Row()->Id);
    card->SetNoLevel();
    auto& group = ghost.Add<CanvasGroup>();
    // The ghost lies over the card and must not catch the taps meant for it.
    group.blocksRays = false;
    Tweens::MoveLocal(ghost, ghost.LocalPosition() + Vec3{0, RISE, 0}, SECONDS);
    // The easing keeps the ghost clear at first: halfway through, the alpha is still 0.75.
    Tweens::Value(ghost, 1, 0, SECONDS, [&group](float alpha) { group.alpha = alpha; })
        .SetEase(Ease::InQuad)
        .OnComplete(ghost, [&ghost] { ghost.Destroy(); });
}

}  // namespace Vorn
