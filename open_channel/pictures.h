// The pictures the open-channel windows hold: the cross-section sketch of the schematic
// window and the toolbar images.
#pragma once
#include <QImage>
#include <QString>

namespace open_channel {

// A trapezoidal channel section with its water surface, marked B, H and 1:M.
QImage SectionSketch();

// The 17 x 17 image of a toolbar key.
QImage ToolIcon(const QString& key);

}  // namespace open_channel
