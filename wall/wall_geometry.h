// Section drawings of the retaining walls as plain data: a sheet of drawing steps (scale,
// fonts, colours, lines, points, texts) that the drawing window replays, with the outline's
// corners kept for checking.
#pragma once
#include <string>
#include <vector>

#include "common/drawlist.h"

namespace wall {

struct PointXY {
  double x = 0, y = 0;
};

// The sheet (ok false with a message for a box titled "出错窗口" when nothing can be drawn)
// and the outline's corners in user coordinates, in drawing order (the first point repeated
// at the end when the outline closes).
struct WallDrawing : draw::Sheet {
  std::vector<PointXY> outline;
};

// The text a dimension is written with: length in metres times 1000 in single precision,
// general number form with a sign place and a trailing blank (0.5 → " 500 ").
std::string DimensionText(float metres);

}  // namespace wall
