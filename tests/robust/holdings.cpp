/*
 * Flattens what a player owns into named numbers, so that two states can be compared name by name.
 * HoldingsOf wraps a whole state in an Update and passes it through Merge, the same path that a
 * single reply's update takes, so both end up under the same names.
 */
#include "tests/robust/holdings.h"

#include <fmt/format.h>

namespace Vorn::Drive {
namespace {

void AddCurrencies(Holdings& holdings, const UserInfo& user) {
    const std::pair<const char*, int> currencies[]{{"Money", user.Money},
                                                   {"Cash", user.Cash},
                                                   {"FreeCash", user.FreeCash},
                                                   {"Key", user.Key},
                                                   {"RedEnergy", user.RedEnergy},
                                                   {"BlueEnergy", user.BlueEnergy},
                                                   {"GreenEnergy", user.GreenEnergy},
                                                   {"YellowEnergy", user.YellowEnergy},
                                                   {"PurpleEnergy", user.PurpleEnergy}};
    // Amounts replace the old ones and are not added, so merging the same update twice changes
    // nothing.
    for (const auto& [name, amount] : currencies) holdings[name] = amount;
}

void AddRows(Holdings& holdings, const Update& rows) {
    // Rows are told apart by Seq, and nothing is removed: a row that an update leaves out keeps
    // its last value.
    for (const auto& unit : rows.UnitInfo) {
        holdings[fmt::format("Unit {} Id", unit->Seq)] = unit->UnitId;
        holdings[fmt::format("Unit {} Amount", unit->Seq)] = unit->Amount;
    }
    for (const auto& tower : rows.TowerInfo) {
        holdings[fmt::format("Tower {} Id", tower->Seq)] = tower->TowerId;
        for (const auto& attribute : tower->Attribs) {
            holdings[fmt::format("Tower {} Attribute {}", tower->Seq, attribute->Group)] = attribute->Level;
        }
    }
    for (const auto& slot : rows.TreasureInfo) holdings[fmt::format("Chest {}", slot->Seq)] = slot->TreasureId;
}

}  // namespace

Holdings HoldingsOf(const PlayerState& state) {
    Holdings holdings;
    Merge(holdings, Update{.UserInfo = state.sessionUserInfo,
                           .UnitInfo = state.UnitInfoList,
                           .TreasureInfo = state.TreasureInfoList,
                           .TowerInfo = state.TowerInfoList});
    return holdings;
}

void Merge(Holdings& holdings, const Update& update) {
    // An update without user info leaves the currencies as they were.
    if (update.UserInfo) AddCurrencies(holdings, *update.UserInfo);
    AddRows(holdings, update);
}

std::string Differences(const Holdings& then, const Holdings& now) {
    std::string lines;
    const auto amount = [](const Holdings& holdings, const std::string& name) {
        const auto found = holdings.find(name);
        // A missing name differs from an amount of 0: a chest in a new slot could read "none then,
        // 103 now".
        return found == holdings.end() ? std::string("none") : std::to_string(found->second);
    };
    // The union of both sides, used for its names only. With the names of one side, things gained
    // or lost would go unnoticed.
    Holdings names = then;
    names.insert(now.begin(), now.end());
    for (const auto& [name, _] : names) {
        const std::string before = amount(then, name), after = amount(now, name);
        if (before != after) lines += fmt::format("{}: {} then, {} now\n", name, before, after);
    }
    return lines;
}

}  // namespace Vorn::Drive
