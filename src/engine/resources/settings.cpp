/*
 * Keeps strings in a map that the constructor fills from a JSON file and Save writes back whole
 * when a value changes. Numbers and booleans are stored as text in the same map. Without a data
 * folder the map still works, but nothing is read or written.
 */
#include "engine/resources/settings.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/device/device.h"

namespace Vorn {

Settings::Settings() {
    const auto& folder = World::Get<Device>().dataFolder;
    if (folder.empty()) return;
    file = folder / "settings.json";
    const auto content = ReadFile(file);
    if (!content) return;

    const auto json = nlohmann::json::parse(*content, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("{} is damaged; starting from the default settings", file.string());
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string{fallback} : found->second;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const std::string text = GetString(key);
    // Text that does not start with a number, or whose number overflows an int, leaves the
    // fallback as it was; "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

void Settings::SetString(const std::string& key, std::string value) {
    // Has must come first, because values[key] inserts a missing key: a new key set to "" would
    // then look unchanged and return without being saved.
    if (Has(key) && values[key] == value) return;
    values[key] = std::move(value);
    Save();
}

void Settings::Remove(const std::string& key) {
    if (values.erase(key)) Save();
}

void Settings::Save() const {
    if (!file.empty())
        ReplaceFile(file, nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace Vorn
