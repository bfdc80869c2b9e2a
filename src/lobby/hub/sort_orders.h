#pragma once

// The lobby's layers, from back to front. The pages and the bars are at 0.
namespace Vorn::SortOrder {

inline constexpr int GUIDE = 10;
inline constexpr int WINDOWS = 20;
inline constexpr int TOKENS = 30;

}  // namespace Vorn::SortOrder
