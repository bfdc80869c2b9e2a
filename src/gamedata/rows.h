/*
 * Linear searches over vectors of nullable record references: the first match, all the matches or
 * their number. The versions that take a member pointer wrap the comparison in a lambda and pass
 * it to the predicate versions, so a test is given only records that exist and never has to check
 * for null.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>

#include "protocol/values.h"

// Searches in lists of records. They pass over absent ones.
namespace Vorn {

template <class T, class Test>
Ref<T> FindRowIf(const std::vector<Ref<T>>& rows, Test test) {
    for (const Ref<T>& row : rows) {
        if (row && test(*row)) return row;
    }
    return nullptr;
}

// The type_identity_t keeps the key out of type deduction. Key comes from the member alone, and
// the argument converts to it, so a plain int can be compared with an int64_t field.
template <class T, class Key>
Ref<T> FindRow(const std::vector<Ref<T>>& rows, Key T::*member, const std::type_identity_t<Key>& key) {
    return FindRowIf(rows, [&](const T& row) { return row.*member == key; });
}

template <class T, class Test>
std::vector<Ref<T>> RowsWhere(const std::vector<Ref<T>>& rows, Test test) {
    std::vector<Ref<T>> found;
    for (const Ref<T>& row : rows) {
        if (row && test(*row)) found.push_back(row);
    }
    return found;
}

template <class T, class Test>
int CountRowsIf(const std::vector<Ref<T>>& rows, Test test) {
    return static_cast<int>(std::ranges::count_if(rows, [&](const Ref<T>& row) { return row && test(*row); }));
}

template <class T, class Key>
int CountRows(const std::vector<Ref<T>>& rows, Key T::*member, const std::type_identity_t<Key>& key) {
    return CountRowsIf(rows, [&](const T& row) { return row.*member == key; });
}

}  // namespace Vorn
