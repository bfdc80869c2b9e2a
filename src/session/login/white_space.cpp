/*
 * Trims on decoded code points, so that a white space character of several bytes counts as one
 * letter, and encodes what is left as UTF-8 again.
 */
#include "session/login/white_space.h"

#include "engine/text/utf8.h"

namespace Vorn {
namespace {

constexpr std::u32string_view WHITE_SPACE =
    U" \t\n\v\f\r\x85\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a\u2028\u2029\u202f"
    U"\u205f\u3000";

}  // namespace

std::string TrimStart(std::string_view text) {
    std::u32string letters = Utf8::Decode(text);
    return Utf8::Encode(letters.erase(0, letters.find_first_not_of(WHITE_SPACE)));
}

std::string TrimEnd(std::string_view text) {
    std::u32string letters = Utf8::Decode(text);
    // In a text of nothing but white space the search gives npos, and npos + 1 wraps round to 0,
    // so everything is erased.
    return Utf8::Encode(letters.erase(letters.find_last_not_of(WHITE_SPACE) + 1));
}

}  // namespace Vorn
