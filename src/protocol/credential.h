#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "protocol/requests/account.h"

// The account guid as it travels in a login: between random padding, under AES-128 with the key that client and server
// share and the IV of the handshake. Both give nothing unless key and IV are 16 bytes each.
namespace Vorn {
inline namespace Protocols {

// The variable VORN_LOGIN_KEY, or else the build setting of that name.
std::string LoginKey();

// What a credential gives up: its text, or nothing when it was not framed as it is made or not sealed for this IV.
struct OpenedCredential {
    std::optional<std::string> text;
    // Its random suffix, which only the key touches, did not come out as letters and digits: it was sealed under
    // another key, or is no credential at all. Another IV garbles the first block alone.
    bool otherKey = false;
};

std::optional<EncString> EncryptCredential(std::string_view text, std::string_view key, std::span<const uint8_t> iv);
OpenedCredential DecryptCredential(const EncString& credential, std::string_view key, std::span<const uint8_t> iv);

}  // namespace Protocols
}  // namespace Vorn
