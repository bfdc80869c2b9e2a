#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Codec {

inline constexpr size_t AES_BLOCK_BYTES = 16;
inline constexpr std::string_view LETTERS_AND_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// 32 upper-case hexadecimal digits.
std::string Md5Hex(std::span<const uint8_t> bytes);

std::string ToBase64(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);

// AES-128 in CBC mode with PKCS #7 padding. A key or IV that is not 16 bytes, or wrong padding, gives nothing.
std::optional<std::vector<uint8_t>> AesEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                               std::span<const uint8_t> iv);
std::optional<std::vector<uint8_t>> AesDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                               std::span<const uint8_t> iv);

// From the system's secure source.
std::vector<uint8_t> RandomBytes(size_t count);
std::string RandomLettersAndDigits(size_t count);
bool IsLettersAndDigits(std::string_view text);

}  // namespace Vorn::Codec
