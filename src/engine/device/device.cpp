/*
 * Backs the virtual device: its start time, its lasting identifier, its pause state and the check
 * on addresses to open.
 */
#include "engine/device/device.h"

#include <chrono>

#include "engine/base/random.h"
#include "engine/resources/settings.h"

namespace Vorn {
namespace {

bool IsOpenable(std::string_view url) {
    constexpr std::string_view SCHEMES[]{"http://", "https://", "market://", "itms-apps://"};
    // The scheme must match in lower case, and a space or control character at any position
    // refuses the whole address.
    return std::ranges::any_of(SCHEMES, [&](std::string_view scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

double Device::SystemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string Device::UniqueId() const {
    const std::string key = "DeviceId";
    auto& settings = World::Get<Settings>();
    // Random bits are drawn only while the key is absent. Four draws of eight hex digits give 32
    // characters.
    if (!settings.Has(key))
        settings.SetString(key, fmt::format("{:08x}{:08x}{:08x}{:08x}", Random::Bits(), Random::Bits(), Random::Bits(),
                                            Random::Bits()));
    return settings.GetString(key);
}

void Device::SetPaused(bool value) {
    // The new state is stored before the listeners run, so IsPaused() already agrees with the
    // event. Setting the same value again fires nothing.
    if (std::exchange(paused, value) != value) onPause.Fire(value);
}

bool Device::OpenUrl(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("Not opening \"{}\": it is no web or store address", url);
        return false;
    }
    lastOpenedUrl = url;
    Launch(url);
    return true;
}

}  // namespace Vorn
