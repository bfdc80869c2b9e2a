/*
 * Sends records through the wire form and the JSON form and checks that both give back what went
 * in. FormsOf builds the forms of one record, ExpectNothingLost compares them crosswise, and a
 * second unpacker built on liblz4 and msgpuck reads the frame without the program's own decoder.
 * The fillers have fixed seeds, so a failure repeats.
 */
#include <thread>

#include <gtest/gtest.h>
#include <lz4.h>
#include <nlohmann/json.hpp>

#include "protocol/json.h"
#include "protocol/wire.h"
#include "tests/protocol/random_record.h"

extern "C" {
#include <msgpuck.h>
}

namespace Vorn {
namespace {

// Unpacks a frame with liblz4 and msgpuck alone. Nothing when they do not accept it.
std::optional<std::vector<uint8_t>> UnpackIndependently(const std::vector<uint8_t>& frame,
                                                        size_t* blockCount = nullptr) {
    const auto isOneValue = [](const std::vector<uint8_t>& bytes) {
        const char* at = reinterpret_cast<const char*>(bytes.data());
        const char* end = at + bytes.size();
        return mp_check(&at, end) == 0 && at == end;
    };
    const char* at = reinterpret_cast<const char*>(frame.data());
    const uint32_t blocks = mp_decode_array(&at) - 1;
    const auto marker = static_cast<uint8_t>(*at);
    // Marker c7 has a length byte before the type, a fixed-size marker such as d4 has none. In 92
    // d4 62 09 two bytes are skipped, at[-1] is hex 62, which is 98, and the block length 09 comes
    // next.
    at += marker == 0xc7 ? 3 : 2;
    if (at[-1] != 98) return std::nullopt;
    std::vector<int> lengths(blocks);
    for (int& length : lengths) length = static_cast<int>(mp_decode_uint(&at));
    std::vector<uint8_t> plain;
    for (const int length : lengths) {
        uint32_t size = 0;
        const char* block = mp_decode_bin(&at, &size);
        // Grown before the pointer is taken, since resizing may move the bytes. Each block lands
        // right behind the one before.
        plain.resize(plain.size() + length);
        char* out = reinterpret_cast<char*>(plain.data() + plain.size() - length);
        if (LZ4_decompress_safe(block, out, static_cast<int>(size), length) != length) return std::nullopt;
    }
    if (blockCount) *blockCount = blocks;
    return isOneValue(plain) ? std::optional(plain) : std::nullopt;
}

struct Forms {
    nlohmann::json json, jsonAfterWire;
    std::vector<uint8_t> frame, plain, plainAfterJson;
};

template <class T>
Forms FormsOf(const T& record) {
    Forms forms{.json = ToJson(record), .frame = Encode(record), .plain = EncodePlain(record)};
    forms.jsonAfterWire = ToJson(*Decode<T>(forms.frame));
    forms.plainAfterJson = EncodePlain(FromJson<T>(forms.json));
    return forms;
}

// The two forms share no code, so each shows what the other loses.
void ExpectNothingLost(std::string_view name, const Forms& forms) {
    EXPECT_TRUE(forms.jsonAfterWire == forms.json)
        << name << ": " << nlohmann::json::diff(forms.json, forms.jsonAfterWire).dump();
    EXPECT_TRUE(forms.plainAfterJson == forms.plain) << name;
    EXPECT_TRUE(UnpackIndependently(forms.frame) == forms.plain) << name;
}

// Row 500 gets 30,000 syllables of three bytes each, so its text alone passes 90,000 bytes or
// reaches them exactly.
GameData LargeTables() {
    RandomFiller filler(7);
    GameData tables;
    for (int row = 0; row < 1000; ++row) tables.UnitData.push_back(filler.Make<UnitData>());
    for (int syllable = 0; syllable < 30000; ++syllable) tables.UnitData[500]->Desc += "용";
    return tables;
}

TEST(RoundTrip, KeepsRandomValuesOfEveryRecord) {
    RandomFiller filler(1);
    int records = 0;
    AllRecords::ForEach([&]<class T>() {
        ++records;
        for (int run = 0; run < 8; ++run) ExpectNothingLost(Description<T>::NAME, FormsOf(filler.Make<T>()));
    });
    // Fails when AllRecords gains or loses a record, until the count is changed on purpose.
    EXPECT_EQ(records, 187);
}

TEST(RoundTrip, KeepsLongTextAcrossManyBlocks) {
    const Forms forms = FormsOf(LargeTables());
    ExpectNothingLost("GameData", forms);
    size_t blocks = 0;
    UnpackIndependently(forms.frame, &blocks);
    EXPECT_GT(blocks, 5);
}

TEST(RoundTrip, GivesTheSameBytesOnManyThreadsAndWithUsedBuffers) {
    const GameData tables = LargeTables();
    const auto expected = Encode(tables);
    // Declared after the expected bytes, so the threads are joined before what they read goes
    // away. Each encodes three times, so its later runs meet whatever the earlier ones left
    // behind.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            for (int run = 0; run < 3; ++run) EXPECT_TRUE(Encode(Decode<GameData>(expected)) == expected);
        });
    }
}

}  // namespace
}  // namespace Vorn
