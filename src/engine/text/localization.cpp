/*
 * Gathers the JSON files of the Texts folder into one table, where each term holds a slot for
 * every entry of LANGUAGES, and answers lookups from it. The language is only an index into that
 * array, so a switch reloads nothing and merely changes the slot that Find reads. The constructor
 * chooses a language silently, while SetLanguage stores the code and then fires `changed`.
 */
#include "engine/text/localization.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/resources/resources.h"
#include "engine/resources/settings.h"

namespace Vorn {
namespace {

constexpr const char* LANGUAGE_KEY = "Language";

}  // namespace

Localization::Localization() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(World::Get<Resources>().root / "Texts", ignored)) {
        if (entry.path().extension() == ".json") Load(entry.path());
    }
    // When neither language is in LANGUAGES, `current` stays 0, which is English.
    if (!Choose(World::Get<Settings>().GetString(LANGUAGE_KEY))) Choose(World::Get<Device>().language);
}

void Localization::Load(const std::filesystem::path& file) {
    try {
        const auto json = nlohmann::json::parse(std::ifstream(file));
        for (const auto& [term, texts] : json.items()) {
            // Writes every slot, so a term found in two files keeps only the texts of the one
            // loaded last, and directory order is unspecified.
            for (size_t i = 0; i < LANGUAGES.size(); ++i)
                terms[term][i] = texts.value(std::string{LANGUAGES[i].code}, "");
        }
    } catch (const nlohmann::json::exception& error) {
        // Terms read before the error stay in the table.
        Log::Error("{} is damaged: {}", file.string(), error.what());
    }
}

bool Localization::Choose(std::string_view language) {
    const auto found = std::ranges::find_if(
        LANGUAGES, [&](const Language& each) { return each.code == language || each.name == language; });
    if (found == LANGUAGES.end()) return false;
    current = found - LANGUAGES.begin();
    return true;
}

void Localization::SetLanguage(std::string_view language) {
    if (!Choose(language)) return;
    World::Get<Settings>().SetString(LANGUAGE_KEY, std::string{Current().code});
    changed.Fire();
}

const std::string* Localization::Find(std::string_view term) const {
    const auto found = terms.find(term);
    return found == terms.end() || found->second[current].empty() ? nullptr : &found->second[current];
}

std::string Translate(std::string_view term) {
    if (const std::string* text = World::Get<Localization>().Find(term)) return *text;
    World::Get<Resources>().ReportMissing(term);
    return std::string{term};
}

}  // namespace Vorn
