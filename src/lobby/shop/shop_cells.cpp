/*
 * Draws the rows of the shop's list. SetContent hands a cell its record and calls Show, which
 * reads it as the kind of content that cell is for and fills the widgets. Cells are reused for
 * other records, so what a Show leaves untouched remains from the record before. The header with a
 * clock also sells an early renewal of the shop.
 */
#include "lobby/shop/shop_cells.h"

#include "frame/helpers.h"
#include "frame/ui/popups.h"
#include "gamedata/record_helpers.h"
#include "lobby/chests/treasure_widget.h"
#include "lobby/hub/lobby.h"
#include "lobby/shop/boosters.h"
#include "session/session_mgr.h"
#include "widgets/reward_widgets.h"
#include "widgets/unit_goods.h"

namespace Vorn {
namespace {

using Helpers::GetStr;

// The widgets beyond the list's end are hidden.
void Deal(const auto& widgets, const auto& items, auto show) {
    for (size_t index = 0; index < widgets.size(); ++index) {
        // A null item hides its widget as well. With three widgets and two items, the third is
        // switched off.
        const bool used = index < items.size() && items[index];
        widgets[index]->GetObject().SetActive(used);
        if (used) show(*widgets[index], items[index]);
    }
}

int RenewalPrice(double secondsLeft) {
    // The time is clamped while it is still a double, since converting one beyond the range of int
    // is undefined. A negative time counts as 0.
    const int each = SessionMgr::ShopTimeToCash(static_cast<int>(std::clamp<double>(secondsLeft, 0, INT32_MAX)));
    // The price for the time applies to each of the shop's goods: 5 gems and 6 goods make 30. The
    // product is taken in 64 bits and capped, so it cannot overflow.
    const int64_t price = int64_t{each} * std::ssize(SessionMgr::Instance()->ShopBuyInfo->GoodsInfo);
    return static_cast<int>(std::min<int64_t>(price, INT32_MAX));
}

}  // namespace

void ShopCellView::SetContent(std::shared_ptr<const ShopContent> row) {
    // The cell shares ownership, so the record lives for as long as it is shown.
    content = std::move(row);
    Show();
}

void ShopHeaderCellView::Show() {
    const auto& header = ContentAs<ShopContentHeader>();
    headerImage->color = header.shopColor;
    shopName->SetText(header.shopName);
    // A recycled cell keeps a description it once showed when a later record has none.
    if (header.shopDesc.empty()) return;
    shopDesc->SetText(header.shopDesc);
    shopDesc->GetObject().SetActive(true);
}

void ShopTimeHeaderCellView::Show() {
    // The base writes the plain description first, and ShowTimeLeft then replaces it with the
    // description and the time.
    ShopHeaderCellView::Show();
    shopRefreshBtn->GetObject().SetActive(ContentAs<ShopContentTimeHeader>().renew);
    ShowTimeLeft();
}

void ShopTimeHeaderCellView::ShowTimeLeft() {
    const auto& header = ContentAs<ShopContentTimeHeader>();
    // A running offer's own time goes before the shop's. With 90 seconds left of the offer and
    // 3600 of the shop the label counts the 90, and turns to the shop's time when they are over.
    const bool offerRuns = header.shopInfo && header.shopInfo->LeftTime > 0;
    const double left = offerRuns ? header.shopInfo->LeftTime : header.shopLeftTime;
    // Once the time is up the label keeps its last text, until a new record comes with the renewal.
    if (left > 0) shopDesc->SetText(header.shopDesc + Helpers::GetTimeString(left));
}

void ShopTimeHeaderCellView::OnRenewClicked() {
    if (!SessionMgr::Instance()->IsLoggedIn()) return;
    const int price = RenewalPrice(ContentAs<ShopContentTimeHeader>().shopLeftTime);
    Popup& popup = *Popup::Open("UI/ResourcePopup", GetStr("LBL_ShopUnitRenew"), GetStr("LBL_ShopUnitRenewDesc"));
    const auto& parts = *popup.GetObject().Get<ResourcePopup>();
    parts.okTxt->SetText(GetStr("LBL_ShopUnitRenewButton"));
    parts.ResourceTmt->SetText(Helpers::SpriteChar(ResourceType::Cash) + std::to_string(price));

    // Should the shop renew itself meanwhile, the server would charge for the new one's whole time.
    const double wasLeft = SessionMgr::Instance()->ShopBuyInfo->LeftTime;
    // Runs later, when the cell may show another record, so it holds copies of the price and time
    // and not the cell itself.
    const auto confirm = [price, wasLeft] {
        const double left = SessionMgr::Instance()->ShopBuyInfo->LeftTime;
        // Opened at 600 seconds, a confirmation at 590 goes through. If the shop has renewed
        // itself and has 80000 left, or its time is at 0, nothing is bought.
        if (left > 0 && left <= wasLeft) Renew(price);
    };
    CloseWith(*parts.okButton, popup, {popup, confirm});
}

void ShopTimeHeaderCellView::Renew(int price) {
    // The price serves only for this check and is not passed on to UpdateShop.
    SessionMgr::Instance()->HasCash(price) ? SessionMgr::Instance()->UpdateShop(true) : Lobby::ShowGemPopup();
}

void ShopContentTreasureCellView::Show() {
    Deal(widgets, ContentAs<ShopContentTreasure>().treasureList,
         [](TreasureWidget& widget, const Ref<TreasureData>& chest) { widget.Setup(chest, true); });
}

void ShopContentBoosterCellView::Show() {
    // The wrapped member function lets Deal call Setup on each widget with its item.
    Deal(widgets, ContentAs<ShopContentBooster>().boosterList, std::mem_fn(&BoosterWidget::Setup));
}

void ShopContentChestCellView::Show() {
    const auto& offer = ContentAs<ShopContentChest>();
    availTmt->SetText(offer.max > 0 ? fmt::format("{}/{}", offer.avails, offer.max) : "");
    // The count's plate is hidden along with it when the offer has no limit.
    availTmt->GetObject().Parent()->SetActive(offer.max > 0);
    // The legendary offer is listed even when its chest is not in the tables; the chest then stays as it was.
    if (!offer.treasureData) return;
    treasureWidget->Setup(offer.treasureData, true);
    amountsTmt->SetText(Helpers::ChestGoldStr(offer.treasureData) + "   " + Helpers::ChestUnitStr(offer.treasureData));
    starsTmt->SetText(ChestStarsText(offer.treasureData));
}

void ShopContentBuyCellView::Show() {
    const auto& row = ContentAs<ShopContentBuy>();
    for (int index = 0; index < WIDGET_PER_CELL; ++index) {
        if (index < std::ssize(row.buyList)) {
            widgets[index]->Initialize(row.buyList[index]);
        } else {
            // A slot without an offer is not hidden but gets its position in the whole list,
            // counted from 1. With three widgets a cell, the last slot of row 1 is 1 * 3 + 2 + 1 =
            // 6.
            widgets[index]->Initialize(row.index * WIDGET_PER_CELL + index + 1);
        }
    }
}

void ShopContentSellCellView::Show() {
    // Unlike the buying cell, this one hides the slots that have nothing to show.
    Deal(widgets, ContentAs<ShopContentSell>().sellList, std::mem_fn(&UnitSellWidget::Initialize));
}

}  // namespace Vorn
