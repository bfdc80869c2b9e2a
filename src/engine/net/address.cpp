/*
 * Takes an absolute URL apart with curl's parser and joins path and query into the target a
 * request line needs; text curl cannot parse gives nullopt.
 */
#include "engine/net/address.h"

#include <memory>

#include <curl/curl.h>

namespace Vorn {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return "";
    std::string copy = text;
    curl_free(text);
    return copy;
}

}  // namespace

std::optional<Address> Address::Parse(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // The flag lets through schemes that curl need not support itself, such as the ws and wss of
    // WebSockets.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;

    const auto part = [&](CURLUPart which) { return PartOf(parsed.get(), which); };
    Address address{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT), part(CURLUPART_PATH)};
    if (const std::string query = part(CURLUPART_QUERY); !query.empty()) address.target += "?" + query;
    return address;
}

}  // namespace Vorn
