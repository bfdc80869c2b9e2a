/*
 * Turns the store's receipt text into the request for the server, unwrapping a second layer of
 * JSON on Android.
 */
#include "services/receipt.h"

#include <nlohmann/json.hpp>

namespace Vorn {

// The member names are the JSON keys, so renaming one changes what is read. A missing key leaves
// an empty string.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Receipt, Store, TransactionID, Payload)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AndroidPayload, json, signature)

namespace {

String NilIfEmpty(const std::string& text) {
    return text.empty() ? String{} : String{text};
}

CashBuyReq FromReceipt(const Receipt& receipt, Platform platform) {
    CashBuyReq req{.Receipt = NilIfEmpty(receipt.Payload), .TransactionId = NilIfEmpty(receipt.TransactionID)};
    if (platform == Platform::Android) {
        // The payload is itself JSON text. An empty one makes parse throw, which ToCashBuyReq
        // turns into nullopt.
        const auto payload = nlohmann::json::parse(receipt.Payload).get<AndroidPayload>();
        req.Receipt = NilIfEmpty(payload.json);
        req.Extra = NilIfEmpty(payload.signature);
    }
    return req;
}

}  // namespace

std::optional<CashBuyReq> ToCashBuyReq(const std::string& receiptText, Platform platform) {
    if (platform == Platform::Desktop || receiptText.empty()) return CashBuyReq{};
    try {
        return FromReceipt(nlohmann::json::parse(receiptText).get<Receipt>(), platform);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace Vorn
