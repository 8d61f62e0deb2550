// The culvert program's pictures, drawn in code: the sketch of the worked example beside the
// help text and the main window's corner picture.
#pragma once
#include <QImage>

namespace culvert {

// "例一草图": the one-cell culvert of the worked example with its nodes numbered from the
// bottom up and from left to right, its loads, cell width, axis height and thicknesses, and
// a node with its four member-end numbers. 260 × 340 pixels.
QImage ExampleSketch();

// A faint two-cell culvert for the top-left corner of the main window.
QImage Background();

}  // namespace culvert
