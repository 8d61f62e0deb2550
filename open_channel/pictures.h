// The pictures the open-channel windows hold: the cross-section sketch of the schematic
// window and the main window's background.
#pragma once
#include <QImage>
#include <QString>

namespace open_channel {

// A trapezoidal channel section with its water surface, marked B, H and 1:M.
QImage SectionSketch();

// A faint channel section with its water and the flow along it, for a corner of the main
// window (240 × 150 pixels).
QImage Background();

}  // namespace open_channel
