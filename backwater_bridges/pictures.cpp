// Pellisk's reference pictures (see pictures.h).
#include "backwater_bridges/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/fonts.h"

namespace backwater_bridges {

namespace {

const QString kSong = QStringLiteral("宋体");

QImage Blank(QSize px) {
  QImage image(px.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void Heading(QPainter& g, const QRectF& r, const QString& text) {
  g.setFont(platform::MakeFont(kSong, 9, true));
  g.drawText(QRectF(r.left(), r.top(), r.width(), 16), Qt::AlignCenter, text);
  g.setFont(platform::MakeFont(kSong, 7.5));
}

// An arrow from `from` to `to`, its head at `to`.
void Arrow(QPainter& g, QPointF from, QPointF to) {
  g.drawLine(from, to);
  const QPointF d = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
  const QPointF n(-d.y(), d.x());
  g.drawLine(to, to - 6 * d + 3 * n);
  g.drawLine(to, to - 6 * d - 3 * n);
}

// A water level mark: a short line with the triangle ∇ above its middle and its name under
// the line, ending where the line ends (a long name stays over its own water).
void LevelMark(QPainter& g, double x1, double x2, double y, const QString& name) {
  g.setPen(QPen(Qt::blue, 1.5));
  g.drawLine(QPointF(x1, y), QPointF(x2, y));
  g.setPen(QPen(Qt::black, 1));
  const double xm = (x1 + x2) / 2;
  QPolygonF v;
  v << QPointF(xm - 4, y - 7) << QPointF(xm + 4, y - 7) << QPointF(xm, y - 1);
  g.drawPolygon(v);
  if (!name.isEmpty()) g.drawText(QRectF(x1, y + 1, x2 - x1, 14), Qt::AlignRight | Qt::AlignTop, name);
}

// Section 0 across: the main channel with the side channel beside it, five levels.
void CrossSection(QPainter& g, const QRectF& r) {
  Heading(g, r, QStringLiteral("0断面"));
  const double x0 = r.left() + 8, w = r.width() - 16, top = r.top() + 26, bottom = r.bottom() - 8;
  const double step = (bottom - top) / 6;
  QPolygonF bank;
  bank << QPointF(x0 + w * 0.06, top) << QPointF(x0 + w * 0.2, bottom - step)
       << QPointF(x0 + w * 0.3, bottom) << QPointF(x0 + w * 0.46, bottom)
       << QPointF(x0 + w * 0.54, bottom - step * 1.5) << QPointF(x0 + w * 0.72, bottom - step * 1.8)
       << QPointF(x0 + w * 0.9, top);
  g.setPen(QPen(Qt::black, 1.5));
  g.drawPolyline(bank);
  g.setPen(QPen(Qt::black, 1, Qt::DashLine));
  g.drawLine(QPointF(x0 + w * 0.54, top), QPointF(x0 + w * 0.54, bottom - step * 1.5));
  g.setPen(QPen(Qt::black, 1));
  // Where the right bank stands at height y: each level line ends there, and its name keeps
  // clear of it.
  const QPolygonF right = bank.mid(3);
  auto rightBank = [&right](double y) {
    for (int k = 1; k < right.size(); ++k) {
      const QPointF a = right[k - 1], b = right[k];
      if (y <= a.y() && y >= b.y()) return a.x() + (b.x() - a.x()) * (a.y() - y) / (a.y() - b.y());
    }
    return right.back().x();
  };
  for (int j = 0; j <= 4; ++j) {
    const double y = bottom - step * (j + 1);
    g.drawLine(QPointF(x0 + w * 0.14, y), QPointF(std::min(x0 + w * 0.84, rightBank(y)), y));
    const double zx = std::max(x0 + w * 0.85, rightBank(y - 8) + 3);
    g.drawText(QPointF(zx, y + 3), QStringLiteral("Z(0,%1)").arg(j));
    g.drawText(QPointF(x0 + w * 0.22, y - 1), QStringLiteral("B(0,%1)").arg(j));
    g.drawText(QPointF(x0 + w * 0.58, y - 1), QStringLiteral("BL(0,%1)").arg(j));
  }
  g.drawText(QPointF(x0 + w * 0.32, bottom - 2), "W(0)");
  g.drawText(QPointF(x0 + w * 0.26, top - 2), QStringLiteral("主槽"));
  g.drawText(QPointF(x0 + w * 0.62, top - 2), QStringLiteral("边槽"));
}

// The river along: sections 0 to 4 with their reaches, stations and the starting level.
void LongSection(QPainter& g, const QRectF& r) {
  Heading(g, r, QStringLiteral("河道纵剖"));
  const double left = r.left() + 14, right = r.right() - 10, bed = r.bottom() - 30;
  const double stations[] = {0, 300, 700, 1100, 1400};
  auto x = [&](double s) { return left + (right - left) * s / 1400; };
  g.setPen(QPen(Qt::black, 1.5));
  g.drawLine(QPointF(x(0), bed), QPointF(x(1400), bed - 24));
  g.setPen(QPen(Qt::blue, 1.5));
  g.drawLine(QPointF(x(0), bed - 36), QPointF(x(1400), bed - 58));
  g.setPen(QPen(Qt::black, 1));
  const char* marks[] = {"0+000", "0+300", "0+700", "1+100", "1+400"};
  for (int i = 0; i <= 4; ++i) {
    const double xi = x(stations[i]);
    g.drawLine(QPointF(xi, bed - 24.0 * stations[i] / 1400 + 4), QPointF(xi, r.top() + 34));
    g.drawText(QPointF(xi - 12, r.top() + 30), QStringLiteral("%1断面").arg(i));
    g.drawText(QPointF(xi - 14, r.bottom() - 2), marks[i]);
    if (i == 0) continue;
    const double xm = (x(stations[i - 1]) + xi) / 2;
    g.drawText(QPointF(xm - 12, bed + 14), QStringLiteral("L(%1)").arg(i));
    g.drawText(QPointF(xm - 18, r.top() + 48), QStringLiteral("Q(%1)").arg(i));
    g.drawText(QPointF(xm - 18, r.top() + 60), QStringLiteral("N0(%1)").arg(i));
  }
  // The starting level at section 0, in two lines above the water so that it stays inside the
  // first reach.
  g.drawText(QPointF(x(0) + 3, bed - 57), QStringLiteral("起推水位"));
  g.drawText(QPointF(x(0) + 3, bed - 45), QStringLiteral("∇ZC"));
  const double ya = r.top() + 74;
  Arrow(g, QPointF(x(1000), ya), QPointF(x(600), ya));
}

// The bridge opening across: spans of width b between piers on their bottom elevation.
void Opening(QPainter& g, const QRectF& r) {
  Heading(g, r, QStringLiteral("桥孔断面"));
  const double left = r.left() + 8, right = r.right() - 8, deck = r.top() + 30, bed = r.bottom() - 26;
  g.setPen(QPen(Qt::black, 2));
  g.drawLine(QPointF(left, deck), QPointF(right, deck));
  g.drawLine(QPointF(left, bed), QPointF(right, bed));
  g.setPen(QPen(Qt::black, 1));
  const int spans = 3;
  const double pier = 6, span = (right - left - (spans + 1) * pier) / spans;
  for (int k = 0; k <= spans; ++k) {
    const double x = left + k * (span + pier);
    g.fillRect(QRectF(x, deck, pier, bed - deck), Qt::gray);
    if (k == spans) break;
    g.drawText(QPointF(x + pier + span / 2 - 3, bed + 12), "b");
  }
  LevelMark(g, left + 4, right - 4, deck + (bed - deck) * 0.4, QString());
  g.drawText(QPointF(left, r.bottom() - 2), QStringLiteral("底高程"));
}

// The entrance across: a trapezoid with side slopes 1:M2 and 1:M3 on its bottom width B2.
void Entrance(QPainter& g, const QRectF& r) {
  Heading(g, r, QStringLiteral("进口断面"));
  const double left = r.left() + 10, right = r.right() - 10, top = r.top() + 30, bed = r.bottom() - 26;
  const double inset = (right - left) * 0.25;
  QPolygonF t;
  t << QPointF(left, top) << QPointF(left + inset, bed) << QPointF(right - inset, bed)
    << QPointF(right, top);
  g.setPen(QPen(Qt::black, 1.5));
  g.drawPolyline(t);
  g.setPen(QPen(Qt::black, 1));
  // The slopes' names inside the channel, each beside its bank.
  const double ym = (top + bed) / 2;
  g.drawText(QRectF(left + inset / 2 + 4, ym - 7, 40, 14), Qt::AlignLeft | Qt::AlignVCenter, "1:M2");
  g.drawText(QRectF(right - inset / 2 - 44, ym - 7, 40, 14), Qt::AlignRight | Qt::AlignVCenter, "1:M3");
  g.drawText(QPointF((left + right) / 2 - 8, bed - 4), "B2");
  LevelMark(g, left + inset * 0.4, right - inset * 0.4, top + (bed - top) * 0.3, QString());
  g.drawText(QPointF(left, r.bottom() - 2), QStringLiteral("进口底高程"));
}

// Along a structure: the upstream level H2 falling to the downstream level over the bridge's
// bottom or the weir's crest, the approach velocity V1.
void Along(QPainter& g, const QRectF& r, bool weir) {
  Heading(g, r, weir ? QStringLiteral("建陂纵剖") : QStringLiteral("建桥纵剖"));
  const double left = r.left() + 6, right = r.right() - 6, bed = r.bottom() - 26;
  const double room = bed - (r.top() + 24), mid = (left + right) / 2;
  const double up = bed - 0.62 * room, down = bed - 0.45 * room;
  g.setPen(QPen(Qt::black, 1.5));
  g.drawLine(QPointF(left, bed), QPointF(right, bed));
  if (weir) {
    const double crest = bed - 0.38 * room;
    QPainterPath body;
    body.moveTo(mid - 30, bed);
    body.quadTo(mid - 14, crest - 4, mid, crest);
    body.quadTo(mid + 14, crest + 4, mid + 34, bed);
    g.drawPath(body);
    g.setPen(QPen(Qt::black, 1));
    g.drawText(QPointF(mid - 16, bed + 12), QStringLiteral("陂顶高程"));
  } else {
    g.fillRect(QRectF(mid - 22, bed - 0.85 * room, 44, 8), Qt::gray);
    g.fillRect(QRectF(mid - 3, bed - 0.85 * room, 6, 0.85 * room), Qt::gray);
    g.setPen(QPen(Qt::black, 1));
    g.drawText(QPointF(left + 2, bed + 12), QStringLiteral("进口断面"));
    g.drawText(QPointF(mid - 14, bed + 12), QStringLiteral("桥断面"));
    g.drawText(QPointF(right - 30, bed - 4), QStringLiteral("底高程"));
    g.drawLine(QPointF(mid + 26, up), QPointF(mid + 26, down));
    g.drawText(QPointF(mid + 29, (up + down) / 2 + 3), "Z1");
  }
  LevelMark(g, left, mid - 24, up, "H2");
  LevelMark(g, mid + 24, right, down, QStringLiteral("下游水位"));
  Arrow(g, QPointF(left + 4, up + 14), QPointF(left + 34, up + 14));
  g.drawText(QPointF(left + 8, up + 26), "V1");
}

}  // namespace

QImage ExampleTwoPicture(QSize px) {
  QImage image = Blank(px);
  QPainter g(&image);
  g.setRenderHint(QPainter::Antialiasing);
  // The window's heading label covers the top left corner: the section starts below it.
  const double w = px.width(), h = px.height(), top = h * 0.14;
  Heading(g, QRectF(w * 0.42, 2, w * 0.56, 16), QStringLiteral("工程二示意图"));
  CrossSection(g, QRectF(4, top, w * 0.4, h - top - 2));
  LongSection(g, QRectF(w * 0.42, 18, w * 0.56, h - 20));
  return image;
}

QImage StructurePicture(QSize px) {
  QImage image = Blank(px);
  QPainter g(&image);
  g.setRenderHint(QPainter::Antialiasing);
  const double w = px.width(), h = px.height() * 0.78;
  Heading(g, QRectF(0, 2, w, 16), QStringLiteral("工程示意图"));
  const double q = w / 4;
  Opening(g, QRectF(0, 18, q, h - 18));
  Entrance(g, QRectF(q, 18, q, h - 18));
  Along(g, QRectF(2 * q, 18, q, h - 18), false);
  Along(g, QRectF(3 * q, 18, q, h - 18), true);
  return image;
}

}  // namespace backwater_bridges
