#include "codec/lz4_compressor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace Vorn::Codec {
namespace {

static_assert(std::endian::native == std::endian::little);

constexpr size_t MIN_MATCH = 4;
constexpr size_t MAX_DISTANCE = 65535;
constexpr size_t MATCH_START_MARGIN = 12;  // No match starts this close to the end,
constexpr size_t LAST_LITERALS = 5;        // and none covers these last bytes.
constexpr size_t NIBBLE_LIMIT = 15;
constexpr size_t LONGEST_SMALL_INPUT = 65546;
// The search takes longer strides the longer it finds nothing.
constexpr size_t FIRST_TRY = 67;
constexpr size_t TRIES_PER_STRIDE = 64;

template <class Word>
Word Load(const uint8_t* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// A single greedy pass. Slot is the type in which the hash table, 4 KB either way, keeps its positions.
template <class Slot>
class Compressor {
public:
    Compressor(std::span<const uint8_t> input, uint8_t* output) : in(input.data()), end(input.size()), out(output) {}

    // Returns the end of the output.
    uint8_t* Run() {
        while (anchor + MATCH_START_MARGIN < end && Search()) {
            ExtendBackwards();
            do {
                EmitSequence();
            } while (MatchesAtOnce());
        }
        EmitLiterals(end - anchor, 0);
        return out;
    }

private:
    static constexpr size_t SLOTS = 4096 / sizeof(Slot);

    Slot& SlotOf(size_t place) {
        constexpr uint32_t PRIME = 2654435761U;
        return table[Load<uint32_t>(in + place) * PRIME >> (32 - std::countr_zero(SLOTS))];
    }

    // Swaps the position into the table, and tells whether the one that came out starts with the same bytes.
    bool TryCandidate() {
        candidate = std::exchange(SlotOf(position), static_cast<Slot>(position));
        if (sizeof(Slot) > 2 && position - candidate > MAX_DISTANCE) return false;
        return Load<uint32_t>(in + candidate) == Load<uint32_t>(in + position);
    }

    bool Search() {
        position = anchor + 1;
        for (size_t tries = FIRST_TRY;; ++tries) {
            const size_t next = position + tries / TRIES_PER_STRIDE;
            if (next > end - MATCH_START_MARGIN) return false;
            if (TryCandidate()) return true;
            position = next;
        }
    }

    bool MatchesAtOnce() {
        if (position > end - MATCH_START_MARGIN) return false;
        SlotOf(position - 2) = static_cast<Slot>(position - 2);
        return TryCandidate();
    }

    void ExtendBackwards() {
        while (position > anchor && candidate > 0 && in[position - 1] == in[candidate - 1]) {
            --position;
            --candidate;
        }
    }

    size_t MatchEnd(size_t distance) const {
        size_t place = position + MIN_MATCH;
        for (; place < end - MATCH_START_MARGIN; place += sizeof(uint64_t)) {
            const uint64_t difference = Load<uint64_t>(in + place) ^ Load<uint64_t>(in + place - distance);
            if (difference != 0) return place + std::countr_zero(difference) / 8;
        }
        while (place < end - LAST_LITERALS && in[place] == in[place - distance]) ++place;
        return place;
    }

    void EmitSequence() {
        const size_t distance = position - candidate;
        const size_t matchEnd = MatchEnd(distance);
        const size_t matchLength = matchEnd - position - MIN_MATCH;
        EmitLiterals(position - anchor, matchLength);
        *out++ = static_cast<uint8_t>(distance);
        *out++ = static_cast<uint8_t>(distance >> 8);
        EmitOverflow(matchLength);
        anchor = position = matchEnd;
    }

    void EmitLiterals(size_t count, size_t matchLength) {
        *out++ = static_cast<uint8_t>(std::min(count, NIBBLE_LIMIT) << 4 | std::min(matchLength, NIBBLE_LIMIT));
        EmitOverflow(count);
        // Most runs are a few bytes, for which one fixed move beats a call.
        if (count <= sizeof(uint64_t) && anchor + sizeof(uint64_t) <= end) {
            std::memcpy(out, in + anchor, sizeof(uint64_t));
        } else {
            std::copy_n(in + anchor, count, out);
        }
        out += count;
    }

    // The part of a length that its half of the token cannot hold.
    void EmitOverflow(size_t length) {
        if (length < NIBBLE_LIMIT) return;
        for (length -= NIBBLE_LIMIT; length >= UINT8_MAX; length -= UINT8_MAX) *out++ = UINT8_MAX;
        *out++ = static_cast<uint8_t>(length);
    }

    const uint8_t* in;
    size_t end;
    uint8_t* out;
    size_t anchor = 0;  // The first byte not yet written.
    size_t position = 0;
    size_t candidate = 0;
    std::array<Slot, SLOTS> table{};
};

}  // namespace

std::span<const uint8_t> CompressBlock(std::span<const uint8_t> input, std::vector<uint8_t>& scratch) {
    const size_t worstCase = input.size() + input.size() / 255 + 16;
    if (scratch.size() < worstCase) scratch.resize(worstCase);
    uint8_t* const output = scratch.data();
    if (input.size() <= LONGEST_SMALL_INPUT) return {output, Compressor<uint16_t>(input, output).Run()};
    return {output, Compressor<uint32_t>(input, output).Run()};
}

}  // namespace Vorn::Codec
