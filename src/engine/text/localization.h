#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "engine/scene/event.h"

namespace Vorn {

// The name of a text that the player reads, such as Term{"LBL_Quit"}.
struct Term {
    std::string name;
};

struct Language {
    std::string_view code;
    std::string_view name;
};

inline constexpr std::array LANGUAGES{Language{"en", "English"}, Language{"ko", "Korean"}};

// The terms of every Texts/*.json: World::Get<Localization>(). The language is the player's choice, else the device's.
class Localization {
public:
    Localization();

    const Language& Current() const { return LANGUAGES[current]; }
    // By code or by name; an unknown one changes nothing. The choice is kept for later runs.
    void SetLanguage(std::string_view language);

    // Null when the current language has no such text.
    const std::string* Find(std::string_view term) const;

    Event<> changed;

private:
    void Load(const std::filesystem::path& file);
    bool Choose(std::string_view language);

    std::map<std::string, std::array<std::string, LANGUAGES.size()>, std::less<>> terms;
    size_t current = 0;
};

// The term's text. A term without one is reported as missing and stands for itself.
std::string Translate(std::string_view term);

}  // namespace Vorn
