#include "widgets/reward_widgets.h"

#include "frame/global.h"
#include "frame/helpers.h"
#include "gamedata/record_helpers.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"

namespace Vorn {
namespace {

constexpr const char* DEFAULT_ICON = RewardWidget::GIFT_ICON;

// The shop's card of the unit, shrunk to fill the slot, with the amount over its foot, where the shop has its price; it
// only shows. A template, so that the card is whole before its hooks run, for a slot may be built into a live screen.
const Template UNIT_CARD{"UnitCard", [](Layout root) {
                             constexpr float SCALE = 0.42f;
                             constexpr Vec2 SIZE = UnitBuyWidget::SIZE;
                             root.Size(SIZE.x, SIZE.y).Pin(Anchor::TOP, {0, -SIZE.y * SCALE / 2 - 4});
                             root.GetObject().SetLocalScale(SCALE);
                             UnitBuyWidget::Build(root)->SetAsPicture();
                         }};

}  // namespace

Sprite RewardIcon(const Ref<Resource>& res) {
    if (res->Type == ResourceType::Crown) return LoadSprite("UI/icon/ico_crown");
    if (res->Type == ResourceType::Rainbow) return LoadSprite("UI/icon/ico_rainbow");
    const Sprite icon = Helpers::GetResourceIcon(res);
    return icon ? icon : LoadSprite(DEFAULT_ICON);
}

Piece<RewardWidget> RewardWidget::Build(Layout parent, std::string name, std::string_view defaultIcon) {
    const auto slot = parent.Panel(std::move(name), Surface::Inset).Size(SIZE.x, SIZE.y);
    auto& widget = slot.Add<RewardWidget>();
    constexpr Edges PICTURE{14, 44, 14, 12};
    widget.icon = slot.Image("Icon", defaultIcon).Fill(PICTURE);
    widget.defaultIcon = widget.icon->sprite;
    widget.nameTxt = slot.Text("Name", Theme::Outlined(20)).AlongBottom(34, Edges::All(8)).Hidden();
    widget.nameTmt = slot.Text("Amount", Theme::Outlined(26)).AlongBottom(34, Edges::All(8));
    const auto warning = slot.Badge("Warning");
    warning->SetChar('!');
    widget.warning = warning;
    return {slot, widget};
}

std::string RewardWidget::AmountText(const Ref<Resource>& res) {
    using enum ResourceType;
    switch (res->Type) {
        case Cash:
        case Money:
        case Key: return Helpers::AmountStr(res);
        case Trophy:
        case Exp:
        case Unit: return Helpers::AmountStr(res->Amount, true);
        default: return Extensions::IsEnergyType(res->Type) ? Helpers::AmountStr(res->Amount, true) : "";
    }
}

// A type that the slot has no picture of, a crown or a rainbow among them, shows the slot's own icon and no amount.
void RewardWidget::Setup(const Ref<Resource>& res) {
    if (unitWidget) unitWidget->GetObject().SetActive(false);
    // Only a chest warns that another waits for a slot; a slot used again must not keep that warning.
    warning->SetActive(false);
    if (res->Type == ResourceType::Unit) return ShowUnit(res);
    if (res->Type == ResourceType::Treasure) return ShowTreasure(res);
    const Sprite own = Helpers::GetResourceIcon(res);
    icon->sprite = own ? own : defaultIcon;
    nameTxt->GetObject().SetActive(false);
    ShowOrHide(*nameTmt, AmountText(res));
}

// The card stands in front of the icon, which is left as it was, and so is the name.
void RewardWidget::ShowUnit(const Ref<Resource>& res) {
    const auto unit = DataMgr::Instance()->GetDefaultUnitData(res->Id);
    if (unit && !unitWidget) unitWidget = MakeUnitCard();
    if (unitWidget) {
        unitWidget->GetObject().SetActive(unit != nullptr);
        unitWidget->Setup(unit, res->Amount);
    }
    ShowOrHide(*nameTmt, AmountText(res));
}

// Made the first time that the slot shows a unit, since most slots never do. It stands in front of the icon and behind
// the texts.
UnitBuyWidget* RewardWidget::MakeUnitCard() {
    Object& slot = GetObject();
    Object& card = UNIT_CARD.Instantiate(&slot);
    const auto children = slot.Children();
    card.SetSiblingIndex(std::ranges::find(children, &icon->GetObject()) - children.begin() + 1);
    return card.GetInChildren<UnitBuyWidget>();
}

void RewardWidget::ShowTreasure(const Ref<Resource>& res) {
    const auto chest = DataMgr::Instance()->GetTreasureData(res->Id);
    if (chest) icon->sprite = Helpers::GetResourceIcon(res);
    ShowOrHide(*nameTxt, chest ? Helpers::GetStr(chest->Name, Global::STR_UI) : "");
    nameTmt->GetObject().SetActive(false);
    warning->SetActive(SessionMgr::Instance()->HasPendingTreasure());
}

Piece<RewardButton> RewardButton::Build(Layout parent, std::string name) {
    const auto face = parent.PriceButton(std::move(name), Term{"LBL_Reward"}, Tone::Muted);
    auto& widget = face.Add<RewardButton>();
    widget.button = face;
    widget.rewardTxt = face.GetObject().Find("Caption")->Get<Label>();
    widget.rewardTxt->style = Theme::BODY;
    widget.rewardTmt = face->label;
    widget.rewardTmt->GetObject().SetActive(false);
    return {face, widget};
}

void RewardButton::Show(Tone tone, const char* term) {
    SetTone(*button, tone);
    rewardTxt->SetTerm({term});
}

void RewardButton::SetData(const Ref<Resource>& res) {
    ShowOrHide(*rewardTmt, Helpers::PriceToSell(res, true, false));
    rewardTxt->style = rewardTmt->Text().empty() ? Theme::BODY : Theme::SMALL;
}

Piece<ResourceWidget> ResourceWidget::Build(Layout parent, std::string name, float fontSize) {
    const auto card = parent.Image(std::move(name), "UI/card/back").Tint(GradeColor(3));
    auto& widget = card.Add<ResourceWidget>();
    widget.bgImage = card;
    widget.icon = card.Image("Icon", DEFAULT_ICON).Fill({16, fontSize * 1.5f, 16, 14});
    widget.defaultIcon = widget.icon->sprite;
    card.Image("Frame", "UI/card/frame");
    widget.amountTmt = card.Text("Amount", Theme::Outlined(fontSize)).AlongBottom(fontSize * 1.3f, Edges::All(8));
    return {card, widget};
}

void ResourceWidget::Setup(const Ref<Resource>& res) {
    if (!res) {
        icon->sprite = defaultIcon;
        amountTmt->GetObject().SetActive(false);
        return;
    }
    icon->sprite = Helpers::GetResourceIcon(res);
    Setup(res->Type, res->Amount);
}

void ResourceWidget::Setup(ResourceType, int amount) {
    ShowOrHide(*amountTmt, amount > 0 ? Helpers::AmountStr(amount, true) : "");
}

}  // namespace Vorn
