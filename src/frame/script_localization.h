/*
 * Gives each system text a constant that holds only its term. The text is looked up anew at each
 * call, so a constant stays valid when the language changes, while a string taken from it earlier
 * keeps the old text.
 */
#pragma once

#include "engine/text/localization.h"

// The "System/" terms. Each is called for its text in the current language: ScriptLocalization::System::CLIENT_OK().
namespace Vorn::ScriptLocalization::System {

// Holds a pointer that it does not own, so the term must outlive the entry, as the string literals
// below do. The constants are ready at compile time, but a call needs the world and its
// Localization. Each call returns a string of its own: keep that string, not a pointer into a
// temporary one.
struct Entry {
    // Both the key of the lookup and the name reported when nothing is found.
    const char* term;

    // Empty when the current language has no text for the term.
    std::string operator()() const;
};

// The string decides which text is found, not the constant's name, so a new entry needs the full
// term with its "System/" prefix.
inline constexpr Entry APP_END{"System/APP_END"};
inline constexpr Entry APP_OK{"System/APP_OK"};
inline constexpr Entry APP_STATUS{"System/APP_STATUS"};
inline constexpr Entry APP_TITLE{"System/APP_TITLE"};
inline constexpr Entry CLIENT_FAILED_REQ{"System/CLIENT_FAILED_REQ"};
// A term with _MSG is a lookup of its own: either of the pair can be missing while the other is
// found.
inline constexpr Entry CLIENT_FAILED_REQ_MSG{"System/CLIENT_FAILED_REQ_MSG"};
inline constexpr Entry CLIENT_INVALID_VER{"System/CLIENT_INVALID_VER"};
inline constexpr Entry CLIENT_INVALID_VER_MSG{"System/CLIENT_INVALID_VER_MSG"};
inline constexpr Entry CLIENT_MSG{"System/CLIENT_MSG"};
inline constexpr Entry CLIENT_OK{"System/CLIENT_OK"};
inline constexpr Entry CLIENT_UPDATE{"System/CLIENT_UPDATE"};
inline constexpr Entry CONNECTION_ERROR{"System/CONNECTION_ERROR"};
inline constexpr Entry CONNECTION_ERROR_MSG{"System/CONNECTION_ERROR_MSG"};
inline constexpr Entry CONNECTION_FAILED{"System/CONNECTION_FAILED"};
inline constexpr Entry CONNECTION_FAILED_MSG{"System/CONNECTION_FAILED_MSG"};
inline constexpr Entry CONNECTION_RECONNECT{"System/CONNECTION_RECONNECT"};
inline constexpr Entry CONNECTION_RETRY{"System/CONNECTION_RETRY"};
inline constexpr Entry CONNECTION_TIMEOUT{"System/CONNECTION_TIMEOUT"};
inline constexpr Entry CONNECTION_TIMEOUT_MSG{"System/CONNECTION_TIMEOUT_MSG"};
inline constexpr Entry CONNECTION_UNSTABLE{"System/CONNECTION_UNSTABLE"};
inline constexpr Entry NAME_MSG{"System/NAME_MSG"};
inline constexpr Entry NAME_TITLE{"System/NAME_TITLE"};
inline constexpr Entry SERVER_FAULT{"System/SERVER_FAULT"};
inline constexpr Entry SERVER_FAULT_MSG{"System/SERVER_FAULT_MSG"};
inline constexpr Entry SERVER_INVALID_DATA{"System/SERVER_INVALID_DATA"};
inline constexpr Entry SERVER_INVALID_DATA_MSG{"System/SERVER_INVALID_DATA_MSG"};
inline constexpr Entry SERVER_INVALID_REQ{"System/SERVER_INVALID_REQ"};
inline constexpr Entry SERVER_INVALID_REQ_MSG{"System/SERVER_INVALID_REQ_MSG"};
// Not every term has a _MSG partner; this one has none.
inline constexpr Entry SERVER_INVALID_RES{"System/SERVER_INVALID_RES"};
inline constexpr Entry SERVER_INVALID_SESSION{"System/SERVER_INVALID_SESSION"};
inline constexpr Entry SERVER_INVALID_SESSION_MSG{"System/SERVER_INVALID_SESSION_MSG"};
inline constexpr Entry SERVER_INVALID_SIG{"System/SERVER_INVALID_SIG"};
inline constexpr Entry SERVER_INVALID_SIG_MSG{"System/SERVER_INVALID_SIG_MSG"};
inline constexpr Entry SERVER_INVALID_UID{"System/SERVER_INVALID_UID"};
inline constexpr Entry SERVER_MAINTENANCE{"System/SERVER_MAINTENANCE"};
inline constexpr Entry SERVER_MAINTENANCE_MSG{"System/SERVER_MAINTENANCE_MSG"};
inline constexpr Entry SERVER_RECONNECT{"System/SERVER_RECONNECT"};
inline constexpr Entry SERVER_USED_SID_MSG{"System/SERVER_USED_SID_MSG"};
inline constexpr Entry SERVER_USED_SID_TITLE{"System/SERVER_USED_SID_TITLE"};
// The spelling belongs to the key. A string spelt differently is another term, and gives an empty
// text unless the localization has that one too.
inline constexpr Entry SEVRER_USED_SID_CANCEL{"System/SEVRER_USED_SID_CANCEL"};
inline constexpr Entry SEVRER_USED_SID_OK{"System/SEVRER_USED_SID_OK"};
inline constexpr Entry SEVRER_USED_SID_WARNING{"System/SEVRER_USED_SID_WARNING"};
// The server names these two with a space in them, hence the doubled underscore.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
inline constexpr Entry SEVRER_USED_SID__CONFIRM_MSG{"System/SEVRER_USED_SID_ CONFIRM_MSG"};
// NOLINTNEXTLINE(bugprone-reserved-identifier)
inline constexpr Entry SEVRER_USED_SID__CONFIRM_OK{"System/SEVRER_USED_SID_ CONFIRM_OK"};
inline constexpr Entry TOS_BROWSE{"System/TOS_BROWSE"};
inline constexpr Entry TOS_MSG{"System/TOS_MSG"};
inline constexpr Entry TOS_OK{"System/TOS_OK"};
inline constexpr Entry TOS_TITLE{"System/TOS_TITLE"};

}  // namespace Vorn::ScriptLocalization::System
