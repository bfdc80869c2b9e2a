#pragma once

#include <optional>
#include <string>

namespace Vorn {

// An absolute address, taken apart.
struct Address {
    std::string scheme;  // In lower case.
    std::string host;    // An IPv6 host keeps its brackets.
    std::string port;    // Empty when the address gives none.
    std::string target;  // The path and the query.

    static std::optional<Address> Parse(const std::string& url);

    bool IsLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }
};

}  // namespace Vorn
