// Pellisk's pictures, drawn in code: the example project's schematic (section 0 with five
// levels, main and side widths; the river along), the structure picture of Form8 (the bridge
// opening, the entrance section, a bridge and a weir along the river) and the main window's
// small background picture.
#pragma once
#include <QImage>
#include <QSize>

namespace backwater_bridges {

QImage ExampleTwoPicture(QSize pixels);
QImage StructurePicture(QSize pixels);
// A faint river along with a bridge and a weir and the water surface stepping up at each, on a
// transparent ground so that it stands on the main window's white or dark-blue background.
QImage Background();

}  // namespace backwater_bridges
