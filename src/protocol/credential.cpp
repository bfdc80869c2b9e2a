#include "protocol/credential.h"

#include <charconv>
#include <cstdlib>

#include "codec/crypto.h"
#include "codec/writer.h"
#include "protocol/login_key.h"

namespace Vorn {
inline namespace Protocols {
namespace {

constexpr size_t SUFFIX_LENGTH = 16;

// As many characters as bring the text's length up to a multiple of the block.
size_t PrefixLength(std::string_view text) {
    return Codec::AES_BLOCK_BYTES - Codec::Utf16Length(text) % Codec::AES_BLOCK_BYTES;
}

std::string WriteLength(size_t length) {
    return Codec::ToBase64(Codec::AsBytes(std::to_string(length)));
}

std::optional<size_t> ReadLength(std::string_view text) {
    const auto bytes = Codec::FromBase64(text);
    if (!bytes) return std::nullopt;
    const std::string_view digits = Codec::AsText(*bytes);
    uint8_t length = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return length;
}

// The text between its random prefix and suffix, when the credential is framed as it is made.
std::optional<std::string> Unframe(std::string_view plain, const EncString& credential) {
    const auto prefix = ReadLength(credential.FrontSize);
    const auto suffix = ReadLength(credential.BackSize);
    if (!prefix || !suffix || *prefix + *suffix > plain.size()) return std::nullopt;
    std::string text(plain.substr(*prefix, plain.size() - *prefix - *suffix));
    // Any other framing could pass over a block put in front, and so take a credential made for another IV.
    if (*prefix != PrefixLength(text) || *suffix != SUFFIX_LENGTH) return std::nullopt;
    // The prefix begins the first block, which comes out as it was sealed only under the IV it was sealed for: a
    // credential heard on another connection, or one with a block put in front or left out, garbles it.
    if (!Codec::IsLettersAndDigits(plain.substr(0, *prefix))) return std::nullopt;
    return text;
}

}  // namespace

std::string LoginKey() {
    const char* variable = std::getenv("VORN_LOGIN_KEY");
    return variable && *variable ? variable : std::string(DEFAULT_LOGIN_KEY);
}

std::optional<EncString> EncryptCredential(std::string_view text, std::string_view key, std::span<const uint8_t> iv) {
    const size_t prefixLength = PrefixLength(text);
    const std::string plain =
        Codec::RandomLettersAndDigits(prefixLength).append(text) + Codec::RandomLettersAndDigits(SUFFIX_LENGTH);
    const auto cipher = Codec::AesEncrypt(Codec::AsBytes(plain), Codec::AsBytes(key), iv);
    if (!cipher) return std::nullopt;
    const auto middle = cipher->begin() + std::ssize(*cipher) / 2;
    return EncString{.Front = std::vector(cipher->begin(), middle),
                     .FrontSize = WriteLength(prefixLength),
                     .Back = std::vector(middle, cipher->end()),
                     .BackSize = WriteLength(SUFFIX_LENGTH)};
}

OpenedCredential DecryptCredential(const EncString& credential, std::string_view key, std::span<const uint8_t> iv) {
    std::vector<uint8_t> cipher = credential.Front;
    cipher.insert(cipher.end(), credential.Back.begin(), credential.Back.end());
    // Only what some key could have sealed can tell that it was another one.
    constexpr size_t BLOCK = Codec::AES_BLOCK_BYTES;
    if (key.size() != BLOCK || iv.size() != BLOCK || cipher.empty() || cipher.size() % BLOCK != 0) return {};
    const auto plain = Codec::AesDecrypt(cipher, Codec::AsBytes(key), iv);
    if (!plain || plain->size() < SUFFIX_LENGTH ||
        !Codec::IsLettersAndDigits(Codec::AsText(*plain).substr(plain->size() - SUFFIX_LENGTH))) {
        return {.otherKey = true};
    }
    return {.text = Unframe(Codec::AsText(*plain), credential)};
}

}  // namespace Protocols
}  // namespace Vorn
