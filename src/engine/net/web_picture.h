#pragma once

#include "engine/render/sprite.h"

namespace Vorn {

// Downloads the PNG or JPEG at an http or https address. Any failure is logged and gives null.
void DownloadSprite(Owner owner, const std::string& url, std::function<void(Sprite)> onLoaded);

}  // namespace Vorn
