#pragma once

#include "lobby/towers/tower_detail.h"
#include "lobby/towers/tower_widget.h"

namespace Vorn {

// The most attributes that a screen has room for.
inline constexpr int TOWER_ATTRIBUTE_ROWS = 5;

// The picture fills it, above the tier and the name.
Piece<TowerWidget> BuildTowerWidget(Layout parent, float fontSize);
// A small read-only row.
Piece<TowerAttribWidget> BuildTowerAttribute(Layout parent);

void BuildTowerMenu(Layout page);
void BuildTowerTab(Layout bar);
void BuildTowerListWindow(Layout ui);

}  // namespace Vorn
