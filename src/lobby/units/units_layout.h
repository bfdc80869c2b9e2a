/*
 * Declares the builders of the unit page, tab and dialog.
 */
#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

void BuildUnitMenu(Layout page);
void BuildUnitTab(Layout bar);
void BuildUnitDialog(Layout ui);

}  // namespace Vorn
