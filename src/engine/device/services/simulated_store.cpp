/*
 * Simulates a shop whose purchases stay unconfirmed until the game confirms them. Initialize must
 * come first, as it sets the listener that hears of everything else. A paid purchase gets an id
 * and a receipt, joins the unconfirmed list in the settings and then goes to ProcessPurchase.
 * Confirm takes it off the list; what remains is handed over again at the next successful
 * initialisation, so the listener may see the same transaction more than once.
 */
#include "engine/device/services/simulated_store.h"

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/device/services/simulation.h"
#include "engine/resources/settings.h"
#include "engine/scene/routine.h"
#include "engine/text/localization.h"

namespace Vorn {

// Just these fields are saved with an unconfirmed purchase, so one that is read back has no title,
// description or price. Reading throws if one of them is absent.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Product, id, storeSpecificId, transactionId, payload, receipt)

namespace {

using Json = nlohmann::json;

constexpr const char* UNCONFIRMED_KEY = "Simulated.UnconfirmedPurchases";
constexpr const char* COUNT_KEY = "Simulated.PurchaseCount";
// In the order of the buttons in Purchase.
enum Outcome { PAID, DECLINED, CANCELLED };

std::string StoreName() {
    switch (World::Get<Device>().platform) {
        case Platform::Android: return GOOGLE_PLAY;
        case Platform::Ios: return APPLE_APP_STORE;
        default: return "Simulated";
    }
}

std::string TitleOf(const std::string& id) {
    // Falls back to the bare id when the product has no text of its own.
    const std::string* title = World::Get<Localization>().Find("Simulated/Product/" + id);
    return title ? *title : id;
}

Product ProductOf(const ProductDefinition& definition) {
    const auto own = definition.storeIds.find(StoreName());
    // A definition may name another id for this store; otherwise the common id serves. The price
    // comes from the tier: 3 gives "$2.99", while 0 or less gives no price and makes the product
    // unavailable.
    return {.id = definition.id,
            .storeSpecificId = own == definition.storeIds.end() ? definition.id : own->second,
            .localizedTitle = TitleOf(definition.id),
            .localizedDescription = TitleOf(definition.id),
            .localizedPrice = definition.priceTier > 0 ? fmt::format("${}.99", definition.priceTier - 1) : "",
            .availableToPurchase = definition.priceTier > 0};
}

std::string NewTransactionId(const std::string& payload) {
    auto& settings = World::Get<Settings>();
    const int count = settings.GetInt(COUNT_KEY) + 1;
    // The raised count is kept in the settings, so that two purchases with the same payload still
    // get different ids, even in different runs.
    settings.SetInt(COUNT_KEY, count);
    return fmt::format("simulated.{}.{}.{}", World::Get<Device>().UniqueId(), count, payload);
}

std::string StoreReceipt(const Product& purchase) {
    const Json data{{"orderId", purchase.transactionId},
                    {"productId", purchase.storeSpecificId},
                    {"developerPayload", purchase.payload}};
    if (StoreName() != GOOGLE_PLAY) return data.dump();
    // Google Play's form holds the purchase data as a string beside a signature, so a reader has
    // to parse the JSON inside the JSON.
    return Json{{"json", data.dump()}, {"signature", "signature." + purchase.transactionId}}.dump();
}

}  // namespace

Store& Store::Get() {
    return Simulation::ServiceOr<Store, SimulatedStore>();
}

SimulatedStore::SimulatedStore() {
    // Titles are looked up when the products are built, so they must be looked up again when the
    // localization changes.
    World::Get<Localization>().changed.Add(this, [this] {
        for (Product& product : products) product.localizedTitle = product.localizedDescription = TitleOf(product.id);
    });
    // Text that does not parse, or lacks a field, throws. It is caught here so that damaged
    // settings cost the old purchases but not the start of the store.
    try {
        Json::parse(World::Get<Settings>().GetString(UNCONFIRMED_KEY, "[]")).get_to(unconfirmed);
    } catch (const Json::exception&) {
        Log::Warning("The simulated store's unconfirmed purchases are damaged");
    }
}

void SimulatedStore::Save() const {
    World::Get<Settings>().SetString(UNCONFIRMED_KEY, Json(unconfirmed).dump());
}

void SimulatedStore::Initialize(std::vector<ProductDefinition> definitions, StoreListener& newListener, Owner owner) {
    // Kept by address, so the listener must outlive the calls made to it. The delays and prompts
    // that lead to those calls are tied to listenerOwner.
    listener = &newListener;
    listenerOwner = std::move(owner);
    Delay(listenerOwner, 0, [this, definitions = std::move(definitions)] { FinishInitialization(definitions); });
}

void SimulatedStore::FinishInitialization(const std::vector<ProductDefinition>& definitions) {
    if (!reachable) return listener->OnInitializeFailed("The store cannot be reached");
    // A repeated initialisation replaces the products instead of adding to them.
    products.clear();
    std::ranges::transform(definitions, std::back_inserter(products), ProductOf);
    listener->OnInitialized();
    // Goes through a copy, because ProcessPurchase may call Confirm, which erases from unconfirmed
    // and would upset the loop. It comes after OnInitialized, so the listener knows the products
    // first.
    for (const Product& purchase : std::vector(unconfirmed)) listener->ProcessPurchase(purchase);
}

void SimulatedStore::Purchase(const Product& product, const std::string& payload) {
    // Product and payload are captured by value, since the prompt may be answered long after the
    // caller's own are gone.
    const auto finish = [this, product, payload](int outcome) {
        if (outcome == PAID) return Charge(product, payload);
        listener->OnPurchaseFailed(product, outcome == DECLINED ? PurchaseFailureReason::PaymentDeclined
                                                                : PurchaseFailureReason::UserCancelled);
    };
    const std::string question = fmt::format("{}  {}", product.localizedTitle, product.localizedPrice);
    Simulation::Choose("STORE", question, {"BUY", "FAIL", "CANCEL"}, {listenerOwner, finish});
}

void SimulatedStore::Charge(Product product, const std::string& payload) {
    // The product is this method's own copy. Its id and payload must be set before the receipt is
    // made, because StoreReceipt reads both.
    product.transactionId = NewTransactionId(payload);
    product.payload = payload;
    product.receipt =
        Json{{"Store", StoreName()}, {"TransactionID", product.transactionId}, {"Payload", StoreReceipt(product)}}
            .dump();
    // Recorded and saved before the listener hears of it, so a purchase whose processing is cut
    // short is still there to hand over again.
    unconfirmed.push_back(product);
    Save();
    Delay(listenerOwner, 0, [this, product] { listener->ProcessPurchase(product); });
}

void SimulatedStore::Confirm(const Product& purchase) {
    // The id is copied first, since purchase may refer to an element of unconfirmed itself, which
    // erasing moves or destroys.
    std::erase_if(unconfirmed, [id = purchase.transactionId](const Product& each) { return each.transactionId == id; });
    Save();
}

std::optional<std::string> SimulatedStore::TransactionReceipt(const Product& purchase) const {
    // Only the iOS form has a receipt per transaction here, and a product that was not bought has
    // no transaction id.
    if (StoreName() != APPLE_APP_STORE || purchase.transactionId.empty()) return std::nullopt;
    return StoreReceipt(purchase);
}

}  // namespace Vorn
