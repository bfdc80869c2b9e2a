#pragma once

#include "protocol/resource.h"
#include "protocol/state/collection.h"

namespace Vorn {
inline namespace Protocols {

enum class JobType { Invalid, Leader, Elder, Member };

enum class GuideType { Invaild, ChestOpen, UnitMenu, TowerMenu };

enum class BattleResult { Invalid, Lose, Draw, Win };

// A player. The timers here and in the other records hold the seconds that were left when the server sent them.
struct UserInfo {
    int64_t Uid = 0;  // 0 or less for a computer opponent, whose Name is a term.
    String Name;
    int Money = 0;
    int Cash = 0;
    int FreeCash = 0;
    int LeagueId = 0;
    int RegionId = 0;
    int CurrentWin = 0;
    int CurrentLose = 0;
    int CurrentDraw = 0;
    int TotalWin = 0;
    int TotalLose = 0;
    int TotalDraw = 0;
    int StraightWin = 0;
    int StraightLose = 0;
    int StraightDraw = 0;
    int Level = 0;
    int LevelCount = 0;
    int CurrentExp = 0;
    int64_t ClanSeq = 0;
    Protocols::JobType JobType{};
    DateTime ClanJoinDt;
    int TrophyPoint = 0;
    int64_t UnitDeck1 = 0;
    int64_t UnitDeck2 = 0;
    int64_t UnitDeck3 = 0;
    int64_t UnitDeck4 = 0;
    int64_t UnitDeck5 = 0;
    int64_t Tower = 0;
    int LeagueRecord = 0;
    String ClanName;
    int CurrentSeason = 0;
    int TrophyRecord = 0;
    int Key = 0;
    String KeyPayload;  // Returned to the server as it came.
    double KeyCoolTime = 0;
    int64_t MissionSeq = 0;
    int64_t ChallengeSeq = 0;
    int ChallengeSeason = 0;
    int TutorialStageId = 0;
    int KeyChanceId = 0;
    int RedEnergy = 0;
    int BlueEnergy = 0;
    int GreenEnergy = 0;
    int YellowEnergy = 0;
    int PurpleEnergy = 0;
    int TempTreasureId = 0;  // A won chest that found no free slot.
    String RegionCode;
    double BattleCoolTime = 0;
    int BattleSearchTrophy = 0;
    int BestRank = 0;
    int BestRankTrophy = 0;
    int PrevRank = 0;
    int PrevRankTrophy = 0;
    int Total3CrownWin = 0;
    int UnitUpgradeCount = 0;
    int AdventureWin = 0;
    int ChallengeWinRecord = 0;
    bool FacebookReward = false;
    bool GoogleReview = false;
    bool AppleReview = false;
    int CurrentBlitzWin = 0;
    int CurrentBlitzLose = 0;
    int CurrentBlitzDraw = 0;
    int TotalBlitzWin = 0;
    int TotalBlitzLose = 0;
    int TotalBlitzDraw = 0;
    int StraightBlitzWin = 0;
    int StraightBlitzLose = 0;
    int StraightBlitzDraw = 0;
    int Total3CrownBlitzWin = 0;
    GuideType Guide{};
    List<BattleResult> RecentBattleRecords;
    List<float> RecentPuzzleRecords;
    int InviteCount = 0;
    int JoinCount = 0;
    float RecentWinRate = 0;
    float RecentPps = 0;
    int NameChangeCount = 0;
    bool SendNameReq = false;
    int CrownOpenCount = 0;
    int RainbowOpenCount = 0;
};

struct AccountInfo {
    int64_t Uid = 0;
    String Guid;  // The secret that identifies the account at the next login.
    String FacebookId;
    String FacebookName;
    String FacebookEmail;
    String AppleId;
    String AppleName;
    String GoogleId;
    String GoogleName;
    StoreType CreateStoreType{};
    StoreType LoginStoreType{};
    bool IsAdmin = false;
    bool IsTester = false;
    bool IsBlock = false;
    bool Migration = false;
    DateTime LoginDt;
    DateTime CreateDt;
    int64_t AgreementRevision = 0;
    DateTime AgreementDt;
    String Version;
    String ClientAgent;
    bool FbUser = false;
    String PushPlayerId;
    String AppleAuthId = "";
    String AppleAuthName = "";
};

// Another player, as rankings and profiles show them.
struct UserDetailInfo {
    Ref<UserInfo> CachedUserInfo;
    Ref<UserDeckInfo> UserDeck;
};

struct RankInfo {
    int Rank = 0;
    Ref<Protocols::UserDetailInfo> UserDetailInfo;
    int Score = 0;
    int LeagueId = 0;
};

}  // namespace Protocols
}  // namespace Vorn
