#include "server/secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Vorn::Server {

std::vector<uint8_t> RandomBytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("no source of randomness");
    return bytes;
}

std::string RandomToken() {
    return fmt::format("{:02x}", fmt::join(RandomBytes(16), ""));
}

std::string Fingerprint(std::string_view token) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const uint8_t*>(token.data()), token.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Vorn::Server
