#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// The scenes "~Unit" and "~Tower": a strip of table rows, and the chosen one's model on a turntable.
void BuildUnitViewer(Layout scene);
void BuildTowerViewer(Layout scene);

}  // namespace Vorn
