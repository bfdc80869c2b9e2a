/*
 * Times the encoding and decoding of the game's tables, and beside each a floor that does only
 * part of the work on the same data. GrownTables loads the tables and pads them to a set size,
 * Sample holds them in the forms that the benchmarks take as input, and TheSample builds it once
 * for them all. Measure runs each piece of work and counts throughput in uncompressed bytes, so
 * that the four figures can be compared.
 */
#include <fstream>

#include <benchmark/benchmark.h>
#include <lz4.h>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "protocol/game_data.h"
#include "protocol/json.h"
#include "protocol/wire.h"

extern "C" {
#include <msgpuck.h>
}

namespace Vorn {
namespace {

constexpr size_t TABLE_BYTES = 500'000;

// Exact copies would compress to nothing, as no real table does.
void Rebalance(nlohmann::json& value, double factor) {
    if (value.is_number_float()) value = value.get<double>() * factor;
    // Integers lose their fraction, so small ones stay as they are: 10 * 1.07 is cut back to 10,
    // while 20 becomes 21.
    if (value.is_number_integer()) value = static_cast<int>(value.get<double>() * factor);
    if (!value.is_structured()) return;
    for (nlohmann::json& child : value) Rebalance(child, factor);
}

// The server's tables, with rebalanced copies of their rows until they are as large as those of a grown game.
GameData GrownTables() {
    // An empty GameData supplies the table names, and each name the file to read. A file that is
    // absent or malformed makes parse throw.
    nlohmann::json starter = ToJson(GameData{});
    for (const auto& [name, rows] : starter.items()) {
        rows = nlohmann::json::parse(std::ifstream(ProgramFolder() / "Tables" / (name + ".json")));
    }
    nlohmann::json grown = starter;
    while (EncodePlain(FromJson<GameData>(grown)).size() < TABLE_BYTES) {
        // The starter rows are scaled again on each pass, so the batches drift apart: a factor of
        // about 1.07, then 1.14.
        Rebalance(starter, 1.07);
        for (const auto& [name, rows] : starter.items()) {
            if (rows.is_array()) grown[name].insert(grown[name].end(), rows.begin(), rows.end());
        }
    }
    return FromJson<GameData>(grown);
}

// The floors work on one liblz4 block of the same MessagePack bytes.
struct Sample {
    // The members are initialised in this order: both encodings need the tables, and the size
    // needs the plain bytes.
    GameData tables = GrownTables();
    std::vector<uint8_t> frame = Encode(tables);
    std::vector<uint8_t> plain = EncodePlain(tables);
    int size = static_cast<int>(plain.size());

    // Returns the bytes used, which a caller needs because the block keeps its worst-case size.
    int Compress(std::vector<char>& block) const {
        block.resize(LZ4_compressBound(size));
        return LZ4_compress_default(reinterpret_cast<const char*>(plain.data()), block.data(), size,
                                    static_cast<int>(block.size()));
    }
};

const Sample& TheSample() {
    static const Sample sample;
    return sample;
}

void Measure(benchmark::State& state, auto work) {
    // Fetched before the loop, so that building the sample is not timed.
    const Sample& sample = TheSample();
    for (auto _ : state) benchmark::DoNotOptimize(work(sample));
    state.SetBytesProcessed(state.iterations() * sample.size);
    state.counters["bytes"] = sample.size;
}

void EncodeTables(benchmark::State& state) {
    Measure(state, [](const Sample& sample) { return Encode(sample.tables); });
}

void EncodeFloor(benchmark::State& state) {
    std::vector<char> block;
    Measure(state, [&](const Sample& sample) { return sample.Compress(block); });
}

void DecodeTables(benchmark::State& state) {
    Measure(state, [](const Sample& sample) { return Decode<GameData>(sample.frame); });
}

void DecodeFloor(benchmark::State& state) {
    std::vector<char> block;
    const int blockSize = TheSample().Compress(block);
    std::vector<char> plain(TheSample().size);
    Measure(state, [&](const Sample& sample) {
        const char* at = plain.data();
        const int size = LZ4_decompress_safe(block.data(), plain.data(), blockSize, sample.size);
        // This only walks the MessagePack to check its form; no GameData is built.
        return mp_check(&at, at + size);
    });
}

BENCHMARK(EncodeTables)->Name("codec/encode")->Unit(benchmark::kMicrosecond);
BENCHMARK(EncodeFloor)->Name("codec/encode_floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeTables)->Name("codec/decode")->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeFloor)->Name("codec/decode_floor")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vorn
