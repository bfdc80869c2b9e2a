/*
 * Puts OpenSSL's digest, Base64, AES and random functions behind spans and strings. Both AES
 * directions run through one helper. Input that cannot be decoded or decrypted comes back as
 * nullopt, for the caller to handle, while a missing digest or random source throws.
 */
#include "codec/crypto.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Vorn::Codec {
namespace {

// The values are those that EVP_CipherInit_ex takes for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::optional<std::vector<uint8_t>> RunAes(Direction direction, std::span<const uint8_t> input,
                                           std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    // OpenSSL gets bare pointers and reads 16 bytes from each, so the sizes have to be checked
    // here.
    if (key.size() != AES_BLOCK_BYTES || iv.size() != AES_BLOCK_BYTES) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free};
    // Padding adds 1 to 16 bytes: 16 bytes of plain text become 32, and 20 become 32 as well.
    std::vector<uint8_t> output(input.size() + AES_BLOCK_BYTES);
    int body = 0;
    int tail = 0;
    // Stops at the first call that fails. For 20 plain bytes the update writes one block of 16 and
    // the final call another behind it. When decrypting, the final call is the one that checks the
    // padding.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), output.data() + body, &tail);
    if (!done) return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Md5Hex(std::span<const uint8_t> bytes) {
    std::array<uint8_t, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    // The format applies to each joined byte, and the leading zero keeps 0x0A at two digits.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string ToBase64(std::span<const uint8_t> bytes) {
    // Four characters for each group of three bytes begun, and one for the NUL that OpenSSL
    // appends. Five bytes need 8 + 1; the call returns 8, and the resize cuts the NUL off.
    std::vector<uint8_t> text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
    std::vector<uint8_t> bytes((text.size() + 3) / 4 * 3);
    if (text.empty()) return bytes;
    const int length = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // OpenSSL counts the padding as bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Also catches the -1 that OpenSSL returns for malformed text. For "QQ==" the length is 3, and
    // taking off 2 leaves the single byte.
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

std::optional<std::vector<uint8_t>> AesEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                               std::span<const uint8_t> iv) {
    return RunAes(Direction::Encrypt, plain, key, iv);
}

std::optional<std::vector<uint8_t>> AesDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                               std::span<const uint8_t> iv) {
    return RunAes(Direction::Decrypt, cipher, key, iv);
}

std::vector<uint8_t> RandomBytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    // Failure can be 0 or -1, so a plain test for non-zero would let -1 pass.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("No secure random source");
    return bytes;
}

std::string RandomLettersAndDigits(size_t count) {
    std::string text;
    while (text.size() < count) {
        // Draws only as many bytes as are still missing. About 2 in 64 are thrown away, so the
        // outer loop may run again.
        for (const uint8_t byte : RandomBytes(count - text.size())) {
            // Drawing again, rather than wrapping round, keeps every character equally likely.
            if (const size_t index = byte % 64; index < LETTERS_AND_DIGITS.size()) text += LETTERS_AND_DIGITS[index];
        }
    }
    return text;
}

// Empty text passes.
bool IsLettersAndDigits(std::string_view text) {
    return text.find_first_not_of(LETTERS_AND_DIGITS) == std::string_view::npos;
}

}  // namespace Vorn::Codec
