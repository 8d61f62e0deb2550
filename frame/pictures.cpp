// The frame program's pictures drawn with QPainter: the worked-example sketch and the main
// window's background picture.
#include "frame/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"

namespace frame {

namespace sketch {

QFont PixelFont(const QString& name, int px, bool bold) {
  QFont f = platform::MakeFont(name, 9, bold);
  f.setPixelSize(px);
  return f;
}

QImage Blank(int w, int h, const QColor& back) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(back);
  image.setDotsPerMeterX(3780);  // 96 pixels to the inch: shown and printed at screen size
  image.setDotsPerMeterY(3780);
  return image;
}

void Arrow(QPainter& p, QPointF from, QPointF to, double head) {
  p.drawLine(from, to);
  const QPointF d = to - from;
  const double len = std::hypot(d.x(), d.y());
  if (len <= 0) return;
  const QPointF u = d / len, n(-u.y(), u.x());
  QPolygonF tip{to, to - u * head + n * head * 0.5, to - u * head - n * head * 0.5};
  p.save();
  p.setBrush(p.pen().color());
  p.drawPolygon(tip);
  p.restore();
}

// A node number in a small box centred on the point.
void NodeBox(QPainter& p, QPointF at, const QString& number, int px) {
  p.save();
  p.setFont(PixelFont("宋体", px));
  const QRectF r(at.x() - px * 0.55, at.y() - px * 0.6, px * 1.1, px * 1.2);
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.drawText(r, Qt::AlignCenter, number);
  p.restore();
}

// A dimension between two points along x (horizontal) or y (vertical), text in the middle.
void DimensionH(QPainter& p, double x1, double x2, double y, const QString& text, int px) {
  p.save();
  p.setPen(QPen(kDimension, 1));
  p.drawLine(QPointF(x1, y), QPointF(x2, y));
  p.drawLine(QPointF(x1, y - 3), QPointF(x1, y + 3));
  p.drawLine(QPointF(x2, y - 3), QPointF(x2, y + 3));
  p.drawLine(QPointF(x1 - 2, y + 2), QPointF(x1 + 2, y - 2));
  p.drawLine(QPointF(x2 - 2, y + 2), QPointF(x2 + 2, y - 2));
  p.setFont(PixelFont("宋体", px));
  p.drawText(QRectF(x1, y - px - 1, x2 - x1, px), Qt::AlignCenter, text);
  p.restore();
}

void DimensionV(QPainter& p, double y1, double y2, double x, const QString& text, int px) {
  p.save();
  p.setPen(QPen(kDimension, 1));
  p.drawLine(QPointF(x, y1), QPointF(x, y2));
  p.drawLine(QPointF(x - 3, y1), QPointF(x + 3, y1));
  p.drawLine(QPointF(x - 3, y2), QPointF(x + 3, y2));
  p.drawLine(QPointF(x - 2, y1 + 2), QPointF(x + 2, y1 - 2));
  p.drawLine(QPointF(x - 2, y2 + 2), QPointF(x + 2, y2 - 2));
  p.setFont(PixelFont("宋体", px));
  // Text turned to read along the line, just left of it.
  p.translate(x - 2, (y1 + y2) / 2);
  p.rotate(-90);
  p.drawText(QRectF(-(y2 - y1) / 2, -px, y2 - y1, px), Qt::AlignCenter, text);
  p.restore();
}

}  // namespace sketch

namespace {

using namespace sketch;

// A fixed support under a column foot: a ground line with hatching.
void Fixed(QPainter& p, QPointF foot, double half) {
  p.save();
  p.setPen(QPen(kInk, 1));
  p.drawLine(QPointF(foot.x() - half, foot.y()), QPointF(foot.x() + half, foot.y()));
  for (double x = foot.x() - half; x < foot.x() + half; x += 3)
    p.drawLine(QPointF(x + 3, foot.y()), QPointF(x, foot.y() + 3));
  p.restore();
}

// The frame of the worked example inside `area`: columns at 0, 4500, 9000 mm, floors at
// 3600 and 6900 mm; no beam to the right of node 2, so the right column is one member
// over both storeys (the compound column).
void FrameSketch(QPainter& p, const QRectF& area, int px) {
  const double left = area.left() + px * 3.4, right = area.right() - px * 2.6;
  const double bottom = area.bottom() - px * 2.4, top = area.top() + px * 0.8;
  const double sx = (right - left) / 9000.0, sy = (bottom - top) / 6900.0;
  auto X = [&](double mm) { return left + mm * sx; };
  auto Y = [&](double mm) { return bottom - mm * sy; };
  const double x0 = X(0), x1 = X(4500), x2 = X(9000);
  const double g = Y(0), f1 = Y(3600), f2 = Y(6900);

  // Members.
  p.save();
  p.setPen(QPen(kMember, 2, Qt::SolidLine, Qt::SquareCap));
  for (double x : {x0, x1, x2}) p.drawLine(QPointF(x, g), QPointF(x, f2));
  p.drawLine(QPointF(x0, f1), QPointF(x1, f1));
  p.drawLine(QPointF(x0, f2), QPointF(x2, f2));
  p.restore();
  for (double x : {x0, x1, x2}) Fixed(p, QPointF(x, g), px * 0.7);

  // Lateral load of 0.3 t/m on the left column of the ground storey.
  p.save();
  p.setPen(QPen(kLoad, 1));
  const double reach = px * 1.3;
  p.drawLine(QPointF(x0 - reach, g - 2), QPointF(x0 - reach, f1 + 2));
  for (int i = 0; i <= 4; ++i) {
    const double y = f1 + 2 + (g - f1 - 4) * i / 4.0;
    Arrow(p, QPointF(x0 - reach, y), QPointF(x0 - 2, y), 3.5);
  }
  p.setFont(PixelFont("宋体", px - 1));
  p.drawText(QRectF(x0 + 4, (f1 + g) / 2 - px / 2.0, px * 5, px), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("q=0.3t/m"));
  p.restore();

  // Node numbers, from the bottom up and from left to right.
  NodeBox(p, QPointF(x0 + px * 0.75, f1 - px * 0.75), "1", px);
  NodeBox(p, QPointF(x1 + px * 0.75, f1 - px * 0.75), "2", px);
  NodeBox(p, QPointF(x0 + px * 0.75, f2 + px * 0.75), "4", px);
  NodeBox(p, QPointF(x1 + px * 0.75, f2 + px * 0.75), "5", px);
  NodeBox(p, QPointF(x2 - px * 0.75, f2 + px * 0.75), "6", px);

  // The compound column, named beside it.
  p.save();
  p.setPen(QPen(kLoad, 1));
  p.setFont(PixelFont("宋体", px - 1));
  const QRectF label(x2 + 3, (f1 + f2) / 2 - px * 1.6, px * 1.2, px * 3.4);
  p.drawText(label, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("复合柱"));
  p.restore();

  // Spans and storey heights in millimetres.
  const int dpx = px - 1;
  DimensionH(p, x0, x1, g + px * 1.9, QStringLiteral("L(1)=4500"), dpx);
  DimensionH(p, x1, x2, g + px * 1.9, QStringLiteral("L(2)=4500"), dpx);
  DimensionV(p, f1, g, area.left() + px * 1.3, QStringLiteral("H(1)=3600"), dpx);
  DimensionV(p, f2, f1, area.left() + px * 1.3, QStringLiteral("H(2)=3300"), dpx);
}

// A member section: a rectangle with its width b and height h.
void SectionDetail(QPainter& p, const QRectF& area, int px) {
  p.save();
  p.setFont(PixelFont("宋体", px));
  p.setPen(kInk);
  p.drawText(QRectF(area.left(), area.top(), area.width(), px + 2), Qt::AlignCenter,
             QStringLiteral("杆件断面"));
  const double w = std::min(area.width() * 0.35, area.height() * 0.3);
  const double h = w * 1.6;
  const QPointF c(area.center().x(), area.top() + px * 1.8 + h / 2);
  const QRectF r(c.x() - w / 2, c.y() - h / 2, w, h);
  p.setPen(QPen(kMember, 1.5));
  p.setBrush(QColor(220, 228, 255));
  p.drawRect(r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kDimension, 1));
  p.setFont(PixelFont("宋体", px - 1));
  const double below = r.bottom() + 5;
  Arrow(p, QPointF(c.x(), below), QPointF(r.left(), below), 3);
  Arrow(p, QPointF(c.x(), below), QPointF(r.right(), below), 3);
  p.drawText(QRectF(r.left() - px, below + 1, w + 2 * px, px + 1), Qt::AlignCenter,
             QStringLiteral("宽b"));
  const double side = r.right() + 5;
  Arrow(p, QPointF(side, c.y()), QPointF(side, r.top()), 3);
  Arrow(p, QPointF(side, c.y()), QPointF(side, r.bottom()), 3);
  p.drawText(QRectF(side + 2, c.y() - px / 2.0, px * 2.2, px), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("高h"));
  p.restore();
}

}  // namespace

namespace sketch {

// A node with its four member ends: 0 upper column, 1 right beam, 2 lower column, 3 left beam.
void NodeDetail(QPainter& p, const QRectF& area, int px) {
  p.save();
  p.setFont(PixelFont("宋体", px));
  p.setPen(kInk);
  p.drawText(QRectF(area.left(), area.top(), area.width(), px + 2), Qt::AlignCenter,
             QStringLiteral("节点杆端号"));
  const double arm = std::min(area.width(), area.height() - px * 2) * 0.36;
  const QPointF c(area.center().x(), area.top() + px * 1.6 + arm + 2);
  p.setPen(QPen(kMember, 2));
  p.drawLine(c + QPointF(0, -arm), c + QPointF(0, arm));
  p.drawLine(c + QPointF(-arm, 0), c + QPointF(arm, 0));
  p.setPen(kLoad);
  p.setFont(PixelFont("宋体", px - 1));
  const double d = arm * 0.55, off = px * 0.75;
  p.drawText(QRectF(c.x() + 2, c.y() - d - px / 2.0, px, px), Qt::AlignLeft | Qt::AlignVCenter, "0");
  p.drawText(QRectF(c.x() + d - px / 2.0, c.y() - off - px * 0.45, px, px), Qt::AlignCenter, "1");
  p.drawText(QRectF(c.x() + 2, c.y() + d - px / 2.0, px, px), Qt::AlignLeft | Qt::AlignVCenter, "2");
  p.drawText(QRectF(c.x() - d - px / 2.0, c.y() - off - px * 0.45, px, px), Qt::AlignCenter, "3");
  NodeBox(p, c, "K", px);
  p.restore();
}

void Title(QPainter& p, const QRectF& area, int px) {
  p.save();
  p.setPen(kInk);
  p.setFont(PixelFont("宋体", px, true));
  p.drawText(area, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("例一草图"));
  p.setFont(PixelFont("宋体", px - 3));
  p.setPen(kDimension);
  p.drawText(area.adjusted(0, 2, -6, 0), Qt::AlignRight | Qt::AlignTop, QStringLiteral("尺寸单位:mm"));
  p.restore();
}

// A white sheet with a grey border, drawn on by `draw`.
QImage Sheet(int w, int h, const std::function<void(QPainter&)>& draw) {
  QImage image = Blank(w, h);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    draw(p);
  }
  return image;
}

}  // namespace sketch

QImage ExampleSketchWide() {
  return Sheet(407, 226, [](QPainter& p) {
    Title(p, QRectF(0, 3, 260, 16), 13);
    // The window shows the upper 216 rows only: everything of weight stays above them.
    FrameSketch(p, QRectF(4, 20, 262, 192), 12);
    SectionDetail(p, QRectF(282, 8, 120, 100), 12);
    NodeDetail(p, QRectF(282, 114, 120, 98), 12);
    p.setPen(QColor(160, 160, 160));
    p.drawLine(QPointF(276, 8), QPointF(276, 210));
    p.drawLine(QPointF(286, 112), QPointF(398, 112));
  });
}

QImage ExampleSketchTall() {
  return Sheet(264, 356, [](QPainter& p) {
    Title(p, QRectF(0, 4, 264, 16), 13);
    FrameSketch(p, QRectF(2, 22, 258, 206), 11);
    p.setPen(QColor(160, 160, 160));
    p.drawLine(QPointF(8, 236), QPointF(256, 236));
    p.drawLine(QPointF(132, 242), QPointF(132, 350));
    SectionDetail(p, QRectF(6, 242, 122, 110), 11);
    NodeDetail(p, QRectF(136, 242, 122, 110), 11);
  });
}

QImage Background() {
  // A faint two-storey frame on its supports, in the corner of the main window.
  QImage image = Blank(180, 120);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor pale(200, 212, 240);
  p.setPen(QPen(pale, 3, Qt::SolidLine, Qt::FlatCap));
  for (double x : {30.0, 90.0, 150.0}) p.drawLine(QPointF(x, 100), QPointF(x, 20));
  p.drawLine(QPointF(30, 60), QPointF(90, 60));
  p.drawLine(QPointF(28.5, 20), QPointF(151.5, 20));
  p.setPen(QPen(pale, 1));
  for (double x : {30.0, 90.0, 150.0}) {
    p.drawLine(QPointF(x - 9, 100.5), QPointF(x + 9, 100.5));
    for (double h = x - 9; h < x + 9; h += 3) p.drawLine(QPointF(h + 3, 100.5), QPointF(h, 104));
  }
  return image;
}

}  // namespace frame
