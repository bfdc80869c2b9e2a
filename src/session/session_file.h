#pragma once

#include <optional>
#include <span>

#include "session/deck/user_session.h"

namespace Vorn {

// What the device remembers from run to run.
struct SessionData {
    String guid = "";
    bool notificationAllowed = true;
    bool accountBinded = false;
    UserDeck deck;
    int presetIndex = 0;
    std::array<std::optional<UserDeck>, UserSession::DECK_PRESET_COUNT> presets;
    bool presetChanged = false;  // The deck or the presets were edited, and the server does not know yet.

    static bool IsPresetIndex(int index) { return index >= 0 && index < UserSession::DECK_PRESET_COUNT; }

    bool operator==(const SessionData&) const = default;
};

// "sd.dat" in the data folder, in the MS-NRBF layout.
namespace SessionFile {

inline constexpr const char* SDATA_FILENAME = "sd.dat";

std::vector<uint8_t> Write(const SessionData& data);
// Nothing for bytes in any other layout.
std::optional<SessionData> Read(std::span<const uint8_t> bytes);

// A fresh record when the file is missing or damaged.
SessionData Load();
void Save(const SessionData& data);
void Delete();

}  // namespace SessionFile
}  // namespace Vorn
