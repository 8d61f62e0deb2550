// The balance-weight wall's section drawing as plain data (outline, check sections A-A' to
// F-F', dimension chains in millimetres, title and note), the same for window and printer.
#pragma once
#include "wall/wall_data.h"
#include "wall/wall_geometry.h"

namespace wall {

// The whole drawing from the current wall data; ok false (nothing to draw) when the reach or
// the height of the section is zero or not finite.
WallDrawing BalanceSectionDrawing(const WallData& data, draw::Target target);

}  // namespace wall
