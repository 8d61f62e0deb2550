// Replays a sheet's list of drawing steps (common/drawlist.h) on a Canvas: the one way a
// window or the printer draws a sheet.
#pragma once
#include <vector>

#include "common/drawlist.h"
#include "platform/canvas.h"

namespace platform {

// Runs every step on the canvas, in order, with the canvas's own state machine (scale, current
// point, pens and fonts carry over from step to step, as the program's drawing code had them).
// A line width is rounded to the nearest whole pixel, a tie to the even one.
void Replay(const std::vector<draw::Step>& steps, Canvas& canvas);

// A colour of the list as the canvas takes it (draw::kForeColor: an invalid colour, which
// means the fore colour in force).
QColor ColorOf(int rgb);

}  // namespace platform
