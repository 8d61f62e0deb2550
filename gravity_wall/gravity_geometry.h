// The gravity wall's section drawing as plain data (outline, check sections, dimension chains
// in millimetres, title and note), the same for window and printer.
#pragma once
#include "wall/wall_data.h"
#include "wall/wall_geometry.h"

namespace wall {

// The whole drawing from the current wall data (BD as the last computation left it); ok false
// (nothing to draw) when the width or the height of the section is zero or not finite.
WallDrawing GravitySectionDrawing(const WallData& data, draw::Target target);

}  // namespace wall
