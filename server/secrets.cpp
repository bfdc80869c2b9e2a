#include "server/secrets.h"

#include <algorithm>
#include <array>

#include <openssl/sha.h>

#include "codec/crypto.h"

namespace Vorn::Server {
namespace {

// At a multiple of 16 a credential's first block would be all padding, and it would check under any IV.
constexpr size_t TOKEN_LENGTH = 44;

}  // namespace

std::string RandomToken() {
    return Codec::RandomLettersAndDigits(TOKEN_LENGTH);
}

bool IsToken(std::string_view text) {
    auto letterOrDigit = [](char c) {
        return ('0' <= c && c <= '9') || ('A' <= c && c <= 'Z') || ('a' <= c && c <= 'z');
    };
    return text.size() == TOKEN_LENGTH && std::ranges::all_of(text, letterOrDigit);
}

std::string Fingerprint(std::string_view token) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(Codec::AsBytes(token).data(), token.size(), digest.data());
    return Codec::ToBase64(digest);
}

}  // namespace Vorn::Server
