#pragma once

#include "protocol/values.h"

namespace Vorn {
inline namespace Protocols {

// An owned unit. Seq, here and elsewhere, is the server's id of the row.
struct UnitInfo {
    int64_t Seq = 0;
    int64_t Uid = 0;
    int UnitId = 0;
    int Amount = 0;
    int Group = 0;
};

struct TowerAttribInfo {
    int Group = 0;
    int Level = 0;
};

struct TowerInfo {
    int64_t Seq = 0;
    int64_t Uid = 0;
    int TowerId = 0;
    int Group = 0;
    List<Ref<TowerAttribInfo>> Attribs = EMPTY_LIST;
};

struct UserDeckInfo {
    int64_t Uid = 0;
    List<Ref<UnitInfo>> UnitInfos;
    Ref<Protocols::TowerInfo> TowerInfo;
};

struct UserDeckPreset {
    int64_t TowerSeq = 0;
    List<int64_t> UnitSeqs;
};

// Client state that the server keeps for it.
struct UserStorageInfo {
    List<int> Units = EMPTY_LIST;       // The groups marked as new in the unit lists.
    List<int> UnitsFound = EMPTY_LIST;  // The groups not yet shown by a chest opening.
    int PresetIndex = 0;
    List<Ref<UserDeckPreset>> Presets = EMPTY_LIST;
};

}  // namespace Protocols
}  // namespace Vorn
