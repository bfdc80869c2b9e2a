#pragma once

#include <optional>
#include <string>

#include "engine/device/device.h"
#include "protocol/records.h"

namespace Vorn {

// What the purchasing service wraps each store's own receipt in.
struct Receipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
};

// Google Play's payload.
struct AndroidPayload {
    std::string json;
    std::string signature;
};

// The request that reports a receipt as the server expects it of that platform; off a phone that is without any of it.
// Nothing when the receipt cannot be read.
std::optional<CashBuyReq> ToCashBuyReq(const std::string& receiptText, Platform platform);

}  // namespace Vorn
