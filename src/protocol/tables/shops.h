/*
 * Table rows for what the shops sell and for the chests and slots around them. Most prices are a
 * Resource, which a row refers to rather than holds; CashData instead carries store product ids,
 * and GetProductId picks the one for the running store. The rows are plain data, and that choice
 * is the one piece of logic.
 */
#pragma once

#include "protocol/resource.h"

namespace Vorn {
inline namespace Protocols {

enum class TreasureType { Invalid, Bronze, Silver, Gold, Giant, Magical, SMagical, Rainbow, UnitBooster, UnitNovice };

// Numbered apart from TreasureType: Rainbow is 6 here and 7 there, where 7 in this enum is
// Mission. Convert raw numbers to the right enum before comparing.
enum class TreasureGroup { Invalid, Battle, Shop, Adventure, Tutorial, Crown, Rainbow, Mission };

// A kind of chest.
struct TreasureData {
    int Id = 0;
    String Name;
    String Grade;
    String Icon;
    String Desc;
    String ModelName;
    int LeagueId = 0;
    Protocols::TreasureType TreasureType{};
    int MoneyMin = 0;
    int MoneyMax = 0;
    int TotalUnit = 0;
    int Star2 = 0;
    int Star3 = 0;
    int Star4 = 0;
    // A float, unlike Star2 to Star4, so it can hold less than 1; read as an int, 0.5 would become
    // 0.
    float Star5 = 0;
    Ref<Resource> Price;  // For a chest in a slot, the seconds it takes to unlock.
    int MaxCardKinds = 0;
    int LegendKindsMin = 0;
    int LegendKindsMax = 0;
    int EpicKindsMin = 0;
    int EpicKindsMax = 0;
    int RareKindsMin = 0;
    int RareKindsMax = 0;
    Protocols::TreasureGroup TreasureGroup{};
    List<int> UnitGroupIds;
    List<int> UnitGroupChance;
    int GodUnitPoint = 0;
    int StageGroupId = 0;
    int AdventureTaken5StarGroup = 0;
    int PlusUnitByLeague = 0;
    List<Ref<Resource>> Bonus;
    int TutorialFixedUnit = 0;
    bool IsBundle = false;
    int BundleCount = 0;
    float BundleDiscountRate = 0;
    int CoolTime = 0;
    int BuyableCool = 0;
    float Star5Chance = 0;
    int BuyLimit = 0;
    int Weight = 0;
    int OpenAmount = 0;  // The crowns or rainbow points that fill it.
    ResourceType AdditionType{};
    int AdditionMin = 0;
    int AdditionMax = 0;
    bool Display = false;
};

struct TreasureSlotData {
    int Slot = 0;
    Ref<Resource> Price;
    int LimitLevel = 0;
};

struct ShopSlotData {
    int Slot = 0;
    int LimitLev = 0;
    List<Ref<Resource>> OpenRewards;
};

// A product of the platform's store.
struct CashData {
    int Id = 0;
    String Name;
    String ItemId;
    String Icon;
    String Ios;
    String Android;
    int Tier = 0;
    int Cash = 0;
    int Bonus = 0;
    int Point = 0;

    // Any store other than AppStore gets the Android id, an unset or newly added one included. The
    // result refers to a member, so it is valid only while this row lives and stays unchanged.
    const String& GetProductId(StoreType store) const { return store == StoreType::AppStore ? Ios : Android; }
};

// An offer of gold.
struct MoneyData {
    int Id = 0;
    String Name;
    String Icon;
    String Desc;
    ResourceType ItemType{};
    int ItemAmount = 0;
    Ref<Resource> Price;
    int Bonus = 0;
};

enum class BoosterType { Invalid, Crown, Rainbow, Treasure };

struct BoosterData {
    int Id = 0;
    String Name;
    String Desc;
    BoosterType Type{};
    String Icon;
    Ref<Resource> Price;
    float IncSpeedRate = 0;
    int CoolTime = 0;
};

}  // namespace Protocols
}  // namespace Vorn
