#include "protocol/records.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "protocol/credential.h"
#include "protocol/json.h"
#include "protocol/wire.h"
#include "tests/codec/hex.h"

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
        EXPECT_EQ(DecryptCredential(credential, key, iv), guid);
        EXPECT_NE(DecryptCredential(credential, "fedcba9876543210", iv), guid);
    }
    // Framed otherwise than it was made, a credential gives nothing: 99 or 20 characters in front, or 32 behind.
    for (const auto& [size, value] :
         {std::pair{&EncString::FrontSize, "OTk="}, {&EncString::FrontSize, "MjA="}, {&EncString::BackSize, "MzI="}}) {
        EncString reframed = EncryptCredential(std::string(36, 'g'), key, iv).value();
        reframed.*size = value;
        EXPECT_FALSE(DecryptCredential(reframed, key, iv)) << value;
    }
    EXPECT_FALSE(EncryptCredential("g", key, std::span(iv).first(15)));
}

TEST(WaveData, ParsesItsTextForm) {
    const WaveData wave = WaveData::Parse(" 12: 3, ,+4:9").value();
    EXPECT_EQ(wave.Second, 12);
    EXPECT_THAT(wave.SpawnIds, ElementsAre(3, 4));
    for (const char* text : {" :5", "5:", "x:1", "1:2x", "1:3000000000"}) EXPECT_FALSE(WaveData::Parse(text)) << text;
}

}  // namespace
}  // namespace Vorn
