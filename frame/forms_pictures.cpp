// The pictures of the load tables: for each load kind a small sketch of the member with
// its load drawn in the direction that counts as positive.
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "frame/forms.h"
#include "platform/fonts.h"

namespace frame {
namespace {

// A drawing on a white picture in device pixels, with the few strokes the sketches need.
class Sketch {
 public:
  explicit Sketch(QSize px) : image_(px.expandedTo(QSize(8, 8)), QImage::Format_RGB32) {
    image_.fill(Qt::white);
    p_.begin(&image_);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setPen(QPen(Qt::black, 1));
    QFont f = platform::MakeFont(QStringLiteral("宋体"), 8);
    f.setPixelSize(11);
    p_.setFont(f);
  }
  QImage Done() {
    p_.end();
    return image_;
  }
  QPainter& p() { return p_; }

  void Line(QPointF a, QPointF b, double width = 1) {
    p_.setPen(QPen(Qt::black, width));
    p_.drawLine(a, b);
  }
  // An arrow from a to b with its head at b.
  void Arrow(QPointF a, QPointF b) {
    Line(a, b);
    const double ang = std::atan2(b.y() - a.y(), b.x() - a.x());
    const double len = std::min(4.0, std::hypot(b.x() - a.x(), b.y() - a.y()) * 0.6);
    QPolygonF head;
    head << b << b - QPointF(len * std::cos(ang - 0.45), len * std::sin(ang - 0.45))
         << b - QPointF(len * std::cos(ang + 0.45), len * std::sin(ang + 0.45));
    p_.setBrush(Qt::black);
    p_.drawPolygon(head);
    p_.setBrush(Qt::NoBrush);
  }
  // A fixed support: a wall across the member at `at`, hatched on the side away from it.
  void Wall(QPointF at, bool vertical, double side) {
    const double s = 7;
    if (vertical) {
      Line(at - QPointF(0, s), at + QPointF(0, s), 1.5);
      for (double d = -s; d <= s; d += 3.5) Line(at + QPointF(0, d), at + QPointF(side * 3.5, d + 3.5));
    } else {
      Line(at - QPointF(s, 0), at + QPointF(s, 0), 1.5);
      for (double d = -s; d <= s; d += 3.5) Line(at + QPointF(d, 0), at + QPointF(d + 3.5, side * 3.5));
    }
  }
  // A break mark across a column at height y.
  void Break(double x, double y) {
    QPainterPath path(QPointF(x - 7, y));
    path.lineTo(x - 2, y);
    path.lineTo(x - 1, y - 3);
    path.lineTo(x + 1, y + 3);
    path.lineTo(x + 2, y);
    path.lineTo(x + 7, y);
    p_.setPen(QPen(Qt::black, 1));
    p_.drawPath(path);
  }
  // A dimension between two points on one horizontal or vertical line, its label beside it.
  void Dim(QPointF a, QPointF b, const QString& label) {
    p_.setPen(QPen(Qt::darkGray, 1));
    p_.drawLine(a, b);
    const bool horizontal = std::abs(b.y() - a.y()) < 0.5;
    const QPointF t = horizontal ? QPointF(0, 2.5) : QPointF(2.5, 0);
    p_.drawLine(a - t, a + t);
    p_.drawLine(b - t, b + t);
    const QPointF mid = (a + b) / 2;
    Text(horizontal ? mid + QPointF(0, 6) : mid + QPointF(6, 0), label);
  }
  void Text(QPointF centre, const QString& s) {
    p_.setPen(Qt::black);
    const QRectF r(centre.x() - 20, centre.y() - 7, 40, 14);
    p_.drawText(r, Qt::AlignCenter, s);
  }
  // A couple drawn as an open circle with an arrow head, turning clockwise.
  void Couple(QPointF c, double r) {
    p_.setPen(QPen(Qt::black, 1));
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p_.drawArc(box, 200 * 16, -250 * 16);
    const double a = (200.0 - 250.0) * M_PI / 180.0;
    const QPointF end(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    Arrow(end + QPointF(-3, -3), end);
  }
  // Arrows onto a member along a load; `at` gives each arrow's foot, `len` its length.
  template <class Foot, class Len>
  void Load(double from, double to, int count, Foot at, Len len, QPointF dir) {
    QPointF previous;
    for (int i = 0; i <= count; ++i) {
      const double u = from + (to - from) * i / count;
      const QPointF foot = at(u);
      const QPointF tail = foot - dir * len(u);
      if (len(u) > 1.5) Arrow(tail, foot);
      if (i > 0) Line(previous, tail);  // the outline of the load
      previous = tail;
    }
  }

 private:
  QImage image_;
  QPainter p_;
};

void Separator(Sketch& s, double y, double width) {
  s.p().setPen(QPen(QColor(180, 180, 180), 1));
  s.p().drawLine(QPointF(0, y), QPointF(width, y));
}

}  // namespace

QImage BeamPicture(QSize px) {
  Sketch s(px);
  const double w = px.width(), h = px.height() / 7.0;
  for (int panel = 0; panel < 7; ++panel) {
    const double top = panel * h;
    if (panel) Separator(s, top, w);
    const double x0 = 12, x1 = w - 12, beam = top + h * 0.55, load = top + h * 0.18;
    const double dimY = top + h * 0.8;
    auto X = [&](double u) { return x0 + (x1 - x0) * u; };
    auto foot = [&](double u) { return QPointF(X(u), beam - 1); };
    const QPointF down(0, 1);
    s.Line({x0, beam}, {x1, beam}, 2);
    s.Wall({x0, beam}, true, -1);
    s.Wall({x1, beam}, true, 1);
    const double full = beam - 1 - load;
    const double a = 0.4;
    switch (panel) {
      case 0:  // uniform
        s.Load(0, 1, 10, foot, [&](double) { return full; }, down);
        s.Text({X(0.5), load - 6}, "q");
        s.Dim({x0, dimY}, {x1, dimY}, "L");
        break;
      case 1:  // uniform over A from the left end
        s.Load(0, a, 4, foot, [&](double) { return full; }, down);
        s.Text({X(a / 2), load - 6}, "q");
        s.Dim({x0, dimY}, {X(a), dimY}, "A");
        break;
      case 2:  // uniform over A at the right end, the rest B
        s.Load(1 - a, 1, 4, foot, [&](double) { return full; }, down);
        s.Text({X(1 - a / 2), load - 6}, "q");
        s.Dim({x0, dimY}, {X(1 - a), dimY}, "B");
        s.Dim({X(1 - a), dimY}, {x1, dimY}, "A");
        break;
      case 3:  // triangle rising to the right
        s.Load(0, 1, 10, foot, [&](double u) { return full * u; }, down);
        s.Text({X(0.92), load - 6}, "q");
        s.Dim({x0, dimY}, {x1, dimY}, "L");
        break;
      case 4:  // triangle falling to the right
        s.Load(0, 1, 10, foot, [&](double u) { return full * (1 - u); }, down);
        s.Text({X(0.08), load - 6}, "q");
        s.Dim({x0, dimY}, {x1, dimY}, "L");
        break;
      case 5:  // concentrated moment at A
        s.Couple({X(a), beam}, std::min(8.0, h * 0.22));
        s.Text({X(a) + 14, load - 2}, "M");
        s.Dim({x0, dimY}, {X(a), dimY}, "A");
        s.Dim({X(a), dimY}, {x1, dimY}, "B");
        break;
      case 6:  // point load at A
        s.Arrow({X(a), load}, {X(a), beam - 1});
        s.Text({X(a) + 9, load}, "P");
        s.Dim({x0, dimY}, {X(a), dimY}, "A");
        s.Dim({X(a), dimY}, {x1, dimY}, "B");
        break;
    }
  }
  return s.Done();
}

QImage ColumnPicture(QSize px) {
  Sketch s(px);
  const double w = px.width(), h = px.height() / 5.0;
  for (int panel = 0; panel < 5; ++panel) {
    const double top = panel * h;
    if (panel) Separator(s, top, w);
    const double xc = w * 0.55, y0 = top + 8, y1 = top + h - 8, xl = w * 0.12;
    const double dimX = w * 0.85;
    auto Y = [&](double u) { return y1 + (y0 - y1) * u; };  // u = 0 at the foot, 1 at the top
    auto foot = [&](double u) { return QPointF(xc - 1, Y(u)); };
    const QPointF right(1, 0);
    s.Line({xc, y0}, {xc, y1}, 2);
    s.Break(xc, y0);
    s.Break(xc, y1);
    const double full = xc - 1 - xl;
    const double a = 0.4;
    switch (panel) {
      case 0:  // uniform
        s.Load(0.05, 0.95, 8, foot, [&](double) { return full; }, right);
        s.Text({xl, Y(0.97) + 2}, "q");
        s.Dim({dimX, y0}, {dimX, y1}, "H");
        break;
      case 1:  // triangle, q at the top
        s.Load(0.05, 0.95, 8, foot, [&](double u) { return full * u; }, right);
        s.Text({xl, Y(0.97) + 2}, "q");
        s.Dim({dimX, y0}, {dimX, y1}, "H");
        break;
      case 2:  // triangle, q at the foot
        s.Load(0.05, 0.95, 8, foot, [&](double u) { return full * (1 - u); }, right);
        s.Text({xl, Y(0.03) - 2}, "q");
        s.Dim({dimX, y0}, {dimX, y1}, "H");
        break;
      case 3:  // concentrated moment at A above the foot
        s.Couple({xc, Y(a)}, std::min(7.0, w * 0.14));
        s.Text({xl + 2, Y(a) - 9}, "M");
        s.Dim({dimX, Y(a)}, {dimX, y1}, "A");
        break;
      case 4:  // point load at A above the foot
        s.Arrow({xl, Y(a)}, {xc - 1, Y(a)});
        s.Text({xl + 2, Y(a) - 8}, "P");
        s.Dim({dimX, Y(a)}, {dimX, y1}, "A");
        break;
    }
  }
  return s.Done();
}

QImage CantileverPicture(QSize px, Side side) {
  Sketch s(px);
  const double w = px.width(), h = px.height() / 4.0;
  const bool left = side == Side::Left;  // the left cantilever is fixed at its right end
  for (int panel = 0; panel < 4; ++panel) {
    const double top = panel * h;
    if (panel) Separator(s, top, w);
    const double xs = left ? w - 14 : 14, xf = left ? 14 : w - 14;  // support, free end
    const double beam = top + h * 0.55, load = top + h * 0.2, dimY = top + h * 0.82;
    auto X = [&](double u) { return xs + (xf - xs) * u; };  // u = 0 at the support
    auto foot = [&](double u) { return QPointF(X(u), beam - 1); };
    const QPointF down(0, 1);
    s.Line({xs, beam}, {xf, beam}, 2);
    s.Wall({xs, beam}, true, left ? 1 : -1);
    const double full = beam - 1 - load;
    const double a = 0.45;
    switch (panel) {
      case 0:  // uniform
        s.Load(0, 1, 8, foot, [&](double) { return full; }, down);
        s.Text({X(0.5), load - 6}, "q");
        s.Dim({X(0), dimY}, {X(1), dimY}, "L");
        break;
      case 1:  // uniform over A at the free end
        s.Load(1 - a, 1, 4, foot, [&](double) { return full; }, down);
        s.Text({X(1 - a / 2), load - 6}, "q");
        s.Dim({X(1 - a), dimY}, {X(1), dimY}, "A");
        s.Dim({X(0), dimY}, {X(1 - a), dimY}, "L-A");
        break;
      case 2:  // triangle, largest at the support
        s.Load(0, 1, 8, foot, [&](double u) { return full * (1 - u); }, down);
        s.Text({X(0.06), load - 6}, "q");
        s.Dim({X(0), dimY}, {X(1), dimY}, "L");
        break;
      case 3:  // point load at A from the support
        s.Arrow({X(a), load}, {X(a), beam - 1});
        s.Text({X(a) + 9, load}, "P");
        s.Dim({X(0), dimY}, {X(a), dimY}, "A");
        s.Dim({X(a), dimY}, {X(1), dimY}, "B");
        break;
    }
  }
  return s.Done();
}

}  // namespace frame
