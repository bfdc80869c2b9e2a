/*
 * Wraps the wire encoding of records and maps resource types to energies.
 */
#pragma once

#include "protocol/envelope.h"
#include "protocol/state/battle.h"
#include "protocol/wire.h"

namespace Vorn {

// The colours must keep the order they have in ResourceType, because ToEnergyType converts by
// position.
enum class EnergyType { Invalid, Red, Blue, Green, Yeloow, Purple };

namespace Extensions {

template <class T>
std::vector<uint8_t> ToByteArray(const T& record) {
    return Encode(record);
}

// Throws DecodeError.
template <class T>
Ref<T> FromByteArray(std::span<const uint8_t> bytes) {
    return Decode<T>(bytes);
}

// A reply without a result has failed too.
inline bool Failed(const BaseRes& baseRes) {
    return baseRes.Result->ResultCode != ResultCode::Success;
}

constexpr UnitSide GetOpposite(UnitSide side) {
    return side == UnitSide::Player ? UnitSide::Opponent : UnitSide::Player;
}

constexpr bool IsEnergyType(ResourceType type) {
    return type >= ResourceType::RedEnergy && type <= ResourceType::PurpleEnergy;
}

constexpr int ToEngeryIndex(ResourceType type) {
    // 0 stands for red and also for a type that is no energy, so a caller who must tell them apart
    // asks IsEnergyType first.
    return IsEnergyType(type) ? static_cast<int>(type) - static_cast<int>(ResourceType::RedEnergy) : 0;
}

constexpr EnergyType ToEnergyType(ResourceType type) {
    // Adding 1 steps over Invalid: RedEnergy has index 0 and becomes Red, whose value is 1.
    return IsEnergyType(type) ? static_cast<EnergyType>(ToEngeryIndex(type) + 1) : EnergyType::Invalid;
}

}  // namespace Extensions
}  // namespace Vorn
