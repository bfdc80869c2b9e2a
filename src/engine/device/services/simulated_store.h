#pragma once

#include "engine/device/services/store.h"

namespace Vorn {

// Gives receipts in the form of the device's platform, and keeps unconfirmed purchases with the settings.
class SimulatedStore : public Store {
public:
    SimulatedStore();

    bool reachable = true;  // Otherwise an initialisation fails.

    void Initialize(std::vector<ProductDefinition> definitions, StoreListener& listener, Owner owner) override;
    const std::vector<Product>& Products() const override { return products; }
    void Purchase(const Product& product, const std::string& payload) override;
    void Confirm(const Product& purchase) override;
    std::optional<std::string> TransactionReceipt(const Product& purchase) const override;

    const std::vector<Product>& Unconfirmed() const { return unconfirmed; }

private:
    void FinishInitialization(const std::vector<ProductDefinition>& definitions);
    void Charge(Product product, const std::string& payload);
    void Save() const;

    StoreListener* listener = nullptr;
    Owner listenerOwner;
    std::vector<Product> products;
    std::vector<Product> unconfirmed;
};

}  // namespace Vorn
