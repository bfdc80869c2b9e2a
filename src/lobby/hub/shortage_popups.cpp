/*
 * Holds the popups for a price that the player cannot pay, both their layouts and the Lobby
 * methods that open them. Gold and keys share one path, which converts the shortfall to gems and
 * offers to pay it at once. If the gems run short too, that path ends in the gem popup, which
 * leads to the shop.
 */
#include "lobby/hub/shortage_popups.h"

#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "frame/ui/popups.h"
#include "lobby/hub/lobby.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

using Helpers::GetStr;

WindowPiece BuildShortagePopup(Layout ui) {
    auto window = ui.AsPopup(true);
    const Layout picture = window.Box("Picture").Size(150);
    picture.Rays(260, Theme::BLUE);
    picture.Image("Icon", "UI/icon/ico_gem2");
    // Moves the picture ahead of everything else in the window, including what AsPopup has already
    // put there.
    picture.GetObject().SetSiblingIndex(0);
    return window;
}

void OfferForCash(const char* title, const char* message, const Ref<Resource>& res, Callback<> callback) {
    // Worked out once, so the price on the button is the same one that the click tests.
    const int price = SessionMgr::Instance()->ShortageToCash(res);
    Popup& popup = *Popup::Open("UI/GoldPopup", GetStr(title), GetStr(message));
    // Relies on the name "Icon" from BuildShortagePopup, and replaces the gem there with the
    // missing resource.
    popup.GetObject().Find("Icon")->Get<Image>()->sprite = Helpers::GetResourceIcon(res);

    const auto& parts = *popup.GetObject().Get<OkTmtPopup>();
    parts.okButtonTmt->SetText(Helpers::PriceToBuy(ResourceType::Cash, price));
    // The gems are counted at the click, not at opening. For a price of 30, a player holding 30 or
    // more runs the callback, and one holding fewer is sent to the gem popup.
    CloseWith(*parts.okButton, popup,
              {popup, [=] { SessionMgr::Instance()->HasCash(price) ? callback() : Lobby::ShowGemPopup(); }});
}

}  // namespace

void BuildGemPopup(Layout ui) {
    const auto window = BuildShortagePopup(ui);
    auto& popup = window.Add<OkTxtPopup>();
    popup.okButton = window.Button("okButton", Term{"LBL_GemGoToShop"}).Width(360);
    popup.okButtonTxt = popup.okButton->label;
}

// This layout serves keys as well as gold, because OfferForCash sets the icon and texts on each
// opening.
void BuildGoldPopup(Layout ui) {
    const auto window = BuildShortagePopup(ui);
    auto& popup = window.Add<OkTmtPopup>();
    popup.okButton = window.PriceButton("okButton").Width(320);
    popup.okButtonTmt = popup.okButton->label;
}

void Lobby::ShowGemPopup() {
    // The popup sells nothing itself; its button only opens the exchange window.
    const Callback<> goToShop{Instance(), [] { GuiMgr::ShowElement("ExchangeWindow", true); }};
    OkTxtPopup::Open(GetStr("LBL_GemShortage"), GetStr("LBL_GemWantToBuy"), GetStr("LBL_GemGoToShop"), goToShop,
                     "UI/GemPopup");
}

void Lobby::ShowGoldPopup(const Ref<Resource>& res, Callback<> callback) {
    OfferForCash("LBL_GoldShortage", "LBL_GoldWantToBuy", res, std::move(callback));
}

void Lobby::ShowKeyPopup(const Ref<Resource>& res, Callback<> callback) {
    OfferForCash("LBL_KeyShortage", "LBL_KeyWantToBuy", res, std::move(callback));
}

void Lobby::ShowSlotPopup() {
    const Callback<> buySlot{Instance(), [] { GuiMgr::ShowElement("SlotDialog", true); }};
    OkCancelPopup::Open(GetStr("LBL_SlotShortage"), GetStr("LBL_SlotWantToBuy"), GetStr("LBL_SlotBuy"),
                        GetStr("LBL_SlotCancel"), buySlot);
}

// The callback is used for gold and keys alone. A shortage of gems cannot be covered with gems, so
// that case drops it and points to the shop.
void Lobby::ShowShortagePopup(const Ref<Resource>& price, Callback<> payWithCash) {
    switch (price->Type) {
        case ResourceType::Money: return ShowGoldPopup(price, std::move(payWithCash));
        case ResourceType::Key: return ShowKeyPopup(price, std::move(payWithCash));
        case ResourceType::Cash: return ShowGemPopup();
        default:
            return GuiMgr::Instance()->NotifyText(GetStr("LBL_NotEnough") + " " + Helpers::SpriteChar(price->Type));
    }
}

}  // namespace Vorn
