/*
 * Makes records with pseudo-random contents for tests. Make has a Description pass it the members
 * one after another; overloading picks the Fill that suits each, and those for lists, references
 * and unions call Fill or Make again for what lies inside. All draws share one engine, so a seed
 * repeats its records only while the order of calls stays the same.
 */
#pragma once

#include <random>

#include "protocol/descriptions.h"

namespace Vorn {

// Fills every member of a record at random: absent, empty and full, with numbers of every width.
class RandomFiller {
public:
    explicit RandomFiller(unsigned seed) : random(seed) {}

    template <class T>
    T Make() {
        T record;
        Description<T>::ForEachMember(record, *this);
        return record;
    }

    void operator()(const char*, auto& member) { Fill(member); }

private:
    bool OneIn(unsigned count) { return random() % count == 0; }

    void Fill(bool& value) { value = OneIn(2); }
    // The arithmetic shift by 0 to 63 bits gives small and huge numbers of both signs; narrower
    // types keep the low bits.
    void Fill(std::integral auto& value) { value = static_cast<int64_t>(random()) >> random() % 64; }
    void Fill(std::floating_point auto& value) { value = static_cast<float>(random() % 4000) / 8 - 100; }
    void Fill(DateTime& time) {
        time = OneIn(2) ? DateTime::FromUnixSeconds(random() % (1LL << 35))
                        : DateTime{static_cast<int64_t>(random() % (1ULL << 61))};
    }

    template <Enumeration T>
    void Fill(T& value) {
        value = static_cast<T>(random() % 12);
    }

    void Fill(String& text) {
        constexpr const char* PIECES[]{"a", "Knight ", "é", "용사", "😀"};
        text = OneIn(5) ? String() : String("");
        while (!OneIn(4)) text += PIECES[random() % std::size(PIECES)];
    }

    template <class T>
    void Fill(List<T>& list) {
        list = OneIn(5) ? List<T>() : std::vector<T>(random() % 4);
        for (T& item : list) Fill(item);
    }

    template <class T>
    void Fill(Ref<T>& record) {
        if (!OneIn(8)) record = Make<T>();
    }

    template <class Keys>
    void Fill(Union<Keys>& value) {
        // The nth candidate replaces the earlier choice with chance 1 in n + 1, so with three
        // candidates each one, and the empty union too, comes out one time in four.
        unsigned seen = 1;
        AllRecords::ForEachIn<Keys>([&]<class T>(int) {
            if (OneIn(++seen)) value = Make<T>();
        });
    }

    std::mt19937_64 random;
};

}  // namespace Vorn
