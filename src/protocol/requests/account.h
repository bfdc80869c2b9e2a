/*
 * Declares the messages that open and maintain a session: warm-up, login, static tables,
 * agreement, user state, decks, account binding and name. Each request names its response type as
 * Reply, which lets generic code derive the answer's type from the request's. Each response has a
 * RESPONSE_KEY, a static constant that takes no room in the object. Member order is wire order, so
 * moving a member changes the format.
 */
#pragma once

#include "protocol/game_data.h"
#include "protocol/state/player.h"

namespace Vorn {
inline namespace Protocols {

// A padded, encrypted text: see credential.h.
struct EncString {
    Bytes Front;
    // The sizes travel as texts, not as numbers.
    String FrontSize;
    Bytes Back;
    String BackSize;
};

struct WarmRes {
    static constexpr int RESPONSE_KEY = 1;
    Bytes Iv;
    String Notice;  // JSON: for each language, an array that starts with the text.
};

struct WarmReq {
    using Reply = WarmRes;
    String Version;
    Protocols::StoreType StoreType{};
};

struct LoginRes {
    static constexpr int RESPONSE_KEY = 2;
    Ref<Protocols::AccountInfo> AccountInfo;
    bool SendAgreeReq = false;
};

struct LoginReq {
    using Reply = LoginRes;
    String FacebookId;
    String FacebookName;
    String AppleId;
    String AppleName;
    String GoogleId;
    String GoogleName;
    Protocols::StoreType StoreType{};
    String PushToken;
    // May be null, which is encoded as nil in this position; the members after it do not shift.
    Ref<EncString> Guid;
    String DeviceId;
    String FacebookEmail;
    String Version;
    String PushPlayerId;
    String AppleAuthId;
    String AppleAuthName;
};

struct GameDataRes {
    static constexpr int RESPONSE_KEY = 3;
    Ref<Protocols::GameData> GameData;
};

// Has no members, so the type alone says what is asked.
struct GameDataReq {
    using Reply = GameDataRes;
};

struct AgreeRes {
    static constexpr int RESPONSE_KEY = 4;
    Ref<Protocols::AccountInfo> AccountInfo;
};

struct AgreeReq {
    using Reply = AgreeRes;
};

struct UserInfoRes {
    static constexpr int RESPONSE_KEY = 5;
    Ref<UserStorageInfo> UserStorage;
    Ref<Protocols::UserDeckInfo> UserDeckInfo;
};

struct UserInfoReq {
    using Reply = UserInfoRes;
    int64_t Uid = 0;
    String RegionCode;
    String LanguageCode;
    String DeviceModel;
};

struct DeckChangeRes {
    static constexpr int RESPONSE_KEY = 6;
    Ref<UserStorageInfo> Storage;
};

struct DeckChangeReq {
    using Reply = DeckChangeRes;
    List<int64_t> UnitDeck;
    int64_t Tower = 0;
    // Absent means a null reference, not a shorter record.
    Ref<UserStorageInfo> Storage;  // Absent while the presets are unchanged.
};

// Brings no data of its own; changed rows can still arrive in the Update of the envelope.
struct SessionUpdateRes {
    static constexpr int RESPONSE_KEY = 7;
};

struct SessionUpdateReq {
    using Reply = SessionUpdateRes;
    float BattleSessionTime = 0;
    bool IsReview = false;
};

struct AccountBindRes {
    static constexpr int RESPONSE_KEY = 8;
    // Invalid is 0 and thus the value of a fresh response, so a result that was not filled in
    // cannot pass for Ok, which is 4.
    enum class BindResultType { Invalid, UsedId, UnusedId, AlreadyBinded, Ok };

    BindResultType BindResult{};
    Ref<Protocols::AccountInfo> AccountInfo;
    // The plain type name works here because this struct has no member called UserInfo.
    Ref<UserInfo> UsedIdUserInfo;
};

struct AccountBindReq {
    using Reply = AccountBindRes;
    String FacebookId;
    String FacebookName;
    String AppleId;
    String AppleName;
    String GoogleId;
    String GoogleName;
    String FacebookEmail;
    String AppleAuthId = "";
    String AppleAuthName = "";
};

struct NameRes {
    static constexpr int RESPONSE_KEY = 9;
};

struct NameReq {
    using Reply = NameRes;
    String Name;
};

}  // namespace Protocols
}  // namespace Vorn
