// The culvert's pictures: the worked example's sketch and the main window's corner picture.
#include "culvert/pictures.h"

#include <QPainterPath>

#include "frame/pictures.h"

namespace culvert {
namespace {

using namespace frame::sketch;

// Uniform load arrows along a slab, pointing from the side `from` (y) to the slab (y).
void SlabLoad(QPainter& p, double x1, double x2, double from, double to, const QString& label, int px) {
  p.save();
  p.setPen(QPen(kLoad, 1));
  p.drawLine(QPointF(x1, from), QPointF(x2, from));
  for (int i = 0; i <= 6; ++i) {
    const double x = x1 + (x2 - x1) * i / 6.0;
    Arrow(p, QPointF(x, from), QPointF(x, to), 3.5);
  }
  p.setFont(PixelFont("宋体", px - 1));
  const double y = from < to ? from - px - 1 : from + 1;
  p.drawText(QRectF(x1, y, x2 - x1, px), Qt::AlignCenter, label);
  p.restore();
}

// The one-cell culvert: 3000 wide and 2000 high on its axes, walls 0.3, top slab 0.3,
// bottom slab 0.4; 2 t/m down on the top slab, the ground's 2 t/m up under the bottom slab.
void CulvertSketch(QPainter& p, const QRectF& area, int px) {
  const double left = area.left() + px * 3.2, right = area.right() - px * 3.2;
  const double top = area.top() + px * 2.6, bottom = area.bottom() - px * 4.2;
  const double x0 = left, x1 = right, yTop = top, yBottom = bottom;
  const double sx = (x1 - x0) / 3000.0;
  auto thick = [&](double m) { return m * 1000 * sx; };

  // The slabs and walls drawn with their thickness, their axes blue.
  p.save();
  p.setPen(QPen(QColor(150, 150, 150), 1));
  p.setBrush(QColor(230, 230, 230));
  const double w = thick(0.3), ts = thick(0.3), bs = thick(0.4);
  QPainterPath outer, inner;
  outer.addRect(QRectF(x0 - w / 2, yTop - ts / 2, x1 - x0 + w, yBottom - yTop + ts / 2 + bs / 2));
  inner.addRect(QRectF(x0 + w / 2, yTop + ts / 2, x1 - x0 - w, yBottom - yTop - ts / 2 - bs / 2));
  p.drawPath(outer.subtracted(inner));
  p.setPen(QPen(kMember, 1.5, Qt::DashDotLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(QPointF(x0, yTop), QPointF(x1, yBottom)));
  p.restore();

  SlabLoad(p, x0, x1, yTop - ts / 2 - px * 1.4, yTop - ts / 2 - 1, QStringLiteral("q=2t/m"), px);
  SlabLoad(p, x0, x1, yBottom + bs / 2 + px * 1.4, yBottom + bs / 2 + 1, QStringLiteral("q=2t/m"), px);

  // Nodes from the bottom up and from left to right.
  NodeBox(p, QPointF(x0 + px * 1.2, yBottom - px * 1.1), "1", px);
  NodeBox(p, QPointF(x1 - px * 1.2, yBottom - px * 1.1), "2", px);
  NodeBox(p, QPointF(x0 + px * 1.2, yTop + px * 1.1), "3", px);
  NodeBox(p, QPointF(x1 - px * 1.2, yTop + px * 1.1), "4", px);

  // Thicknesses, in metres, inside the cell beside their members.
  p.save();
  p.setPen(QColor(200, 0, 200));
  p.setFont(PixelFont("宋体", px - 1));
  const double mid = (yTop + yBottom) / 2, inLeft = x0 + w / 2 + 3, inWidth = x1 - x0 - w - 6;
  p.drawText(QRectF(inLeft, yTop + ts / 2 + 2, inWidth, px), Qt::AlignCenter, QStringLiteral("顶板厚0.3"));
  p.drawText(QRectF(inLeft, yBottom - bs / 2 - px - 2, inWidth, px), Qt::AlignCenter,
             QStringLiteral("底板厚0.4"));
  p.drawText(QRectF(inLeft, mid - px / 2.0, inWidth, px), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("侧墙厚0.3"));
  p.restore();

  const int dpx = px - 1;
  DimensionH(p, x0, x1, yBottom + bs / 2 + px * 3.6, QStringLiteral("L(1)=3000"), dpx);
  DimensionV(p, yTop, yBottom, area.left() + px * 1.2, QStringLiteral("H=2000"), dpx);
}

}  // namespace

QImage ExampleSketch() {
  return Sheet(260, 340, [](QPainter& p) {
    Title(p, QRectF(0, 4, 260, 16), 13);
    CulvertSketch(p, QRectF(4, 26, 252, 204), 12);
    p.setPen(QColor(160, 160, 160));
    p.drawLine(QPointF(8, 238), QPointF(252, 238));
    NodeDetail(p, QRectF(40, 242, 180, 96), 12);
  });
}

QImage Background() {
  // A faint two-cell culvert in the corner of the main window.
  QImage image = Blank(180, 120);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(200, 212, 240), 3, Qt::SolidLine, Qt::SquareCap));
  p.drawRect(QRectF(20, 30, 140, 60));
  p.drawLine(QPointF(90, 30), QPointF(90, 90));
  return image;
}

}  // namespace culvert
