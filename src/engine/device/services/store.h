#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"

namespace Vorn {

inline constexpr const char* APPLE_APP_STORE = "AppleAppStore";
inline constexpr const char* GOOGLE_PLAY = "GooglePlay";

// A consumable that the game sells.
struct ProductDefinition {
    std::string id;
    std::map<std::string, std::string> storeIds;  // By the store's name.
    int priceTier = 0;  // For the simulated store; a real one has the price in its own catalogue.
};

struct Product {
    std::string id;
    std::string storeSpecificId;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPrice;
    bool availableToPurchase = false;

    // Set on a product that has been bought.
    std::string transactionId;
    std::string payload;
    std::string receipt;  // A JSON object with "Store", "TransactionID" and "Payload".
};

enum class PurchaseFailureReason { Unknown, ProductUnavailable, UserCancelled, PaymentDeclined };

class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitializeFailed(const std::string& reason) = 0;
    // A purchase has been paid for. It is handed over again after every initialisation until it is confirmed.
    virtual void ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized() = 0;
};

// The platform's store. It answers in a later frame.
class Store : public Lifetime {
public:
    static Store& Get();
    virtual ~Store() = default;

    // The listener is called for as long as its owner lives.
    virtual void Initialize(std::vector<ProductDefinition> definitions, StoreListener& listener, Owner owner) = 0;
    virtual const std::vector<Product>& Products() const = 0;
    virtual void Purchase(const Product& product, const std::string& payload) = 0;
    // Finishes the transaction: the goods have been delivered.
    virtual void Confirm(const Product& purchase) = 0;
    // A fresh App Store receipt for the purchase. Other stores have none.
    virtual std::optional<std::string> TransactionReceipt(const Product& purchase) const = 0;
};

}  // namespace Vorn
