#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Vorn {

// Small values that last from run to run, in the device's data folder: World::Get<Settings>(). Each change is saved at
// once.
class Settings {
public:
    Settings();

    bool Has(std::string_view key) const { return values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) != 0; }

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
    void SetBool(const std::string& key, bool value) { SetInt(key, value); }
    void Remove(const std::string& key);

private:
    void Save() const;

    std::filesystem::path file;  // Empty on a device without a data folder.
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace Vorn
