#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace Vorn {

// Fills a picture without holding up the frame. The newest request wins.
class AsyncLoader : public Component {
public:
    // The image is hidden until the resource has come, and stays so when there is none.
    void Load(Image& target, std::string path);
    // The image keeps what it shows until the download has come, and when it fails.
    void LoadUrl(Image& target, std::string url);

    void Cancel();

    // Through the owner's one loader.
    static void Load(Object& owner, Image& image, std::string path) {
        owner.GetOrAdd<AsyncLoader>().Load(image, std::move(path));
    }
    static void LoadUrl(Object& owner, Image& image, std::string url) {
        owner.GetOrAdd<AsyncLoader>().LoadUrl(image, std::move(url));
    }

private:
    void OnEnabled() override { Start(); }
    void OnDisabled() override { pending.EndWork(); }
    void Start();
    void Finish(const Sprite& sprite);

    Handle<Image> image;
    std::string spritePath;
    bool fromWeb = false;
    Lifetime pending;
};

class GaugeWidget : public Component {
public:
    Handle<Image> gauge;
    Handle<Label> progress;
    int min = 0;
    int max = 100;

    int Current() const { return current; }
    void SetCurrent(int value);

private:
    void OnFirstFrame() override { gauge->fillMethod = Image::FillMethod::Horizontal; }

    int current = 0;
};

// Catches touches on an empty area.
using Touchable = PointerTarget;

}  // namespace Vorn
