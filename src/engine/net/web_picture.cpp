/*
 * Fetches a picture over HTTP and decodes it into a sprite within the response handler.
 */
#include "engine/net/web_picture.h"

#include "engine/net/http.h"
#include "engine/render/pixels.h"

namespace Vorn {

void DownloadSprite(Owner owner, const std::string& url, std::function<void(Sprite)> onLoaded) {
    // The url is copied, because the caller's string may be gone when the answer comes.
    const auto decode = [url, onLoaded = std::move(onLoaded)](const HttpResponse& response) {
        const Sprite sprite = response.IsSuccess() ? SpriteFromPixels(Pixels::Decode(response.body)) : nullptr;
        if (!sprite) Log::Warning("No picture at {}: {}", url, response.message);
        onLoaded(sprite);
    };
    Http::Send({.url = url}, {std::move(owner), decode});
}

}  // namespace Vorn
