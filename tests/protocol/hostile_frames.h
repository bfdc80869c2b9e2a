#pragma once

#include <algorithm>
#include <cassert>
#include <span>
#include <vector>

#include "codec/framing.h"
#include "codec/markers.h"
#include "codec/writer.h"

// Frames that a peer could send to make the reader hold far more than they take.
namespace Vorn::HostileFrames {

// A raw LZ4 block that stands for that many zeros, in about 1/255 of their size: one zero, a match that repeats it,
// and the five literals that a block must end with.
inline std::vector<uint8_t> ZeroBlock(size_t zeros) {
    constexpr size_t LITERALS_AT_THE_END = 5;
    constexpr size_t SHORTEST_MATCH = 4;
    constexpr size_t LENGTH_IN_TOKEN = 15;
    assert(zeros > 1 + SHORTEST_MATCH + LENGTH_IN_TOKEN + LITERALS_AT_THE_END);
    std::vector<uint8_t> block{0x1f, 0, 1, 0};
    for (size_t extra = zeros - 1 - LITERALS_AT_THE_END - SHORTEST_MATCH - LENGTH_IN_TOKEN;; extra -= 255) {
        block.push_back(static_cast<uint8_t>(std::min<size_t>(extra, 255)));
        if (extra < 255) break;
    }
    block.push_back(LITERALS_AT_THE_END << 4);
    block.resize(block.size() + LITERALS_AT_THE_END);
    return block;
}

// A frame of one block that lists that many bytes, all zeros.
inline std::vector<uint8_t> Zeros(size_t count) {
    Codec::Writer lengths, frame;
    lengths.WriteInt(static_cast<int64_t>(count));
    frame.WriteArrayHeader(2);
    frame.WriteExtension(Codec::ExtensionType::LZ4_BLOCK_LENGTHS, lengths.Written());
    frame.WriteBinary32(ZeroBlock(count));
    return {frame.Written().begin(), frame.Written().end()};
}

// The plain bytes with the one list of `absent` nils in them made `rows` empty arrays: a whole record for each byte.
// There have to be enough nils for the list to have a header of its own kind.
inline std::vector<uint8_t> WithBlankRows(std::span<const uint8_t> plain, uint32_t absent, uint32_t rows) {
    assert(absent > UINT16_MAX);
    const auto header = [](uint32_t count) {
        return std::vector<uint8_t>{Codec::Marker::ARRAY32, static_cast<uint8_t>(count >> 24),
                                    static_cast<uint8_t>(count >> 16), static_cast<uint8_t>(count >> 8),
                                    static_cast<uint8_t>(count)};
    };
    std::vector<uint8_t> list = header(absent);
    list.resize(list.size() + absent, Codec::Marker::NIL);
    const auto found = std::ranges::search(plain, list);
    assert(!found.empty());
    std::vector<uint8_t> bytes(plain.begin(), found.begin());
    const auto grown = header(rows);
    bytes.insert(bytes.end(), grown.begin(), grown.end());
    bytes.resize(bytes.size() + rows, Codec::Marker::FIX_ARRAY);
    bytes.insert(bytes.end(), found.end(), plain.end());
    return bytes;
}

// The plain bytes in blocks of the size that the encoder cuts.
inline std::vector<uint8_t> Framed(std::span<const uint8_t> plain) {
    constexpr size_t BLOCK = 32 << 10;
    std::vector<std::span<const uint8_t>> blocks;
    for (size_t start = 0; start < plain.size(); start += BLOCK) {
        blocks.push_back(plain.subspan(start, std::min(BLOCK, plain.size() - start)));
    }
    return Codec::Frame(blocks);
}

}  // namespace Vorn::HostileFrames
