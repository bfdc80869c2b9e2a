#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// A scene with the theme and every piece of the kit.
void BuildGallery(Layout scene);

}  // namespace Vorn
