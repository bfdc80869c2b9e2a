/*
 * Checks the saved session's byte format from three sides: exact runs of bytes for known data,
 * round trips through Write and Read, and files damaged on purpose. The damaged files come from
 * ReadPatched, which edits the written bytes as hex text, or from cutting and overwriting bytes
 * one position at a time.
 */
#include "session/session_file.h"

#include <gmock/gmock.h>

#include "tests/codec/hex.h"

namespace Vorn {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

const UserDeck DECK{{1, 2, 3, 4, 1LL << 40}, {10, 20, 30, 40, 50}, 9};
const SessionData FULL{.guid = std::string(200, 'g'),
                       .notificationAllowed = false,
                       .accountBinded = true,
                       .deck = DECK,
                       .presetIndex = 2,
                       .presets = {DECK, UserDeck{}, DECK},
                       .presetChanged = true};

// Replaces the first match of `from` in the spaced, lower-case hex text, so both strings must
// follow that spacing. If `from` does not occur, `replace` throws rather than letting the test
// read an unpatched file.
std::optional<SessionData> ReadPatched(const SessionData& data, const std::string& from, const std::string& to) {
    std::string hex = Hex(SessionFile::Write(data));
    return SessionFile::Read(Unhex(hex.replace(hex.find(from), from.size(), to)));
}

TEST(SessionFile, NumbersItsObjectsInTheOrderTheyAreMet) {
    const std::string full = Hex(SessionFile::Write(FULL));
    EXPECT_THAT(full, StartsWith("00 01 00 00 00 ff ff ff ff 01 00 00 00 00 00 00 00 0c 02 00 00 00"));
    // The 200 characters of FULL's guid need a length of two bytes: c8 gives its low seven bits,
    // 72, and 01 adds 128.
    EXPECT_THAT(full, HasSubstr("06 03 00 00 00 c8 01 67"));
    EXPECT_THAT(full, HasSubstr("67 00 01 09 04 00 00 00 02 00 00 00 09 05 00 00 00 01 05 04 00 00 00"));
    EXPECT_THAT(full, HasSubstr("09 08 00 00 00 09 09 00 00 00 09 0a 00 00 00 0f 06 00 00 00 05 00 00 00 09"));
    EXPECT_THAT(full, HasSubstr("01 0a 00 00 00 04 00 00 00 09 0f 00 00 00 09 10 00 00 00"));
    EXPECT_THAT(full, EndsWith("32 00 00 00 0b"));

    const std::string bare = Hex(SessionFile::Write({.guid = {}}));
    EXPECT_THAT(bare, HasSubstr("0a 01 00 09 03 00 00 00"));
    EXPECT_THAT(bare, HasSubstr("0d 03 0f 05 00 00 00"));
}

TEST(SessionFile, ReadsBackWhatItWrote) {
    for (const SessionData& data : {FULL, SessionData{}, SessionData{.guid = {}, .presets = {std::nullopt, DECK}}}) {
        const auto read = SessionFile::Read(SessionFile::Write(data));
        EXPECT_EQ(read, data);
        // Compared on its own, so that a nil guid read back as an empty one is noticed whatever
        // equality makes of the two.
        EXPECT_EQ(read->guid.IsNil(), data.guid.IsNil());
    }
}

TEST(SessionFile, KeepsTheAccountWhenTheDecksAreUnusable) {
    EXPECT_EQ(SessionFile::Read(SessionFile::Write({.presetIndex = 3}))->presetIndex, 0);

    const SessionData data{.guid = "kept", .deck = DECK};
    const auto noDeck = ReadPatched(data, "01 00 09 04 00 00 00", "01 00 0a").value();
    // Lowers a length from five to four and drops the first id, 10, which is 0a 00 00 00. The deck
    // is then too short and is given up, while the guid stays.
    const auto shortDeck = ReadPatched(data, "05 00 00 00 08 0a 00 00 00", "04 00 00 00 08").value();
    for (const SessionData& read : {noDeck, shortDeck}) EXPECT_EQ(read, SessionData{.guid = "kept"});

    const std::string element = " 04 08 55 73 65 72 44 65 63 6b 02 00 00 00 0d ";
    const auto twoPresets = ReadPatched(data, "03 00 00 00" + element + "03", "02 00 00 00" + element + "02").value();
    EXPECT_THAT(twoPresets.presets, testing::Each(DECK));
}

TEST(SessionFile, RefusesEveryTruncationAndSurvivesEveryDamagedByte) {
    const auto bytes = SessionFile::Write(FULL);
    for (size_t at = 0; at < bytes.size(); ++at) {
        // `at` starts from 0, so the empty file is among those refused.
        EXPECT_FALSE(SessionFile::Read(std::span(bytes).first(at))) << at;
        for (const uint8_t value : {0x00, 0x0d, 0x7f, 0xff}) {
            auto damaged = bytes;
            damaged[at] = value;
            // Damage may be refused or read as other data. A refusal falls back to FULL, whose
            // index 2 is valid, so the check really tests the files that are accepted.
            EXPECT_TRUE(SessionData::IsPresetIndex(SessionFile::Read(damaged).value_or(FULL).presetIndex));
        }
    }
}

}  // namespace
}  // namespace Vorn
