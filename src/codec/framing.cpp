/*
 * Packs MessagePack blocks into one LZ4 frame and unpacks such frames again. The lengths of the
 * unpacked blocks travel ahead of the data, so the reading side can check their total and make
 * room once. Unframe looks at the leading headers to tell the two compressed layouts from plain
 * MessagePack. Its result points into either the input or `scratch`, so it is good only while both
 * are left alone.
 */
#include "codec/framing.h"

#include <lz4.h>

#include "codec/lz4_compressor.h"
#include "codec/reader.h"
#include "codec/writer.h"

namespace Vorn::Codec {
namespace {

// No byte of an LZ4 block stands for more than this many.
constexpr size_t MAX_EXPANSION = 255;

// `length` is the unpacked size that the frame claims, not yet proven.
struct Block {
    int length;
    std::span<const uint8_t> compressed;
};

int ReadLength(Reader& reader) {
    const int length = reader.ReadInt32();
    // Turned into size_t, a negative length would become a huge one.
    if (length < 0) throw DecodeError("A block cannot have its listed length");
    return length;
}

// Room for the total, which is checked before anything is unpacked.
uint8_t* Reserve(size_t total, std::vector<uint8_t>& scratch) {
    if (total > MAX_UNFRAMED_BYTES) throw DecodeError("A frame lists more bytes than any message holds");
    // liblz4 wants somewhere to write even for an empty block.
    if (scratch.size() <= total) scratch.resize(total + 1);
    return scratch.data();
}

// Returns the end of what it wrote.
uint8_t* Decompress(const Block& block, uint8_t* out) {
    const auto [length, compressed] = block;
    // Ten compressed bytes can claim 2550 at most. The first test keeps the size within what the
    // cast to int below can hold.
    if (compressed.size() > LZ4_MAX_INPUT_SIZE || static_cast<size_t>(length) > compressed.size() * MAX_EXPANSION) {
        throw DecodeError("A block cannot have its listed length");
    }
    const char* in = reinterpret_cast<const char*>(compressed.data());
    // Malformed data gives a negative result and a short block a smaller one; both differ from the
    // listed length.
    if (LZ4_decompress_safe(in, reinterpret_cast<char*>(out), static_cast<int>(compressed.size()), length) != length) {
        throw DecodeError("A block does not decompress to its listed length");
    }
    return out + length;
}

std::span<const uint8_t> DecompressSingleBlock(Reader payload, std::vector<uint8_t>& scratch) {
    // Braces evaluate from left to right, so the length is read before the rest is taken.
    const Block block{ReadLength(payload), payload.Take(payload.Left())};
    Decompress(block, Reserve(block.length, scratch));
    return {scratch.data(), static_cast<size_t>(block.length)};
}

// The lengths are read twice, so that nothing is made for them, however many the frame lists.
std::span<const uint8_t> DecompressBlocks(Reader& reader, size_t count, std::vector<uint8_t>& scratch) {
    // The copy stays at the first length while `reader` runs on to the first block. The second
    // loop then moves both in step: lengths of 100 and 50 reserve 150 bytes and unpack at offsets
    // 0 and 100.
    Reader lengths = reader;
    size_t total = 0;
    for (size_t block = 0; block < count; ++block) total += ReadLength(reader);
    uint8_t* out = Reserve(total, scratch);
    for (size_t block = 0; block < count; ++block) out = Decompress({ReadLength(lengths), reader.ReadBinary()}, out);
    return {scratch.data(), total};
}

}  // namespace

std::vector<uint8_t> Frame(std::span<const std::span<const uint8_t>> blocks) {
    thread_local Writer lengths;
    thread_local Writer frame;
    thread_local std::vector<uint8_t> scratch;
    // The buffers outlive the call to save allocations, so each use must clear them, and the
    // result is returned as a copy.
    lengths.Clear();
    for (const auto block : blocks) lengths.WriteInt(std::ssize(block));
    frame.Clear();
    // One more than the blocks, for the lengths: two blocks make an array of three.
    frame.WriteArrayHeader(1 + blocks.size());
    frame.WriteExtension(ExtensionType::LZ4_BLOCK_LENGTHS, lengths.Written());
    for (const auto block : blocks) frame.WriteBinary32(CompressBlock(block, scratch));
    return {frame.Written().begin(), frame.Written().end()};
}

std::span<const uint8_t> Unframe(std::span<const uint8_t> bytes, std::vector<uint8_t>& scratch) {
    Reader reader(bytes);
    if (reader.AtExtension()) {
        const auto [type, size] = reader.ReadExtensionHeader();
        if (type != ExtensionType::LZ4_SINGLE_BLOCK) return bytes;
        return DecompressSingleBlock(Reader(reader.Take(size)), scratch);
    }
    if (!reader.AtArray()) return bytes;
    const size_t count = reader.ReadArrayHeader();
    // An empty array has no first element, so what follows it must not be taken for one.
    if (count == 0 || !reader.AtExtension()) return bytes;
    if (reader.ReadExtensionHeader().type != ExtensionType::LZ4_BLOCK_LENGTHS) return bytes;
    // The count includes the lengths, which are not a block.
    return DecompressBlocks(reader, count - 1, scratch);
}

}  // namespace Vorn::Codec
