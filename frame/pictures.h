// The frame program's pictures, drawn in code: the sketch of the worked example (wide for
// the schematic window, tall for the help window) and the window background.
#pragma once
#include <QImage>
#include <QString>

namespace frame {

// "例一草图": two storeys, two spans, node numbers in boxes, the compound right-hand column,
// the lateral load on the left column, spans and storey heights in millimetres, a member
// section detail and a node detail with its four member-end numbers.
QImage ExampleSketchWide();  // 407 × 226 pixels, the schematic window
QImage ExampleSketchTall();  // 264 × 356 pixels, beside the help text

// The small picture in the top-left corner of the main window.
QImage Background();

}  // namespace frame
