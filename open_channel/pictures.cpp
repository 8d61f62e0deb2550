// Drawings of the schematic window and the toolbar images.
#include "open_channel/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "platform/fonts.h"

namespace open_channel {

QImage SectionSketch() {
  QImage image(420, 270, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF topLeft(40, 60), botLeft(140, 200), botRight(280, 200), topRight(380, 60);
  // Water below the surface line.
  const double waterY = 95;
  const double t = (waterY - topLeft.y()) / (botLeft.y() - topLeft.y());
  const QPointF wl(topLeft.x() + t * (botLeft.x() - topLeft.x()), waterY);
  const QPointF wr(topRight.x() + t * (botRight.x() - topRight.x()), waterY);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 210, 255));
  p.drawPolygon(QPolygonF({wl, botLeft, botRight, wr}));
  // Banks and bed.
  p.setPen(QPen(Qt::black, 2));
  p.drawPolyline(QPolygonF({topLeft, botLeft, botRight, topRight}));
  p.setPen(QPen(QColor(0, 0, 160), 1.5));
  p.drawLine(wl, wr);
  // Water-surface mark.
  const QPointF mark(wr.x() - 40, waterY);
  p.drawPolygon(QPolygonF({mark, mark + QPointF(-6, -10), mark + QPointF(6, -10)}));
  p.setFont(platform::MakeFont(QStringLiteral("宋体"), 11));
  p.setPen(Qt::black);
  // Depth H.
  p.setPen(QPen(Qt::black, 1));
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
  p.setFont(platform::MakeFont(QStringLiteral("宋体"), 13, true));
  p.drawText(QRectF(0, 10, 420, 30), Qt::AlignCenter, QStringLiteral("梯形渠道断面"));
  return image;
}

QImage ToolIcon(const QString& key) {
  QImage image(17, 17, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  if (key == "New") {
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(3, 1), QPointF(11, 1), QPointF(14, 4), QPointF(14, 16),
                             QPointF(3, 16)}));
  } else if (key == "Open") {
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(QRectF(1, 5, 14, 10));
    p.drawRect(QRectF(1, 3, 6, 2));
  } else if (key == "Save") {
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(QRectF(2, 2, 13, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 2, 7, 5));
  } else if (key == "Quit") {
    p.setPen(QPen(QColor(190, 0, 0), 2));
    p.drawLine(QPointF(3, 3), QPointF(14, 14));
    p.drawLine(QPointF(14, 3), QPointF(3, 14));
  } else if (key == "Pict") {
    p.setPen(QPen(QColor(0, 90, 160), 1.5));
    p.drawPolyline(QPolygonF({QPointF(1, 4), QPointF(5, 13), QPointF(12, 13), QPointF(16, 4)}));
  } else if (key == "Data2") {
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(2, 1, 13, 15));
    p.drawLine(QPointF(5, 6), QPointF(12, 6));
    p.drawLine(QPointF(5, 10), QPointF(12, 10));
    p.drawLine(QPointF(8.5, 8), QPointF(8.5, 12));
  } else if (key == "Link" || key == "Print") {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 2, 13, 13));
    for (double y : {6.0, 9.0, 12.0}) p.drawLine(QPointF(2, y), QPointF(15, y));
    p.drawLine(QPointF(7, 2), QPointF(7, 15));
    if (key == "Print") {
      p.setBrush(QColor(120, 120, 120));
      p.drawRect(QRectF(1, 11, 15, 5));
    }
  } else if (key == "mnuHelp") {
    p.setFont(platform::MakeFont(QStringLiteral("宋体"), 10, true));
    p.setPen(QColor(0, 0, 160));
    p.drawText(QRectF(0, 0, 17, 17), Qt::AlignCenter, QStringLiteral("?"));
  }
  return image;
}

}  // namespace open_channel
