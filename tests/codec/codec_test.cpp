/*
 * Checks the codec at byte level, with expected encodings written as hex text. The Writer tests
 * pin each value's encoding and where blocks are cut, and some cases read the bytes back through
 * Reader. The Compressor tests compare exact output and also decode it with liblz4, so both the
 * choice of matches and their validity are covered. The Framing tests join the two: Frame packs
 * blocks behind a list of their lengths, and Unframe must restore them or throw DecodeError. A
 * scratch vector is passed in wherever bytes are compressed or unpacked.
 */
#include <random>

#include <gmock/gmock.h>
#include <lz4.h>

#include "codec/crypto.h"
#include "codec/framing.h"
#include "codec/lz4_compressor.h"
#include "codec/reader.h"
#include "codec/writer.h"
#include "tests/codec/hex.h"

namespace Vorn::Codec {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

std::string HexOf(const std::function<void(Writer&)>& write) {
    Writer writer;
    write(writer);
    return Hex(writer.Written());
}

// The lengths of the blocks when `write` follows that many single bytes.
std::vector<size_t> BlocksAfter(size_t bytes, const std::function<void(Writer&)>& write) {
    Writer writer;
    // A nil takes one byte, so this count sets exactly how full the current block is before
    // `write` runs.
    for (size_t index = 0; index < bytes; ++index) writer.WriteNil();
    write(writer);
    std::vector<size_t> lengths;
    for (const auto block : writer.Blocks()) lengths.push_back(block.size());
    return lengths;
}

std::string Compressed(std::string_view text) {
    std::vector<uint8_t> scratch;
    return Hex(CompressBlock(AsBytes(text), scratch));
}

// Blocks of the kinds that the tables make, built so that the compressor takes each of its turns: matches long and
// short that follow one another at once, noise long enough that the search takes longer strides, and in a block too
// long for short table entries, one match at the farthest distance and one just beyond it.
std::vector<std::string> BlocksOfEveryKind() {
    std::mt19937 random(7);
    // Rows and noise draw on one generator, so adding, dropping or moving a call changes all later
    // bytes, and with them the digest that the test of these blocks expects.
    const auto noise = [&](size_t count) {
        std::string bytes(count, 0);
        for (char& byte : bytes) byte = static_cast<char>(random());
        return bytes;
    };
    std::string rows;
    for (int id = 0; rows.size() < 20000; ++id)
        rows += fmt::format(R"({{"Id":{},"Name":"UNIT_{}","Level":{},"Power":{}}})", id, id % 37, id % 10 + 1,
                            random() % 100000);

    constexpr size_t FARTHEST = 65535;
    // The two 16-byte pieces of noise start at 3000 and 3016. Their copies start at 68535 and
    // 68552, which gives distances of 65535 and 65536. The "y" between them makes the difference:
    // without it the second distance would be 65535 too.
    const size_t nearAt = 3000, farAt = nearAt + 16;
    std::string longBlock = rows.substr(0, nearAt) + noise(32);
    longBlock.resize(nearAt + FARTHEST, 'z');
    longBlock += longBlock.substr(nearAt, 16) + "y";
    longBlock += longBlock.substr(farAt, 16) + noise(2000) + rows.substr(nearAt, 3000);
    return {rows, noise(6000) + rows.substr(0, 4000), longBlock};
}

// The distances of a block's matches.
std::vector<size_t> MatchDistances(std::span<const uint8_t> block) {
    // A nibble of 15 goes on in further bytes, up to and including the first below 255: 15, ff, 05
    // makes 15 + 255 + 5 = 275. `at` is moved past the bytes read.
    const auto length = [&](size_t& at, size_t nibble) {
        if (nibble == 15) {
            for (uint8_t more = UINT8_MAX; more == UINT8_MAX; nibble += more) more = block[at++];
        }
        return nibble;
    };
    std::vector<size_t> distances;
    for (size_t at = 0; at < block.size();) {
        const uint8_t token = block[at++];
        // The right side is evaluated first, so `at` has already passed the extra length bytes
        // when the literals are added.
        at += length(at, token >> 4);
        // The last sequence of a block has literals and no match, so there is no distance left to
        // read.
        if (at >= block.size()) break;
        // The distance is stored low byte first: 04 00 is 4.
        distances.push_back(block[at] | block[at + 1] << 8);
        at += 2;
        // Called only to move `at` past the extra bytes of the match length; the length itself is
        // not needed.
        length(at, token & 15);
    }
    return distances;
}

std::string Unframed(const std::string& hex) {
    std::vector<uint8_t> scratch;
    return Hex(Unframe(Unhex(hex), scratch));
}

TEST(Writer, GivesEachIntegerItsShortestForm) {
    // The values sit at the edges of the forms: 127 and -32 are the last that fit in one byte, and
    // the others are the first to need the next longer form.
    const std::pair<int64_t, const char*> CASES[]{{127, "7f"},
                                                  {128, "cc 80"},
                                                  {256, "cd 01 00"},
                                                  {65536, "ce 00 01 00 00"},
                                                  {4294967296, "cf 00 00 00 01 00 00 00 00"},
                                                  {-32, "e0"},
                                                  {-33, "d0 df"},
                                                  {-129, "d1 ff 7f"},
                                                  {-32769, "d2 ff ff 7f ff"},
                                                  {-2147483649, "d3 ff ff ff ff 7f ff ff ff"}};
    for (const auto& [value, hex] : CASES) {
        EXPECT_EQ(HexOf([&](Writer& writer) { writer.WriteInt(value); }), hex);
        EXPECT_EQ(Reader(Unhex(hex)).ReadInt64(), value);
    }
}

TEST(Writer, ChoosesHeadersByByteCountAndNeverShortensFloats) {
    const auto text = [](size_t length) { return HexOf([=](Writer& w) { w.WriteString(std::string(length, 'a')); }); };
    // 31 is the longest string whose length fits in the first byte, a0 + 1f = bf. From 32 on, the
    // length follows in one, two or four bytes.
    EXPECT_THAT(text(31), StartsWith("bf 61"));
    EXPECT_THAT(text(32), StartsWith("d9 20 61"));
    EXPECT_THAT(text(256), StartsWith("da 01 00 61"));
    EXPECT_THAT(text(65536), StartsWith("db 00 01 00 00 61"));
    // The value 1 would fit in a one-byte integer, but a float must stay a float and a double a
    // double.
    EXPECT_EQ(HexOf([](Writer& writer) { writer.WriteFloat(1); }), "ca 3f 80 00 00");
    EXPECT_EQ(HexOf([](Writer& writer) { writer.WriteDouble(1); }), "cb 3f f0 00 00 00 00 00 00");
}

TEST(Writer, ChoosesAmongTheThreeTimestampForms) {
    // Whole seconds below 2^32 take four bytes. The eight-byte form holds nanoseconds above 34
    // bits of seconds, so 100 appears as 100 * 4 = 0x190, and 2^32 seconds sets the lowest bit of
    // the upper half. Negative seconds need the twelve-byte form.
    const std::pair<Timestamp, const char*> CASES[]{{{1, 0}, "d6 ff 00 00 00 01"},
                                                    {{1, 100}, "d7 ff 00 00 01 90 00 00 00 01"},
                                                    {{4294967296, 0}, "d7 ff 00 00 00 01 00 00 00 00"},
                                                    {{-1, 100}, "c7 0c ff 00 00 00 64 ff ff ff ff ff ff ff ff"}};
    for (const auto& [time, hex] : CASES) {
        EXPECT_EQ(HexOf([&](Writer& writer) { writer.WriteTimestamp(time); }), hex);
        const Timestamp read = Reader(Unhex(hex)).ReadTimestamp();
        EXPECT_EQ(std::pair(read.seconds, read.nanoseconds), std::pair(time.seconds, time.nanoseconds));
    }
}

TEST(Writer, CutsABlockWhenAWriteAsksForMoreRoomThanIsLeft) {
    // 256 takes three bytes. After 4093 it just fills the first block; after 4094 only two are
    // left, so the block is cut short there and the integer opens the next.
    const auto integer = [](Writer& writer) { writer.WriteInt(256); };
    EXPECT_THAT(BlocksAfter(4093, integer), ElementsAre(4096));
    EXPECT_THAT(BlocksAfter(4094, integer), ElementsAre(4094, 3));
    EXPECT_THAT(BlocksAfter(4096 + 32768, integer), ElementsAre(4096, 32768, 3));

    // Ten UTF-16 units ask for 38 bytes, whatever they take.
    for (const std::string text : {"abcdefghij", "가나다라마바사아자차", "😀😀😀😀😀"}) {
        // The texts take 10, 30 and 20 bytes plus one for the header. With 38 bytes left each
        // stays in the block, and with 37 each moves on, although all would have fitted.
        const auto write = [&](Writer& writer) { writer.WriteString(text); };
        EXPECT_THAT(BlocksAfter(4096 - 38, write), ElementsAre(4058 + 1 + text.size()));
        EXPECT_THAT(BlocksAfter(4096 - 37, write), ElementsAre(4059, 1 + text.size()));
    }
    // The two header bytes still fit, 4090 + 2 = 4092, but the ten bytes of content do not fit in
    // the four left, so a cut may fall between a header and its content.
    EXPECT_THAT(BlocksAfter(4090, [](Writer& writer) { writer.WriteBinary(std::vector<uint8_t>(10)); }),
                ElementsAre(4092, 10));
}

TEST(Writer, SizesTheBlockOfALargeWriteByItsRequest) {
    // The nils overfill the first block, so its length shows the room it was given. The numbers
    // agree with a request of three bytes a character plus eight: 33008 is raised to 65536 and
    // 120008 to 131072, while 150008 is granted as it is.
    const auto thenNils = [](size_t length) {
        return BlocksAfter(0, [=](Writer& writer) {
            writer.WriteString(std::string(length, 'a'));
            for (int index = 0; index < 140000; ++index) writer.WriteNil();
        });
    };
    EXPECT_EQ(thenNils(11000)[0], 65536);
    EXPECT_EQ(thenNils(40000)[0], 131072);
    EXPECT_EQ(thenNils(50000)[0], 150008);
}

TEST(Compressor, MakesTheProtocolsChoices) {
    // Token 4b means four literals and a match of 11 + 4 = 15 bytes at distance 4; token 50 then
    // brings the last five literals, 4 + 15 + 5 = 24. LZ4 keeps the last five bytes as literals
    // and starts no match in a block of twelve, hence the plain copy in the second case.
    EXPECT_EQ(Compressed("abcdabcdabcdabcdabcdabcd"), "4b 61 62 63 64 04 00 50 64 61 62 63 64");
    EXPECT_EQ(Compressed("aaaaaaaaaaaa"), "c0 61 61 61 61 61 61 61 61 61 61 61 61");
    EXPECT_EQ(Compressed("aaaaaaaaaaaaaa"), "14 61 01 00 50 61 61 61 61 61");
}

TEST(Compressor, KeepsItsBytesOverBlocksOfEveryKind) {
    const std::vector<std::string> blocks = BlocksOfEveryKind();
    std::vector<std::span<const uint8_t>> spans;
    // The spans point into the strings of `blocks`, which must stay alive and unchanged while they
    // are used.
    for (const std::string& block : blocks) spans.push_back(AsBytes(block));
    // The digest fixes which matches are chosen. The decoding below would accept any valid block,
    // so it cannot notice a different choice.
    EXPECT_EQ(Md5Hex(Frame(spans)), "3851C93A798F9182A7C667EFBA0CA7C2");

    std::vector<uint8_t> scratch;
    for (const std::string& block : blocks) {
        const auto compressed = AsText(CompressBlock(AsBytes(block), scratch));
        std::string output(block.size(), 0);
        const int size = static_cast<int>(block.size());
        EXPECT_EQ(LZ4_decompress_safe(compressed.data(), output.data(), static_cast<int>(compressed.size()), size),
                  size);
        // A plain comparison keeps a failure from printing both blocks in full.
        EXPECT_TRUE(output == block);
    }
    // 65535 is the most that the two bytes of a distance can hold, so the compressor must reach
    // that copy and leave the one at 65536 alone.
    EXPECT_THAT(MatchDistances(CompressBlock(spans.back(), scratch)), Contains(65535U));
}

TEST(Compressor, IsReadByLiblz4AtEverySizeAndKindOfInput) {
    std::mt19937 random(1);
    std::vector<uint8_t> scratch;
    // Size 0 counts too: liblz4 refuses an empty source, so even no input must give a block.
    for (const int size : {0, 1, 12, 13, 14, 15, 20, 270, 4096, 65546, 65547, 200000}) {
        for (const unsigned alphabet : {1, 2, 7, 256}) {
            std::string input(size, 0);
            for (char& byte : input) byte = static_cast<char>(random() % alphabet);
            const auto block = AsText(CompressBlock(AsBytes(input), scratch));
            std::string output(size, 0);
            ASSERT_EQ(LZ4_decompress_safe(block.data(), output.data(), static_cast<int>(block.size()), size), size);
            ASSERT_TRUE(output == input) << size << " bytes of " << alphabet << " kinds";
        }
    }
}

TEST(Framing, ListsTheBlockLengthsInFront) {
    // The two lengths, cd 0f fa for 4090 and cd 03 e8 for 1000, make the six bytes of the
    // extension. 93 counts that extension and the two blocks.
    const std::vector<uint8_t> bytes(4090);
    const std::span<const uint8_t> blocks[]{bytes, std::span(bytes).first(1000)};
    EXPECT_THAT(Hex(Frame(blocks)), StartsWith("93 c7 06 62 cd 0f fa cd 03 e8 c6 00 00 00"));
}

TEST(Framing, ReadsBlocksASingleBlockAndPlainBytes) {
    // Token 20 is two literals, 91 01. In the second frame the extension announces one byte
    // although two lengths follow, 01 and cc 01, and it must still unpack. The ff after the first
    // frame must be ignored.
    for (const char* hex : {"92 d4 62 02 c6 00 00 00 03 20 91 01 ff", "93 d4 62 01 cc 01 c4 02 10 91 c4 02 10 01",
                            "d6 63 02 20 91 01", "91 01"}) {
        EXPECT_EQ(Unframed(hex), "91 01") << hex;
    }
}

TEST(Framing, RefusesALengthThatTheBlockDoesNotHave) {
    // The block 20 91 01 unpacks to two bytes, so listed lengths of 1, 3, -1 and 2147483647 must
    // all fail, as must a block with a byte too many or one cut short.
    for (const char* hex : {"92 d4 62 01 c4 03 20 91 01", "92 d4 62 03 c4 03 20 91 01", "92 d4 62 ff c4 03 20 91 01",
                            "92 d4 62 ce 7f ff ff ff c4 03 20 91 01", "92 d4 62 02 c4 04 20 91 01 00",
                            "92 d4 62 02 c4 03 20", "c7 06 63 ce 7f ff ff ff 00", ""}) {
        EXPECT_THROW(Unframed(hex), DecodeError) << hex;
    }
}

// A block of zeros stands for 255 times its size, so the listed lengths are all there is to go by.
TEST(Framing, UnpacksNoMoreThanAMessageMayHoldAndMakesNothingForMore) {
    const std::vector<uint8_t> zeros(MAX_UNFRAMED_BYTES + 1);
    const std::span<const uint8_t> whole = zeros, bound = whole.first(MAX_UNFRAMED_BYTES);
    // The two parts add up to exactly the limit, which must still pass.
    const std::span<const uint8_t> atTheBound[]{bound.first(1000), bound.subspan(1000)};
    std::vector<uint8_t> scratch;
    EXPECT_EQ(Unframe(Frame(atTheBound), scratch).size(), MAX_UNFRAMED_BYTES);

    std::vector<uint8_t> compressing;
    const auto block = CompressBlock(whole, compressing);
    Writer single;
    Writer payload;
    // A single-block extension holds the unpacked length as an integer, then the compressed bytes,
    // all in one body.
    payload.WriteInt(std::ssize(whole));
    std::vector<uint8_t> body(payload.Written().begin(), payload.Written().end());
    body.insert(body.end(), block.begin(), block.end());
    single.WriteExtension(ExtensionType::LZ4_SINGLE_BLOCK, body);
    const std::span<const uint8_t> oneOver[]{whole};
    // Each part is within the limit by itself; only their sum is one byte over, so the lengths
    // must be added up before the check.
    const std::span<const uint8_t> splitOver[]{whole.first(1000), whole.subspan(1000)};
    for (const auto& frame :
         {Frame(oneOver), Frame(splitOver), std::vector(single.Written().begin(), single.Written().end())}) {
        std::vector<uint8_t> untouched;
        EXPECT_THROW(Unframe(frame, untouched), DecodeError) << frame.size();
        // A capacity of 0 shows that the refusal came before any room was made for the output.
        EXPECT_EQ(untouched.capacity(), 0) << frame.size();
    }
}

TEST(Reader, SkipsAnyValueHoweverDeep) {
    // Each 0x91 is an array of one that holds the next, a million deep, which a Skip that called
    // itself for each level could hardly survive on the stack.
    std::vector<uint8_t> bytes(1'000'000, 0x91);
    // Innermost is an array of six: two maps, an extension, a binary, a 64-bit integer and a nil.
    // The 2a after it is the 42 that must come next.
    const auto mixed = Unhex("96 81 a1 6b c3 de 00 01 01 02 c7 01 05 00 c4 01 00 cf ff ff ff ff ff ff ff ff c0 2a");
    bytes.insert(bytes.end(), mixed.begin(), mixed.end());
    Reader reader(bytes);
    reader.Skip();
    EXPECT_EQ(reader.ReadInt32(), 42);
    // The first two claim 4294967295 entries but bring one byte, c1 is no valid type, and the last
    // lacks its second element.
    for (const char* hex : {"df ff ff ff ff 00", "dd ff ff ff ff 00", "c1", "92 01"}) {
        EXPECT_THROW(Reader(Unhex(hex)).Skip(), DecodeError) << hex;
    }
}

TEST(Crypto, AgreesWithThePublishedVectors) {
    EXPECT_EQ(Md5Hex(AsBytes("a")), "0CC175B9C0F1B6A831C399E269772661");
    const auto key = Unhex("2b 7e 15 16 28 ae d2 a6 ab f7 15 88 09 cf 4f 3c");
    const auto iv = Unhex("00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f");
    // The input is one block of 16 bytes; StartsWith compares that block and leaves out the
    // padding after it.
    EXPECT_THAT(Hex(AesEncrypt(Unhex("6b c1 be e2 2e 40 9f 96 e9 3d 7e 11 73 93 17 2a"), key, iv).value()),
                StartsWith("76 49 ab ac 81 19 b2 46 ce e9 8e 9b 12 e9 19 7d"));
    // Lengths of 0 to 3 bytes meet each case of Base64 padding.
    for (const char* text : {"", "4", "16", "abc"})
        EXPECT_EQ(AsText(FromBase64(ToBase64(AsBytes(text))).value()), text);
    EXPECT_FALSE(FromBase64("*"));
}

}  // namespace
}  // namespace Vorn::Codec
