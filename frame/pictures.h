// The frame program's pictures, drawn in code: the sketch of the worked example (wide for
// the schematic window, tall for the help window) and the window background.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

namespace frame {

// "例一草图": two storeys, two spans, node numbers in boxes, the compound right-hand column,
// the lateral load on the left column, spans and storey heights in millimetres, a member
// section detail and a node detail with its four member-end numbers.
QImage ExampleSketchWide();  // 407 × 226 pixels, the schematic window
QImage ExampleSketchTall();  // 264 × 356 pixels, beside the help text

// The small picture in the top-left corner of the main window.
QImage Background();

// What the sketches of the frame-type programs are drawn with.
namespace sketch {

inline const QColor kInk(0, 0, 0);
inline const QColor kMember(0, 0, 160);
inline const QColor kLoad(200, 0, 0);
inline const QColor kDimension(0, 110, 0);

// A font of that many pixels.
QFont PixelFont(const QString& name, int px, bool bold = false);
// A picture of w × h pixels in that colour, shown and printed at screen size.
QImage Blank(int w, int h, const QColor& back = Qt::white);
// A white sheet with a grey border, drawn on by `draw`.
QImage Sheet(int w, int h, const std::function<void(QPainter&)>& draw);
// The title "例一草图" at the top of `area`, the unit note at its right.
void Title(QPainter& p, const QRectF& area, int px);
void Arrow(QPainter& p, QPointF from, QPointF to, double head = 4);
// A node number in a small box centred on the point.
void NodeBox(QPainter& p, QPointF at, const QString& number, int px);
// A dimension between two points along x (horizontal) or y (vertical), text in the middle.
void DimensionH(QPainter& p, double x1, double x2, double y, const QString& text, int px);
void DimensionV(QPainter& p, double y1, double y2, double x, const QString& text, int px);
// A node with its four member ends: 0 above, 1 right, 2 below, 3 left.
void NodeDetail(QPainter& p, const QRectF& area, int px);

}  // namespace sketch

}  // namespace frame
