#pragma once

#include "engine/device/services/store.h"
#include "frame/singleton.h"
#include "protocol/records.h"
#include "session/net/request.h"

namespace Vorn {

struct IapResult {
    bool success = false;
    std::optional<Product> product;
    PurchaseFailureReason reason{};
};

// Sells the premium currency through the platform's store. The shop reserves a purchase with the server, has it paid
// with Purchase and hands the product to Report. The store's transaction stays open until the server has granted it, so
// a purchase that is interrupted at any step is reported again when the lobby next opens.
class IapMgr : public Singleton<IapMgr>, private StoreListener {
public:
    using InitializeCallback = Callback<bool>;
    using PurchaseCallback = Callback<const IapResult&>;
    using RefreshCallback = Callback<const std::optional<std::string>&>;
    // The reward is absent when the server has not granted the purchase.
    using ReportCallback = Callback<const Ref<RewardInfo>&>;

    // For each opening of the lobby: starts the store if need be, and reports the purchases that are pending.
    void Initialize();
    bool IsInitialized() const { return initialized; }
    void SetInitializeCallBack(InitializeCallback callback) { initializeCallback = std::move(callback); }
    // Null until the store is initialised, and for a product that it does not list.
    const Product* GetProduct(std::string_view itemId) const;

    // The payload is the decimal text of the reservation's number. What cannot be bought fails at once.
    void Purchase(std::string_view itemId, const std::string& payload, PurchaseCallback callback);
    // Sends the receipt of a paid product to the server, again with a fresh one whenever that is asked for.
    void Report(const Product& purchase, int64_t seq, ReportCallback callback);
    // The App Store's fresh receipt for the product's pending purchase, at once.
    void Refresh(std::string_view itemId, RefreshCallback callback) const;

    InitializeCallback initializeCallback;

private:
    // A receipt on its way to the server.
    struct Reporting {
        Product purchase;
        ReportCallback callback;
        Action fallback;
    };

    void OnInitializeFailed(const std::string& reason) override;
    void ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
    void OnInitialized() override;

    void EndPurchase(const IapResult& result);
    void ReportPending(const Product& purchase);
    void Start(const Reporting& report, int64_t seq);
    void SendCashBuyReq(const Reporting& report, const CashBuyReq& req);
    void SendRefreshed(const Reporting& report, CashBuyReq req);
    void Confirm(const Product& purchase);

    PurchaseCallback purchaseCallBack;
    std::string awaitedPayload;
    std::vector<Product> pendings;  // Paid for and not yet granted.
    bool initialized = false;
};

}  // namespace Vorn
