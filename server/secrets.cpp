#include "server/secrets.h"

#include <algorithm>
#include <array>

#include <openssl/sha.h>

#include "codec/crypto.h"
#include "server/rules/text.h"

namespace Vorn::Server {
namespace {

// 44 letters and digits hold more than 260 bits, far past guessing.
constexpr size_t TOKEN_LENGTH = 44;
// Guids of other servers: UUIDs are 36 characters, this server's older ones 32.
constexpr size_t MIN_GUID_LENGTH = 8;
constexpr size_t MAX_GUID_LENGTH = 128;

}  // namespace

std::string RandomToken() {
    return Codec::RandomLettersAndDigits(TOKEN_LENGTH);
}

bool IsGuidForm(std::string_view text) {
    return text.size() >= MIN_GUID_LENGTH && text.size() <= MAX_GUID_LENGTH && IsVisibleAscii(text);
}

std::string Fingerprint(std::string_view token) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(Codec::AsBytes(token).data(), token.size(), digest.data());
    return Codec::ToBase64(digest);
}

}  // namespace Vorn::Server
