#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "codec/crypto.h"
#include "protocol/credential.h"

// What someone who heard a login, and the IV of its handshake, could send again on a connection of their own.
namespace Vorn::HeardCredentials {

inline constexpr size_t BLOCK = Codec::AES_BLOCK_BYTES;

inline std::vector<uint8_t> Joined(const EncString& credential) {
    std::vector<uint8_t> cipher = credential.Front;
    cipher.insert(cipher.end(), credential.Back.begin(), credential.Back.end());
    return cipher;
}

inline EncString Split(const std::vector<uint8_t>& cipher, const std::string& frontSize, const std::string& backSize) {
    const auto middle = cipher.begin() + std::ssize(cipher) / 2;
    return {.Front = std::vector(cipher.begin(), middle),
            .FrontSize = frontSize,
            .Back = std::vector(middle, cipher.end()),
            .BackSize = backSize};
}

inline std::string Framed(size_t prefix) {
    return Codec::ToBase64(Codec::AsBytes(std::to_string(prefix)));
}

// Behind the heard IV as a block of its own, the heard first block decrypts as it was sealed.
inline EncString WithBlockInFront(const EncString& heard, const std::vector<uint8_t>& heardIv, size_t prefix) {
    std::vector<uint8_t> cipher = Joined(heard);
    cipher.insert(cipher.begin(), heardIv.begin(), heardIv.end());
    return Split(cipher, Framed(prefix), heard.BackSize);
}

inline EncString WithoutBlock(const EncString& heard, size_t block) {
    std::vector<uint8_t> cipher = Joined(heard);
    cipher.erase(cipher.begin() + block * BLOCK, cipher.begin() + (block + 1) * BLOCK);
    return Split(cipher, heard.FrontSize, heard.BackSize);
}

struct Forgery {
    std::string name;
    EncString credential;
    // Its suffix and padding decrypt as they were sealed, so that it cannot pass for one sealed under another key.
    bool endsAsSealed = true;
};

// As it was heard; behind the heard IV, framed as any prefix up to two blocks; and with each block left out.
inline std::vector<Forgery> Forgeries(const EncString& heard, const std::vector<uint8_t>& heardIv) {
    std::vector<Forgery> forgeries{{"as heard", heard}};
    for (size_t prefix = 0; prefix <= 2 * BLOCK; ++prefix) {
        forgeries.push_back(
            {"behind the heard IV, framed as " + std::to_string(prefix), WithBlockInFront(heard, heardIv, prefix)});
    }
    // Leaving a block out garbles the one after it, and the last two hold the suffix and the padding.
    constexpr size_t SUFFIX_AND_PADDING = 2;
    const size_t blocks = Joined(heard).size() / BLOCK;
    for (size_t block = 0; block < blocks; ++block) {
        forgeries.push_back({"without block " + std::to_string(block), WithoutBlock(heard, block),
                             block + 1 + SUFFIX_AND_PADDING < blocks});
    }
    return forgeries;
}

}  // namespace Vorn::HeardCredentials
