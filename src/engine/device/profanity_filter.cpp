/*
 * Reduces both the listed words and the tested text to bare lower-case letters, then looks for
 * each word as a substring of the text.
 */
#include "engine/device/profanity_filter.h"

#include <fstream>
#include <vector>

#include <utf8proc.h>

#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/text/utf8.h"

namespace Vorn {
namespace {

std::u32string LettersOf(std::string_view text) {
    std::u32string letters;
    for (const char32_t c : Utf8::Decode(text)) {
        const auto category = utf8proc_category(static_cast<int32_t>(c));
        // The letter categories are consecutive in utf8proc, from upper case to other letters, so
        // one range covers them. Digits, spaces, punctuation and combining marks drop out: "B-a
        // d!" becomes "bad".
        if (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO)
            letters += static_cast<char32_t>(utf8proc_tolower(static_cast<int32_t>(c)));
    }
    return letters;
}

struct BannedWord {
    std::string word;  // As the list writes it.
    std::u32string letters;
};

struct BannedWords {
    BannedWords() {
        std::ifstream file(World::Get<Resources>().Locate("Texts/profanity", {".txt"}).value_or(""));
        for (std::string line; std::getline(file, line);) {
            // A line without letters is skipped, because an empty pattern would be found in every
            // text.
            if (auto letters = LettersOf(line); !letters.empty()) words.push_back({line, std::move(letters)});
        }
    }

    std::vector<BannedWord> words;
};

}  // namespace

std::vector<std::string> ProfanityIn(std::string_view text) {
    const std::u32string letters = LettersOf(text);
    std::vector<std::string> found;
    for (const BannedWord& banned : World::Get<BannedWords>().words) {
        // Word boundaries are gone by now, so a listed "ab" is also found in "a bit", which has
        // become "abit".
        if (letters.find(banned.letters) != letters.npos) found.push_back(banned.word);
    }
    return found;
}

bool ContainsProfanity(std::string_view text) {
    return !ProfanityIn(text).empty();
}

}  // namespace Vorn
