// Replays a wall section drawing (the list of drawing steps the core builds) on a Canvas, so
// the window and the printer run the same steps.
#pragma once
#include "platform/canvas.h"
#include "balance_wall/wall_geometry.h"

namespace wall {

// Runs every step of the drawing on the canvas, in order (the printer's end of document
// included when the drawing has it). Nothing is drawn when the drawing is not ok.
void ReplayDrawing(const WallDrawing& drawing, platform::Canvas& canvas);

}  // namespace wall
