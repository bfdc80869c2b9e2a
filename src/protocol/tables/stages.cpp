/*
 * Turns the text form of a wave into a WaveData by splitting at the colon, then at the commas, and
 * reading each piece as a whole int.
 */
#include "protocol/tables/stages.h"

#include <algorithm>
#include <charconv>

namespace Vorn {
inline namespace Protocols {
namespace {

// The pieces between the separators, trimmed, without the empty ones.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // The last piece has no separator after it, so the extra 1 is capped at what is left.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const size_t first = piece.find_first_not_of(SPACE);
        if (first != piece.npos) pieces.push_back(piece.substr(first, piece.find_last_not_of(SPACE) + 1 - first));
    }
    return pieces;
}

bool ParseInt(std::string_view text, int& value) {
    // from_chars takes a minus but no plus, so one plus is dropped. In "+-5" it stays, and the
    // parse fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::optional<WaveData> WaveData::Parse(std::string_view text) {
    const auto pieces = Pieces(text, ':');
    WaveData wave{.SpawnIds = EMPTY_LIST};
    if (pieces.size() < 2 || !ParseInt(pieces[0], wave.Second)) return std::nullopt;
    for (const std::string_view position : Pieces(pieces[1], ',')) {
        // The new entry is filled in place; on failure the whole wave is dropped with it.
        if (!ParseInt(position, wave.SpawnIds.emplace_back())) return std::nullopt;
    }
    return wave;
}

}  // namespace Protocols
}  // namespace Vorn
