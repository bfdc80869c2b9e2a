#include "server/rules/text.h"

#include <utf8proc.h>

#include "codec/crypto.h"

namespace Vorn::Server {

bool HasLength(std::string_view text, int longest) {
    constexpr int32_t LAST_SINGLE_UNIT = 0xFFFF;
    int units = 0;
    for (auto bytes = Codec::AsBytes(text); !bytes.empty();) {
        int32_t character = 0;
        auto size = utf8proc_iterate(bytes.data(), std::ssize(bytes), &character);
        if (size <= 0) return false;
        units += character > LAST_SINGLE_UNIT ? 2 : 1;
        bytes = bytes.subspan(size);
    }
    return units >= 1 && units <= longest;
}

}  // namespace Vorn::Server
