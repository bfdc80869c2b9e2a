/*
 * Takes purchases from the store to the server and closes them once the server has accepted them.
 * A paid product enters through ProcessPurchase, is kept in pendings, and goes either to the
 * waiting purchase callback or to ReportPending. Report and ReportPending both lead through Start
 * to SendCashBuyReq, which repeats itself through SendRefreshed while the server asks for a newer
 * receipt. Confirm alone takes a purchase out of pendings, so a report that fails earlier leaves
 * it there for the next Initialize.
 */
#include "services/iap_mgr.h"

#include <charconv>

#include "services/receipt.h"
#include "services/services.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

// Each ItemId stands for both stores' own ids, which is why GetProduct and Refresh can search by
// ItemId on either platform. Null rows are skipped.
std::vector<ProductDefinition> DefineProducts() {
    std::vector<ProductDefinition> definitions;
    for (const Ref<CashData>& row : DataMgr::Instance()->Cashes()) {
        if (row)
            definitions.push_back({row->ItemId, {{APPLE_APP_STORE, row->Ios}, {GOOGLE_PLAY, row->Android}}, row->Tier});
    }
    return definitions;
}

// On a phone the receipt names a pending purchase. Elsewhere none is sent, which leaves only its reservation.
int64_t PendingSeq(const Product& purchase) {
    int64_t seq = 0;
    const std::string& text = purchase.payload;
    // The number stays 0 if the text is empty, does not start with a number or overflows. Parsing
    // stops at the first character that is not a digit: "1042" gives 1042 and "12a" gives 12.
    if (!World::Get<Device>().IsPhone()) std::from_chars(text.data(), text.data() + text.size(), seq);
    return seq;
}

}  // namespace

void IapMgr::Initialize() {
    // The first start reports nothing itself, as purchases come in through ProcessPurchase. Later
    // calls find the store running and only send again what is still pending.
    if (!initialized) return Store::Get().Initialize(DefineProducts(), *this, this);
    for (const Product& purchase : pendings) ReportPending(purchase);
}

void IapMgr::OnInitialized() {
    initialized = true;
    for (const Product& each : Store::Get().Products()) {
        Log::Info("{}, {}, {}, {}, {}", each.id, each.storeSpecificId, each.localizedTitle, each.localizedDescription,
                  each.localizedPrice);
    }
    initializeCallback(true);
}

void IapMgr::OnInitializeFailed(const std::string& reason) {
    Log::Warning("The store did not start: {}", reason);
    std::exchange(initializeCallback, nullptr)(false);
}

const Product* IapMgr::GetProduct(std::string_view itemId) const {
    if (!initialized) return nullptr;
    const auto& products = Store::Get().Products();
    const auto found = std::ranges::find(products, itemId, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

void IapMgr::Purchase(std::string_view itemId, const std::string& payload, PurchaseCallback callback) {
    if (!callback) return;
    const Product* product = GetProduct(itemId);
    if (!product || !product->availableToPurchase) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return callback({.reason = PurchaseFailureReason::ProductUnavailable});
    }
    Log::Info("Purchasing product asychronously: '{}'", product->id);
    purchaseCallBack = std::move(callback);
    awaitedPayload = payload;
    Store::Get().Purchase(*product, payload);
}

void IapMgr::ProcessPurchase(const Product& product) {
    // A transaction that is delivered twice is kept and reported once. The transaction id decides,
    // since two purchases of one product share the product id.
    if (std::ranges::count(pendings, product.transactionId, &Product::transactionId) > 0) return;
    pendings.push_back(product);
    // The payload tells the purchase that the shop is waiting for from an older one that arrives
    // meanwhile. An older one leaves the callback in place for its own purchase.
    if (purchaseCallBack && product.payload == awaitedPayload) return EndPurchase({true, product});

    Log::Info("********** PENDING PURCHASE! ********** / {}", product.id);
    // Outside the lobby the purchase just stays in pendings, and the next Initialize reports it.
    if (LobbyTopics::IsLobbyActive()) ReportPending(product);
}

void IapMgr::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    EndPurchase({false, product, reason});
}

void IapMgr::EndPurchase(const IapResult& result) {
    // The member is emptied before the call, so a callback that starts another Purchase does not
    // have its new callback wiped afterwards.
    std::exchange(purchaseCallBack, nullptr)(result);
}

// A refusal must not log the player out: the next lobby would report the purchase again, and so shut them out for good.
void IapMgr::ReportPending(const Product& purchase) {
    const auto present = [](const Ref<RewardInfo>& reward) {
        if (reward) World::Get<ServiceRewards>().onReceived.Fire(reward);
    };
    const auto keep = [id = purchase.id] { Log::Warning("The purchase of {} stays pending", id); };
    Start({purchase, {this, present}, keep}, PendingSeq(purchase));
}

void IapMgr::Report(const Product& purchase, int64_t seq, ReportCallback callback) {
    Start({purchase, std::move(callback)}, seq);
}

void IapMgr::Start(const Reporting& report, int64_t seq) {
    auto req = ToCashBuyReq(report.purchase.receipt, World::Get<Device>().platform);
    if (!req) {
        Log::Warning("The receipt for {} cannot be read", report.purchase.id);
        return report.callback(nullptr);
    }
    req->Seq = seq;
    SendCashBuyReq(report, *req);
}

void IapMgr::SendCashBuyReq(const Reporting& report, const CashBuyReq& req) {
    // The lambda holds its own copies of the report and the request, because the reply arrives
    // after this call's references may be gone. The copy also outlives the entry that Confirm
    // erases from pendings.
    const auto receive = [this, report, req](const Reply<CashBuyRes>& res) {
        if (res.Failed()) return report.callback(nullptr);
        if (res->Refresh) return SendRefreshed(report, req);
        Confirm(report.purchase);
        report.callback(res->RewardInfo);
    };
    SessionMgr::Instance()->SendReq(this, req, receive, report.fallback);
}

void IapMgr::SendRefreshed(const Reporting& report, CashBuyReq req) {
    const auto receipt = Store::Get().TransactionReceipt(report.purchase);
    // Without a fresh receipt the report ends with no reward and no Confirm, so the purchase
    // remains pending.
    if (!receipt) return report.callback(nullptr);
    req.Receipt = *receipt;
    req.Refresh = true;
    SendCashBuyReq(report, req);
}

void IapMgr::Confirm(const Product& purchase) {
    Store::Get().Confirm(purchase);
    std::erase_if(pendings, [&](const Product& each) { return each.transactionId == purchase.transactionId; });
}

void IapMgr::Refresh(std::string_view itemId, RefreshCallback callback) const {
    // If several purchases of the product are pending, the one that was delivered first is used.
    // With none, the callback gets an empty optional.
    const auto purchase = std::ranges::find(pendings, itemId, &Product::id);
    callback(purchase == pendings.end() ? std::nullopt : Store::Get().TransactionReceipt(*purchase));
}

}  // namespace Vorn
