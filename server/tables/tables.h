#pragma once

#include <filesystem>
#include <functional>

#include "protocol/records.h"

namespace Vorn::Server {

// The first row whose member has the value, or null.
template <class Row, class Member, class Value>
Row* Find(const List<Ref<Row>>& rows, Member Row::*member, const Value& value) {
    for (const Ref<Row>& row : rows) {
        if ((*row).*member == value) return row.get();
    }
    return nullptr;
}

template <class Row, class Test>
std::vector<const Row*> Where(const List<Ref<Row>>& rows, Test test) {
    std::vector<const Row*> found;
    for (const Ref<Row>& row : rows) {
        if (test(*row)) found.push_back(row.get());
    }
    return found;
}

// The tables that clients download, and those that only the server reads.
struct Tables : GameData {
    // Throws, naming the file, the row and the member, when a table is malformed or names an id that does not exist.
    static Tables Load(const std::filesystem::path& folder);

    const Protocols::UnitData* FirstLevel(int unitGroup) const;
    const Protocols::TowerAttribData* Attribute(int group, int level) const;

    List<Ref<Resource>> StartingResources;
    List<Ref<UserMailInfo>> WelcomeMail;
    List<Ref<BattleInfo>> Opponents;
    std::string digest;
};

}  // namespace Vorn::Server
