// Pellisk's reference pictures, drawn in code: the example project's schematic (section 0 with
// five levels, main and side widths; the river along) and the structure picture of Form8 (the
// bridge opening, the entrance section, a bridge and a weir along the river).
#pragma once
#include <QImage>
#include <QSize>

namespace backwater_bridges {

QImage ExampleTwoPicture(QSize pixels);
QImage StructurePicture(QSize pixels);

}  // namespace backwater_bridges
