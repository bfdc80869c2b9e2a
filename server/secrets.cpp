#include "server/secrets.h"

#include <array>

#include <openssl/sha.h>

#include "codec/crypto.h"

namespace Vorn::Server {

std::string RandomToken() {
    // At a multiple of 16 a credential's first block would be all padding, and it would check under any IV.
    constexpr size_t LENGTH = 44;
    return Codec::RandomLettersAndDigits(LENGTH);
}

std::string Fingerprint(std::string_view token) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(Codec::AsBytes(token).data(), token.size(), digest.data());
    return Codec::ToBase64(digest);
}

}  // namespace Vorn::Server
