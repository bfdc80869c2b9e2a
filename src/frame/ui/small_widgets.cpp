/*
 * Loads pictures into images in the background and sets the level of a gauge. Load and LoadUrl
 * record a request and call Start, which ends older work and begins only while the loader is
 * running. The request is kept until it finishes or is cancelled, so enabling the loader takes up
 * an interrupted one again.
 */
#include "frame/ui/small_widgets.h"

#include "engine/net/web_picture.h"

namespace Vorn {

void AsyncLoader::Load(Image& target, std::string path) {
    // A list that is refreshed asks again for the picture it shows, which must not blink.
    const bool shown = target.IsEnabled() && target.sprite && target.sprite->name == path;
    target.SetEnabled(shown);
    // Without an image Start merely ends the older request, which could otherwise replace the
    // right picture.
    image = shown ? nullptr : &target;
    spritePath = std::move(path);
    fromWeb = false;
    Start();
}

void AsyncLoader::LoadUrl(Image& target, std::string url) {
    image = target;
    spritePath = std::move(url);
    fromWeb = true;
    Start();
}

void AsyncLoader::Cancel() {
    pending.EndWork();
    image = nullptr;
}

void AsyncLoader::Start() {
    pending.EndWork();
    if (!image || !IsRunning()) return;
    const auto finish = [this](const Sprite& sprite) { Finish(sprite); };
    if (fromWeb) {
        DownloadSprite(pending, spritePath, finish);
    } else {
        LoadSpriteAsync(spritePath, {pending, finish});
    }
}

void AsyncLoader::Finish(const Sprite& sprite) {
    // The request is cleared even on failure, so a later OnEnabled does not repeat it.
    Image* target = std::exchange(image, nullptr);
    if (!target || !sprite) return;
    target->sprite = sprite;
    target->SetEnabled(true);
}

void GaugeWidget::SetCurrent(int value) {
    current = value;
    // Only the bar is clamped: 120 of 100 fills it to 1 while the text reads 120/100. A max of 0
    // or less empties it instead of dividing by zero.
    gauge->fillAmount = max > 0 ? static_cast<float>(std::min(std::max(value, min), max)) / static_cast<float>(max) : 0;
    if (progress) progress->SetText(fmt::format("{}/{}", current, max));
}

}  // namespace Vorn
