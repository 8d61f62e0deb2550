// The pictures the open-channel windows hold: the cross-section sketch of the schematic
// window.
#pragma once
#include <QImage>
#include <QString>

namespace open_channel {

// A trapezoidal channel section with its water surface, marked B, H and 1:M.
QImage SectionSketch();

}  // namespace open_channel
