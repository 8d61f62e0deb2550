// Drawings of the schematic window and the main window's background.
#include "open_channel/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "platform/fonts.h"

namespace open_channel {

// Draws a fixed figure on a 420 × 270 white image; the corner points are constants, so the bank
// slope in the picture never follows any scheme's M.
QImage SectionSketch() {
  QImage image(420, 270, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF topLeft(40, 60), botLeft(140, 200), botRight(280, 200), topRight(380, 60);
  // Water below the surface line.
  const double waterY = 95;
  // t is how far down the left bank the water line lies: (95 − 60)/(200 − 60) = 0.25, so wl is at
  // x = 40 + 0.25·100 = 65 and wr at x = 380 + 0.25·(280 − 380) = 355. Interpolating along each
  // bank keeps the water's corners on the bank lines.
  const double t = (waterY - topLeft.y()) / (botLeft.y() - topLeft.y());
  const QPointF wl(topLeft.x() + t * (botLeft.x() - topLeft.x()), waterY);
  const QPointF wr(topRight.x() + t * (botRight.x() - topRight.x()), waterY);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 210, 255));
  // The water is filled before the outline so that the black banks and bed are painted over its
  // edge.
  p.drawPolygon(QPolygonF({wl, botLeft, botRight, wr}));
  // Banks and bed.
  p.setPen(QPen(Qt::black, 2));
  p.drawPolyline(QPolygonF({topLeft, botLeft, botRight, topRight}));
  p.setPen(QPen(QColor(0, 0, 160), 1.5));
  p.drawLine(wl, wr);
  // Water-surface mark.
  const QPointF mark(wr.x() - 40, waterY);
  // A downward triangle 40 px in from the right end of the surface, still drawn with the blue pen
  // and the water's brush.
  p.drawPolygon(QPolygonF({mark, mark + QPointF(-6, -10), mark + QPointF(6, -10)}));
  p.setFont(platform::MakeFont(QStringLiteral("宋体"), 11));
  p.setPen(Qt::black);
  // Depth H.
  p.setPen(QPen(Qt::black, 1));
  // A vertical line from the surface to the bed at y = 200, with an arrowhead of two short strokes
  // at each end.
  p.drawLine(QPointF(210, waterY), QPointF(210, 200));
  p.drawLine(QPointF(205, waterY + 6), QPointF(210, waterY));
  p.drawLine(QPointF(215, waterY + 6), QPointF(210, waterY));
  p.drawLine(QPointF(205, 194), QPointF(210, 200));
  p.drawLine(QPointF(215, 194), QPointF(210, 200));
  p.drawText(QPointF(218, 155), QStringLiteral("H"));
  // Bottom width B.
  p.drawLine(QPointF(140, 200), QPointF(140, 235));
  p.drawLine(QPointF(280, 200), QPointF(280, 235));
  p.drawLine(QPointF(140, 228), QPointF(280, 228));
  p.drawText(QPointF(203, 250), QStringLiteral("B"));
  // Side slope 1:M, beside the right bank.
  p.drawText(QPointF(362, 125), QStringLiteral("1:M"));
  // The bold 13-point font is set after the labels, so only the centred title uses it.
  p.setFont(platform::MakeFont(QStringLiteral("宋体"), 13, true));
  p.drawText(QRectF(0, 10, 420, 30), Qt::AlignCenter, QStringLiteral("梯形渠道断面"));
  return image;
}

QImage Background() {
  QImage image(240, 150, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor pale(200, 212, 240);
  // Water in the section, then the banks and bed over it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(228, 236, 250));
  // The water's bottom edge at y = 118 lies just above the bed at 120, and the 3-px bank pen drawn
  // next covers the gap.
  p.drawPolygon(QPolygonF({{52, 62}, {90, 118}, {150, 118}, {188, 62}}));
  p.setPen(QPen(pale, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{20, 16}, {90, 120}, {150, 120}, {220, 16}}));
  p.setPen(QPen(pale, 1.5));
  p.drawLine(QPointF(52, 62), QPointF(188, 62));
  // The flow: an arrow along the water surface.
  p.drawLine(QPointF(96, 40), QPointF(144, 40));
  p.setBrush(pale);
  // The arrowhead's tip is the end of the shaft at x = 144, filled in the same pale colour as the
  // pen.
  p.drawPolygon(QPolygonF({{144, 40}, {136, 36}, {136, 44}}));
  return image;
}

}  // namespace open_channel
