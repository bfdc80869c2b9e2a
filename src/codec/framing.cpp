#include "codec/framing.h"

#include <lz4.h>

#include "codec/lz4_compressor.h"
#include "codec/reader.h"
#include "codec/writer.h"

namespace Vorn::Codec {
namespace {

// No byte of an LZ4 block stands for more than this many.
constexpr size_t MAX_EXPANSION = 255;

struct Block {
    int length;
    std::span<const uint8_t> compressed;
};

std::span<const uint8_t> Decompress(std::span<const Block> blocks, std::vector<uint8_t>& scratch) {
    size_t total = 0;
    for (const Block& block : blocks) {
        if (block.length < 0 || block.compressed.size() > LZ4_MAX_INPUT_SIZE ||
            static_cast<size_t>(block.length) > block.compressed.size() * MAX_EXPANSION) {
            throw DecodeError("A block cannot have its listed length");
        }
        total += block.length;
    }
    // liblz4 wants somewhere to write even for an empty block.
    if (scratch.size() <= total) scratch.resize(total + 1);
    char* out = reinterpret_cast<char*>(scratch.data());
    for (const auto& [length, compressed] : blocks) {
        const char* in = reinterpret_cast<const char*>(compressed.data());
        if (LZ4_decompress_safe(in, out, static_cast<int>(compressed.size()), length) != length) {
            throw DecodeError("A block does not decompress to its listed length");
        }
        out += length;
    }
    return {scratch.data(), total};
}

Block ReadSingleBlock(Reader payload) {
    const int length = payload.ReadInt32();
    return {length, payload.Take(payload.Left())};
}

std::vector<Block> ReadBlocks(Reader& reader, size_t count) {
    std::vector<Block> blocks(count);
    for (Block& block : blocks) block.length = reader.ReadInt32();
    for (Block& block : blocks) block.compressed = reader.ReadBinary();
    return blocks;
}

}  // namespace

std::vector<uint8_t> Frame(std::span<const std::span<const uint8_t>> blocks) {
    thread_local Writer lengths;
    thread_local Writer frame;
    thread_local std::vector<uint8_t> scratch;
    lengths.Clear();
    for (const auto block : blocks) lengths.WriteInt(std::ssize(block));
    frame.Clear();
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
        const Block block = ReadSingleBlock(Reader(reader.Take(size)));
        return Decompress({&block, 1}, scratch);
    }
    if (!reader.AtArray()) return bytes;
    const size_t count = reader.ReadArrayHeader();
    if (count == 0 || !reader.AtExtension()) return bytes;
    if (reader.ReadExtensionHeader().type != ExtensionType::LZ4_BLOCK_LENGTHS) return bytes;
    return Decompress(ReadBlocks(reader, count - 1), scratch);
}

}  // namespace Vorn::Codec
