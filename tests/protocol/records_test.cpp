#include "protocol/records.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "codec/crypto.h"
#include "codec/framing.h"
#include "protocol/credential.h"
#include "protocol/json.h"
#include "protocol/wire.h"
#include "tests/codec/hex.h"
#include "tests/memory/process_memory.h"
#include "tests/protocol/heard_credentials.h"
#include "tests/protocol/hostile_frames.h"

namespace Vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

std::string Plain(const auto& record) {
    return Hex(EncodePlain(record));
}

template <class T>
Ref<T> From(const std::string& hex) {
    return Decode<T>(Unhex(hex));
}

TEST(Wire, WritesTheAgreedBytes) {
    EXPECT_EQ(Hex(Encode(BaseReq{.Request = AgreeReq{}})), "92 d4 62 09 c6 00 00 00 0a 90 92 c0 92 d2 00 00 00 04 90");
    EXPECT_EQ(Hex(Encode(Ref<GameData>())), "92 d4 62 01 c6 00 00 00 02 10 c0");
    EXPECT_EQ(Plain(BaseReq{.Request = WarmReq{"1.0", StoreType::GooglePlay}}),
              "92 c0 92 d2 00 00 00 01 92 a3 31 2e 30 02");
    EXPECT_EQ(Plain(Common{}), "98 c0 00 00 c0 00 c0 c2 c0");
    EXPECT_EQ(Plain(Result{ResultCode::Success, "", ""}), "93 01 a0 a0");
    EXPECT_EQ(Plain(VornConstants{}), "90");
    EXPECT_EQ(Plain(Update{}), "dc 00 14 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0");
    EXPECT_EQ(Plain(UserStorageInfo{}), "94 90 90 00 90");
    EXPECT_EQ(Plain(TowerAttribInfo{3, 2}), "92 03 02");
    EXPECT_EQ(Plain(PuzzleInfo{}), "95 00 90 c0 c0 90");
    EXPECT_EQ(Plain(PuzzleInfo::SwapRecord{120, 2, 3, 2, 4}), "96 78 02 03 02 04 c2");
    EXPECT_EQ(Plain(BattleResultInfo{BattleResult::Win, 3, 1}), "93 03 03 01");
    EXPECT_EQ(Plain(AccountBindReq{}), "99 c0 c0 c0 c0 c0 c0 c0 a0 a0");
    EXPECT_THAT(Plain(TreasureInfo{}), testing::EndsWith("c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 09 00"));
    EXPECT_THAT(Plain(UserInfo{}), StartsWith("dc 00 52"));
    EXPECT_THAT(Plain(ConstantsData{}), StartsWith("dc 00 6d"));
}

TEST(Wire, ReadsShorterAndLongerRecordsAndAnyFittingNumber) {
    const auto tower = From<TowerInfo>("94 07 01 03 01");
    EXPECT_EQ(tower->TowerId, 3);
    EXPECT_TRUE(tower->Attribs.IsNil());
    EXPECT_TRUE(From<AccountInfo>("91 05")->AppleAuthId.IsNil());
    EXPECT_EQ(From<GoodsInfo>("94 01 95 07 00 05 81 01 02 91 c0 c0 c3 ff")->IsBuyable, true);
    EXPECT_EQ(From<Resource>("91 d3 00 00 00 00 00 00 00 07")->Type, ResourceType{7});
    EXPECT_EQ(From<SessionUpdateReq>("91 fe")->BattleSessionTime, -2);
    EXPECT_EQ(From<SessionUpdateReq>("91 cb 3f f8 00 00 00 00 00 00")->BattleSessionTime, 1.5f);
}

TEST(Wire, RefusesWhatDoesNotFitItsMember) {
    for (const char* hex :
         {"91 ce 80 00 00 00", "91 c0", "91 ca 00 00 00 00", "91 a0", "93 01", "81 01 01", "dd ff ff ff ff"}) {
        EXPECT_THROW(From<Resource>(hex), DecodeError) << hex;
    }
    EXPECT_THROW(From<BattleSearchReq>("91 01"), DecodeError);
    EXPECT_THROW(From<TreasureInfo>("97 00 00 00 00 00 00 c7 0c ff 00 00 00 00 7f ff ff ff ff ff ff ff"), DecodeError);
}

TEST(Wire, ReadsUnionsByTheirKey) {
    const auto request = From<BaseReq>("92 c0 92 01 92 a3 31 2e 30 02")->Request;
    EXPECT_EQ(request.Name(), "WarmReq");
    EXPECT_EQ(request.As<WarmReq>()->Version, "1.0");
    EXPECT_FALSE(request.As<LoginReq>());
    EXPECT_EQ(From<BaseRes>("95 c0 c0 c0 c0 92 66 92 a1 41 a1 42")->Message.As<ChatMsg>()->Chat, "B");
    EXPECT_FALSE(From<BaseRes>("95 c0 c0 c0 c0 92 67 92 a1 41 a1 42")->Message);

    const auto unknown = From<BaseRes>("93 c0 92 39 91 91 01 91 01");
    EXPECT_FALSE(unknown->Response);
    EXPECT_EQ(unknown->Result->ResultCode, ResultCode::Success);
    EXPECT_THROW(From<BaseRes>("92 c0 92 00 90"), DecodeError);
    EXPECT_THAT([] { From<BaseRes>("92 c0 93 01 90 90"); },
                ThrowsMessage<DecodeError>("Invalid Union data was detected. Type:global::Vorn.Protocols.IResponse"));
}

TEST(Values, AnAbsentRecordReadsAsBlankAndStaysAbsent) {
    const UnitData unit;
    unit.UpgradePrice->Amount = 5;
    EXPECT_EQ(unit.UpgradePrice->Amount, 0);
    EXPECT_FALSE(unit.UpgradePrice);
}

TEST(Json, NamesThePlaceOfAFault) {
    const std::pair<const char*, const char*> CASES[]{
        {R"({"UnitData": [{}, {"Hitpoints": 1}]})", "GameData.UnitData[1]: unknown member \"Hitpoints\""},
        {R"({"UnitData": [{"Hp": 1.5}]})", "UnitData[0].Hp"},
        {R"({"UnitData": [{"Hp": 3000000000}]})", "UnitData[0].Hp"},
        {R"({"UnitData": [{"UpgradePrice": {"Type": "Gold"}}]})", "UpgradePrice.Type"},
        {R"({"ChallengeData": [{"EndDt": "soon"}]})", "EndDt"}};
    for (const auto& [text, place] : CASES) {
        EXPECT_THAT([&] { FromJson<GameData>(nlohmann::json::parse(text)); },
                    ThrowsMessage<DecodeError>(HasSubstr(place)));
    }
}

// Tables of that many rows, each an empty array: a record of hundreds of bytes for each byte of the message.
std::vector<uint8_t> BlankRows(uint32_t rows) {
    constexpr uint32_t ABSENT = 70'000;
    const auto plain = EncodePlain(GameData{.UnitData = List<Ref<UnitData>>(std::vector<Ref<UnitData>>(ABSENT))});
    return HostileFrames::WithBlankRows(plain, ABSENT, rows);
}

std::vector<uint8_t> Versions(size_t count, size_t letters) {
    return Encode(BaseReq{.Common = Common{.Version = std::vector<String>(count, String(std::string(letters, 't')))}});
}

// Whether a text of so many letters lives within its String, and so takes nothing from the heap.
bool LivesWithin(size_t letters) {
    const String text(std::string(letters, 't'));
    const auto* place = reinterpret_cast<const char*>(&text);
    return !std::less<const char*>()(text.data(), place) && std::less<const char*>()(text.data(), place + sizeof text);
}

// What each text of a list of so many letters takes from the heap once the list is read, its place in the list with it,
// as the heap counts it.
double HeapTakenByEachText(size_t letters) {
    constexpr size_t COUNT = 10'000;
    const auto bytes = Versions(COUNT, letters);
    // The first reading leaves the room where messages are unpacked, which the second then finds.
    Decode<BaseReq>(bytes);
    const size_t before = ProcessMemory::HeapBytes();
    const auto read = Decode<BaseReq>(bytes);
    return static_cast<double>(ProcessMemory::HeapBytes() - before) / COUNT;
}

TEST(Wire, RefusesAMessageThatWouldMakeMoreThanAnyMessageMakes) {
    // Each item of a list takes room, even when it is absent.
    const auto absentRows = Encode(GameData{.UnitData = List<Ref<UnitData>>(std::vector<Ref<UnitData>>(2'500'000))});
    for (const auto& bytes : {absentRows, BlankRows(70'000)}) {
        EXPECT_LT(bytes.size(), 100'000);
        EXPECT_THAT([&] { Decode<GameData>(bytes); },
                    ThrowsMessage<DecodeError>(HasSubstr("more memory than any message may")));
    }
    EXPECT_EQ(Decode<GameData>(BlankRows(10'000))->UnitData.size(), 10'000);
}

// A text that its String holds within itself costs its place in the list, and one letter more costs the heap besides.
// The texts count so many that, as the heap counts them, the longer ones take a little more than any message may.
TEST(Wire, CountsATextAsWhatItTakesFromTheHeap) {
    size_t held = 0;
    while (LivesWithin(held + 1)) ++held;
    if (!ProcessMemory::MEASURED) {
        // Read all the same, for the sanitiser to watch.
        for (const size_t letters : {held, held + 1}) {
            EXPECT_EQ(Decode<BaseReq>(Versions(10, letters))->Common->Version.size(), 10);
        }
        return;
    }
    const double costOfLonger = HeapTakenByEachText(held + 1);
    EXPECT_EQ(HeapTakenByEachText(held), HeapTakenByEachText(0));
    const auto count = static_cast<size_t>(MAX_MADE_BYTES / costOfLonger * 1.03);
    ASSERT_LT(count * HeapTakenByEachText(held), MAX_MADE_BYTES * 0.9);
    // Each of the longer texts unpacks to its letters and a byte before them.
    ASSERT_LT(count * (held + 2), Codec::MAX_UNFRAMED_BYTES) << "these texts cannot show the bound within a frame";
    EXPECT_EQ(Decode<BaseReq>(Versions(count, held))->Common->Version.size(), count);
    EXPECT_THAT([&] { Decode<BaseReq>(Versions(count, held + 1)); },
                ThrowsMessage<DecodeError>(HasSubstr("more memory than any message may")));
}

TEST(Credential, PadsSplitsAndComesBack) {
    const std::string key = "0123456789abcdef";
    const std::vector<uint8_t> iv(16, 9);
    for (const auto& [length, frontSize] : {std::pair{36, "MTI="}, {32, "MTY="}}) {
        const std::string guid(length, 'g');
        const EncString credential = EncryptCredential(guid, key, iv).value();
        EXPECT_EQ(credential.Front.size(), 40);
        EXPECT_EQ(credential.Back.size(), 40);
        EXPECT_EQ(credential.FrontSize, frontSize);
        EXPECT_EQ(credential.BackSize, "MTY=");
        EXPECT_EQ(DecryptCredential(credential, key, iv).text, guid);
        EXPECT_FALSE(DecryptCredential(credential, key, iv).otherKey);
        EXPECT_TRUE(DecryptCredential(credential, "fedcba9876543210", iv).otherKey);
        EXPECT_FALSE(DecryptCredential(credential, "fedcba9876543210", iv).text);
    }
    // Framed otherwise than it was made, a credential gives nothing: 99 or 20 characters in front, or 32 behind.
    for (const auto& [size, value] :
         {std::pair{&EncString::FrontSize, "OTk="}, {&EncString::FrontSize, "MjA="}, {&EncString::BackSize, "MzI="}}) {
        EncString reframed = EncryptCredential(std::string(36, 'g'), key, iv).value();
        reframed.*size = value;
        const OpenedCredential opened = DecryptCredential(reframed, key, iv);
        EXPECT_FALSE(opened.text) << value;
        EXPECT_FALSE(opened.otherKey) << value;
    }
    EXPECT_FALSE(EncryptCredential("g", key, std::span(iv).first(15)));
}

// Under another key about one in 256 credentials still ends in good padding; its suffix then tells.
TEST(Credential, SealedUnderAnotherKeyIsToldApartWhateverItsPadding) {
    const std::vector<uint8_t> iv(16, 9);
    int told = 0;
    for (int attempt = 0; attempt < 4096; ++attempt) {
        const EncString credential = EncryptCredential("0f8e1c2a-3b4d-4e5f", "0123456789abcdef", iv).value();
        told += DecryptCredential(credential, "fedcba9876543210", iv).otherKey;
    }
    EXPECT_EQ(told, 4096);
}

// Letters, digits and signs in turn, as a guid of another server might hold them.
std::string Printable(size_t length) {
    constexpr int SIGNS = '~' - '!' + 1;
    std::string text;
    for (size_t at = 0; at < length; ++at) text += static_cast<char>('!' + (at * 7 + length) % SIGNS);
    return text;
}

bool OpensToNothing(const OpenedCredential& opened) {
    return !opened.text && !opened.otherKey;
}

// Another IV changes the first block by its difference from the right one, and the prefix begins that block.
std::vector<std::vector<uint8_t>> IvsThatSpoilThePrefix(const EncString& sealed, std::string_view key,
                                                        const std::vector<uint8_t>& iv, size_t prefix) {
    const auto plain = Codec::AesDecrypt(HeardCredentials::Joined(sealed), Codec::AsBytes(key), iv).value();
    // The high bit of every byte, which no letter or digit has; then one character of the prefix turned into a sign.
    std::vector<std::vector<uint8_t>> ivs{iv};
    for (uint8_t& byte : ivs[0]) byte ^= 0x80;
    for (size_t at = 0; at < prefix; ++at) ivs.emplace_back(iv)[at] ^= plain[at] ^ '-';
    return ivs;
}

// Every length of guid that a server takes, and every length modulo the block.
TEST(Credential, OpensUnderTheIvItWasSealedForAndNoOther) {
    const std::string key = "0123456789abcdef";
    for (size_t length = 1; length <= 160; ++length) {
        const std::string text = Printable(length);
        const std::vector<uint8_t> iv = Codec::RandomBytes(Codec::AES_BLOCK_BYTES);
        const EncString sealed = EncryptCredential(text, key, iv).value();
        EXPECT_EQ(DecryptCredential(sealed, key, iv).text, text) << length;
        const size_t prefix = Codec::AES_BLOCK_BYTES - length % Codec::AES_BLOCK_BYTES;
        for (const auto& other : IvsThatSpoilThePrefix(sealed, key, iv, prefix)) {
            EXPECT_PRED1(OpensToNothing, DecryptCredential(sealed, key, other)) << length;
        }
    }
}

// Heard, and sent again under another connection's IV: as it was, behind the heard IV as a block, or without its
// first block. Another IV garbles the first block alone, so it is no other key.
TEST(Credential, HeardAndSentAgainUnderAnotherIvOpensToNothing) {
    const std::string key = "0123456789abcdef";
    for (const std::string& guid :
         {std::string("0f8e1c2a-3b4d-4e5f-8a9b-0c1d2e3f4a5b"), Printable(33), Printable(32)}) {
        const std::vector<uint8_t> heardIv = Codec::RandomBytes(Codec::AES_BLOCK_BYTES);
        const EncString heard = EncryptCredential(guid, key, heardIv).value();
        const size_t prefix = Codec::AES_BLOCK_BYTES - guid.size() % Codec::AES_BLOCK_BYTES;
        const EncString forgeries[] = {
            heard, HeardCredentials::WithBlockInFront(heard, heardIv, Codec::AES_BLOCK_BYTES),
            HeardCredentials::WithBlockInFront(heard, heardIv, Codec::AES_BLOCK_BYTES + prefix),
            HeardCredentials::WithoutBlock(heard, 0)};
        for (const EncString& forged : forgeries) {
            const auto iv = Codec::RandomBytes(Codec::AES_BLOCK_BYTES);
            EXPECT_PRED1(OpensToNothing, DecryptCredential(forged, key, iv)) << guid;
        }
    }
}

// The framing counts the text in UTF-16 units, which here are 9 for 13 bytes of UTF-8.
TEST(Credential, FramesATextByItsLengthInUtf16) {
    const std::string key = "0123456789abcdef";
    const std::vector<uint8_t> iv(16, 9);
    const std::string text = "\u00dcn\u00efcode\U0001F600";
    ASSERT_EQ(text.size(), 13);
    EXPECT_EQ(EncryptCredential(text, key, iv)->FrontSize, "Nw==");
    const auto sealed = [&](size_t prefix) {
        const std::string plain = std::string(prefix, 'p') + text + std::string(16, 's');
        const auto cipher = Codec::AesEncrypt(Codec::AsBytes(plain), Codec::AsBytes(key), iv).value();
        return EncString{.Front = std::vector(cipher.begin(), cipher.begin() + 16),
                         .FrontSize = Codec::ToBase64(Codec::AsBytes(std::to_string(prefix))),
                         .Back = std::vector(cipher.begin() + 16, cipher.end()),
                         .BackSize = "MTY="};
    };
    EXPECT_EQ(DecryptCredential(sealed(7), key, iv).text, text);
    EXPECT_FALSE(DecryptCredential(sealed(3), key, iv).text);
}

TEST(WaveData, ParsesItsTextForm) {
    const WaveData wave = WaveData::Parse(" 12: 3, ,+4:9").value();
    EXPECT_EQ(wave.Second, 12);
    EXPECT_THAT(wave.SpawnIds, ElementsAre(3, 4));
    for (const char* text : {" :5", "5:", "x:1", "1:2x", "1:3000000000"}) EXPECT_FALSE(WaveData::Parse(text)) << text;
}

}  // namespace
}  // namespace Vorn
