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
        if (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO)
            letters += static_cast<char32_t>(utf8proc_tolower(static_cast<int32_t>(c)));
    }
    return letters;
}

struct BannedWords {
    BannedWords() {
        std::ifstream file(World::Get<Resources>().Locate("Texts/profanity", {".txt"}).value_or(""));
        for (std::string line; std::getline(file, line);) {
            if (auto word = LettersOf(line); !word.empty()) words.push_back(std::move(word));
        }
    }

    std::vector<std::u32string> words;
};

}  // namespace

bool ContainsProfanity(std::string_view text) {
    const std::u32string letters = LettersOf(text);
    return std::ranges::any_of(World::Get<BannedWords>().words,
                               [&](const auto& word) { return letters.find(word) != letters.npos; });
}

}  // namespace Vorn
