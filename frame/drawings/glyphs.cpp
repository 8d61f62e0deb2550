// The glyphs of a load sketch: arrow scales, labels, arrow heads, and the uniform, partial and
// triangular loads of a member (see glyphs.h).
#include "frame/drawings/glyphs.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"

namespace frame::drawings {

void LoadState(Pen& s) {
  s.out.Color(draw::kRed);
  s.out.FontSize(8);
  s.out.Bold(false);
  s.out.Width(1);
}

// Returns 0 for a zero QMB, so no division by zero; the sign of QMB is dropped. With QMB = 8 and
// factor 5, |8|^(1/3) = 2 and the result is 5 / 59.4 ≈ 0.084.
Real ArrowFactor(Real qmb, double factor) {
  if (qmb == 0) return 0;
  return static_cast<Real>(factor / (29.7 * std::pow(std::fabs(qmb), 1.0 / 3)));
}

// Because the lower bound is tested first, a lower bound above the upper one wins: lo = 2, hi = 1
// and length 1.5 give 2.
Real Bounded(double length, double lo, double hi) {
  Real v = static_cast<Real>(length);
  const Real low = static_cast<Real>(lo), high = static_cast<Real>(hi);
  if (low > v)
    v = low;
  else if (high < v)
    v = high;
  return v;
}

Real BeamArrow(const Fields& w, double v) {
  const double sh = w.SH();
  // The cube root flattens the range of loads: before the bounds, a load eight times another gets
  // an arrow only twice as long.
  return Bounded(std::pow(std::fabs(v), 1.0 / 3) * w.AK, 2.5 * sh / 297, 8 * sh / 297);
}

Real ColumnArrow(const Fields& w, double v, double lo, double hi) {
  const double sw = w.SW();
  return Bounded(std::pow(std::fabs(v), 1.0 / 3) * w.AKC, lo * sw / 210, hi * sw / 210);
}

// Smaller y is higher on the sheet. A floor of 0 or less means there is no floor. A y at or above
// the member is left alone. So is a label whose bottom, y + TH, stays within the floor. Example: Y
// = 100, floor = 150, TH = 10 and y = 145 reach 155, so the top becomes max(100, 140) = 140.
double LabelTop(const Pen& s, double y) {
  const double floor = s.room.floor;
  if (floor <= 0 || y <= s.Y() || y + s.w.TH <= floor) return y;
  return std::max(s.Y(), floor - s.w.TH);
}

void Label(Pen& s, double x, double y, const char* prefix, double value, const char* mask,
           bool setRed) {
  // Without setRed the pen keeps its current colour.
  if (setRed) s.out.Color(draw::kRed);
  s.out.Text(x, LabelTop(s, y), std::string(prefix) + common::Format(value, mask));
}

void Value(Pen& s, double x, double y, double value, const char* mask) {
  // Leaves the pen black for any text drawn after it.
  s.out.Color(draw::kBlack);
  s.out.Text(x, LabelTop(s, y), common::Format(value, mask));
}

namespace {

// The end of a label's leader wanted at `ye`, the label standing `up` lines above it: moved
// with the label where the floor lifts it.
double LiftedLeader(const Pen& s, double ye, double up) {
  // The exact comparison works because LabelTop returns y unchanged when it does not lift.
  // Example: ye = 200, up = 0.5 and TH = 10 give top = 195. If the floor lifts that to 180, the
  // leader ends at 185.
  const double top = ye - up * s.w.TH, lifted = LabelTop(s, top);
  return lifted == top ? ye : lifted + up * s.w.TH;
}

}  // namespace

// The three LineTo calls start from the pen's current point, so the pen must already stand at the
// tip, as it does after a shaft drawn to it. They close the triangle tip, corner, corner, tip.
void VerticalHead(Pen& s, double x, double tip, int tailSide, double ah, double aw,
                  int first) {
  s.out.LineTo(x + first * aw, tip + tailSide * ah, draw::kRed);
  s.out.LineTo(x - first * aw, tip + tailSide * ah, draw::kRed);
  s.out.LineTo(x, tip, draw::kRed);
}

void VerticalArrow(Pen& s, double x, double tail, double tip, double ah, double aw,
                   int first) {
  s.out.Line(x, tail, x, tip, draw::kRed);
  // A tail above the tip (tail < tip) puts the head's corners on the smaller-y side.
  VerticalHead(s, x, tip, tail < tip ? -1 : 1, ah, aw, first);
}

void HorizontalHead(Pen& s, double tip, double y, int tailSide, double aw, double ah,
                    int first) {
  s.out.LineTo(tip + tailSide * aw, y + first * ah, draw::kRed);
  s.out.LineTo(tip + tailSide * aw, y - first * ah, draw::kRed);
  s.out.LineTo(tip, y, draw::kRed);
}

// Above the member (a positive load) is the side of smaller y.
static int SideOf(double q) { return q > 0 ? -1 : 1; }

// AH and AW are written into the shared fields, so later glyphs see them.
void Uniform(Pen& s, const UniformGlyph& glyph, double q, double x0, int dir, double length) {
  if (q == 0) return;
  Fields& w = s.w;
  const int side = SideOf(q);
  const UniformGlyph::Side& g = q > 0 ? glyph.above : glyph.below;
  // The arrows run from a tail line AQ off the member, on the load's side, to the member at y.
  const double y = s.Y(), tail = y + side * w.AQ;
  w.AH = static_cast<Real>(0.3 * w.AQ);
  w.AW = static_cast<Real>(0.1 * w.TW);
  s.out.Line(x0, tail, x0 + dir * length, tail, draw::kRed);
  // Draws intervals + 1 arrows. With 4 intervals over length 6 they stand at 0, 1.5, 3, 4.5 and 6
  // along dir.
  for (int ia = 0; ia <= glyph.intervals; ++ia) {
    const double x = x0 + dir * (ia * length / glyph.intervals);
    VerticalArrow(s, x, tail, y, w.AH, w.AW);
  }
  const double xe = x0 + dir * g.to * length;
  const double ye = LiftedLeader(s, y + side * (g.h * s.H() + g.aq * w.AQ), g.labelUp);
  s.out.Line(x0 + dir * g.from * length, y + side * 0.5 * w.AQ, xe, ye, draw::kRed);
  Label(s, xe - g.labelLeft * w.TW, ye - g.labelUp * w.TH, "q=", q, "##0.00");
}

namespace {

// The number of arrow intervals of a partial load and their spacing. A count that rounds to
// 0, a member of length 0 or a count beyond 16 bits gives a single arrow at the origin.
void PartialArrows(Fields& w, double a, double perLength, double memberLength) {
  std::optional<common::Int> count;
  // Ties go to even: 2·1.25 / 1 = 2.5 gives 2 intervals. Example: a = 2, perLength = 10 and
  // memberLength = 6 give 3.33, so 3 intervals with SA ≈ 0.667.
  if (memberLength != 0) count = common::RoundHalfEven16(a * perLength / memberLength);
  if (!count || *count == 0) {
    w.KA = 0;
    w.SA = 0;
    return;
  }
  w.KA = *count;
  w.SA = static_cast<Real>(a / w.KA);
}

void PartialDimensionOf(Pen& s, const PartialGlyph& glyph, const PartialDimension& d,
                        int side, double a, double origin, int dir) {
  const Fields& w = s.w;
  // yd uses −side, so the dimension lies on the side opposite the load.
  const double y = s.Y(), yd = y - side * d.level * s.H(), far = origin + dir * a;
  const double along = d.along * w.AH;
  s.out.Line(origin + dir * along, yd + d.firstSide * d.firstAcross * w.AW, origin, yd,
             draw::kBlack);
  s.out.LineTo(far, yd, draw::kBlack);
  s.out.LineTo(far - dir * along, yd - d.firstSide * d.lastAcross * w.AW, draw::kBlack);
  const double reach = y - side * d.reach * s.H();
  s.out.Line(far, y, far, reach, draw::kBlack);
  if (d.atOrigin) s.out.Line(origin, y, origin, reach, draw::kBlack);
  Value(s, origin + dir * 0.5 * a - w.TW, yd - 1.5 * w.TH, a, glyph.mask);
}

}  // namespace

void Partial(Pen& s, const PartialGlyph& glyph, double q, double a, double origin, int dir,
             double memberLength, bool onBand, bool negativeDim) {
  if (q == 0) return;
  Fields& w = s.w;
  const int side = SideOf(q);
  // The arrow length scales this q through whatever AK the caller has set.
  w.AL = BeamArrow(w, q);
  PartialArrows(w, a, glyph.perLength, memberLength);
  w.AH = static_cast<Real>(0.3 * w.AL);
  w.AW = static_cast<Real>(0.1 * w.TW);
  // With onBand the tips stand on the uniform load's tail line, AQ off the member. The tails lie a
  // further AL out.
  const double y = s.Y(), tip = y + side * (onBand ? w.AQ : 0.0), tail = tip + side * w.AL;
  s.out.Line(origin, tail, origin + dir * a, tail, draw::kRed);
  // The loop counts with the shared w.IA, which is left at KA + 1. With KA = 0 only the origin's
  // arrow is drawn.
  for (w.IA = 0; w.IA <= w.KA; ++w.IA)
    VerticalArrow(s, origin + dir * (w.IA * static_cast<double>(w.SA)), tail, tip, w.AH, w.AW,
                  glyph.headFirst);
  // This x is not multiplied by dir, so the sign of leaderTo alone picks the side.
  const double xe = origin + glyph.leaderTo * w.SA;
  const double rise = 0.1 * s.H() + 2.0 * w.AL + glyph.riseAQ * w.AQ;
  const double ye = LiftedLeader(s, y + side * rise, 0.5);
  // The leader starts at the third arrow (2·SA), halfway along it; with SA = 0 it starts at the
  // origin.
  s.out.Line(origin + dir * 2.0 * w.SA, tip + side * 0.5 * w.AL, xe, ye, draw::kRed);
  Label(s, xe - glyph.labelLeft * w.TW, ye - 0.5 * w.TH, "q=", q, glyph.mask);
  const PartialDimension& d = q > 0 ? glyph.positive : glyph.negative;
  if (d.drawn && (q > 0 || negativeDim)) PartialDimensionOf(s, glyph, d, side, a, origin, dir);
}

void Triangle(Pen& s, const TriangleGlyph& glyph, double q, double x0, int dir,
              double length, double base) {
  Fields& w = s.w;
  // n selects the glyph's column: 0 for a positive q, 1 for a negative one.
  const int side = SideOf(q), n = q > 0 ? 0 : 1;
  w.KA = glyph.intervals;
  w.SA = static_cast<Real>(length / w.KA);
  // AH follows the AL that the caller has set.
  w.AH = static_cast<Real>(0.3 * w.AL);
  w.AW = static_cast<Real>(0.1 * w.TW);
  const double yb = s.Y() + side * base;
  // A rising load goes from share 0 at x0 to 1 at the far end. With 4 intervals the shares are 0,
  // 0.25, 0.5, 0.75 and 1.
  auto share = [&](int ia) {
    return (glyph.rising ? ia : w.KA - ia) / static_cast<double>(w.KA);
  };
  const double x1 = x0 + dir * length;
  s.out.Line(x0, yb + side * share(0) * w.AL, x1, yb + side * share(w.KA) * w.AL, draw::kRed);
  for (w.IA = 0; w.IA <= w.KA; ++w.IA) {
    const double x = x0 + dir * (w.IA * static_cast<double>(w.SA));
    const double len = share(w.IA) * w.AL;
    s.out.Line(x, yb + side * len, x, yb, draw::kRed);
    // Only shafts longer than 1.5·AH get a head. With AL = 1 and AH = 0.3 the threshold is 0.45,
    // so the 0 and 0.25 arrows have none.
    if (len > 1.5 * w.AH) VerticalHead(s, x, yb, side, w.AH, w.AW);
  }
  const double peak = glyph.rising ? x1 : x0;
  const double xe = peak + glyph.leaderTo[n] * w.SA;
  const double rise = glyph.riseH[n] * s.H() + glyph.riseAL[n] * w.AL;
  const double ye = LiftedLeader(s, yb + side * rise, 0.5);
  s.out.Line(peak, yb + side * 0.5 * w.AL, xe, ye, draw::kRed);
  Label(s, xe - glyph.labelLeft[n] * w.TW, ye - 0.5 * w.TH, "q=", q, "##0.00");
}

}  // namespace frame::drawings
