// The pieces of an internal-force diagram (see diagram.h).
#include "frame/drawings/diagram.h"

#include <cmath>
#include <limits>

#include "common/numtext.h"
#include "common/reportline.h"

namespace frame::drawings {

// Finite values beyond float's largest magnitude become infinity with their sign, so the cast
// below only sees values within float's range. For example, 1e39 gives +infinity. NaN and in-range
// values go straight to the cast.
Real Single(double v) {
  if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<Real>::max())
    return std::copysign(std::numeric_limits<Real>::infinity(), v);
  return static_cast<Real>(v);
}

std::string ValueText(Real v, const char* mask) {
  if (mask != nullptr) return common::Format(v, mask);
  // Adding 0.5 before taking the integer part rounds half up on the fourth decimal. For example,
  // 1.23456 gives 12345.6 + 0.5 = 12346.1, then 12346, then 1.2346.
  const double rounded = common::IntFloor(static_cast<double>(v) * 10000 + 0.5) / 10000;
  return common::StrNum(rounded, common::Prec::Double);
}

namespace {

// The strict < keeps the first value among those of equal magnitude, and an empty list gives 0.
// For example, {3, −5, 5} gives −5.
Real LargestMagnitude(const std::vector<Real>& values) {
  Real vmax = 0;
  for (Real v : values)
    if (std::fabs(vmax) < std::fabs(v)) vmax = v;
  return vmax;
}

}  // namespace

Real ReferenceValue(const NodeEnds<Real>& ends, int nodes, bool signedMagnitude,
                    const std::vector<Real>& others) {
  std::vector<Real> values;
  // The loop stops at whichever is smaller, the node count or the table's last row, so a short
  // table is never read past its end. Each node contributes its four ends, 0..3.
  for (int k = 1; k <= nodes && k <= ends.Last(); ++k)
    for (int d = 0; d < 4; ++d) values.push_back(ends(k, d));
  Real vmax = 0;
  if (signedMagnitude) {
    vmax = LargestMagnitude(values);
  } else {
    // Only values above 0 can replace the starting 0. An all-negative or all-zero set leaves vmax
    // at 0, and then the next line applies.
    for (Real v : values)
      if (v > vmax) vmax = v;
    // For example, {−2, −7} finds no positive value and falls back to |−7| = 7.
    if (vmax == 0) vmax = std::fabs(LargestMagnitude(values));
  }
  if (vmax != 0) return vmax;
  // `others` is consulted only when every end value is 0.
  const Real other = LargestMagnitude(others);
  return signedMagnitude ? other : std::fabs(other);
}

Real OrdinateScale(double numerator, int n, Real vmax) {
  // This guard avoids division by zero. The product n·VMAX is formed in double before dividing.
  // For example, numerator 2, n 4 and VMAX 5 give 2/20 = 0.1.
  if (vmax == 0 || n == 0) return 0;
  return Single(numerator / (n * static_cast<double>(vmax)));
}

double FrameNumerator(int n) { return n > 3 ? 2.0 : 0.5; }

double SpotX(const Pen& p, const Spot& s) {
  return p.g.XJ[p.J] + s.dx * p.w.DX + s.tw * p.w.TW + s.span * p.f.L1[p.J];
}

double SpotY(const Pen& p, const Spot& s, double base) {
  return base + s.dy * p.w.DY + s.th * p.w.TH;
}

namespace {

// A value label about to be printed: its top-left corner and its text.
struct Placed {
  double x, y;
  std::string text;
};

Placed Place(const Pen& p, const Spot& s, double base, Real v, const char* mask) {
  return {SpotX(p, s), SpotY(p, s, base), ValueText(v, mask)};
}

void Print(Pen& p, const Placed& label) { p.out.Text(label.x, label.y, label.text); }

// The second end label of a member where its spot puts it, unless it would lie over the
// first on the same line (narrow cells, short storeys): then it starts just clear of the
// first one's end. A character takes one cell of the sheet, a double-byte one two.
Placed ClearOf(const Pen& p, const Placed& first, Placed second) {
  // The label extents are display width times the cell width TW. For example, with TW 2, first at
  // x 10 with width 5 ends at 20. Second at x 15 with width 4 ends at 23. The labels share a line
  // and overlap, so second moves to x 20. Labels more than one text height apart vertically are
  // left in place.
  const double tw = p.w.TW, firstEnd = first.x + common::DisplayWidth(first.text) * tw;
  const double secondEnd = second.x + common::DisplayWidth(second.text) * tw;
  const bool sameLine = std::fabs(second.y - first.y) < p.w.TH;
  if (sameLine && second.x < firstEnd && first.x < secondEnd) second.x = firstEnd;
  return second;
}

}  // namespace

void ValueLabel(Pen& p, const Spot& s, double base, Real v, const char* mask) {
  Print(p, Place(p, s, base, v, mask));
}

void ParabolaRun(draw::List& out, double ax, double ay, int ux, int uy, double e, double m,
                 double span, int colour) {
  const double half = 0.5 * span;
  // k is chosen so the run reaches m exactly at half the span.
  const Real k = Single((e - m) / (half * half));
  const Real s = Single(0.05 * span);
  // The ordinate lies across the run: along y for a beam, along x for a column.
  const int nx = uy != 0 ? 1 : 0, ny = ux != 0 ? 1 : 0;
  // At c = 0 the bend is 0, so the offset is e. At c = 10, along is span/2 and the bend is
  // (span/2)²·k = e − m, so the offset is m. For example, with span 4, e 3 and m 1: k = 0.5, s =
  // 0.2, and at c = 10 the bend is 2·1 = 2, giving offset 1.
  auto point = [&](int c, double& x, double& y) {
    const Real bend = Single((span - c * static_cast<double>(s)) * (c * static_cast<double>(k) * s));
    const double o = e - bend, along = c * static_cast<double>(s);
    x = ax + ux * along + nx * o;
    y = ay + uy * along + ny * o;
  };
  // Ten segments join eleven points, c = 0..10.
  for (int c = 0; c < 10; ++c) {
    double x1, y1, x2, y2;
    point(c, x1, y1);
    point(c + 1, x2, y2);
    out.Line(x1, y1, x2, y2, colour);
  }
}

namespace {

// A beam's ordinate at x: from the axis to y + a, or a band's from y − a to y + a.
void BeamOrdinate(draw::List& out, double x, double y, double a, bool band) {
  out.Line(x, band ? y - a : y, x, y + a);
}

// Where a leader ends: the middle of a line ordinate, the plus end of a band's.
double LeaderEnd(double a, bool band) { return band ? a : 0.5 * a; }

void Leader(Pen& p, const Spot& from, double x, double y) {
  p.out.Line(SpotX(p, from), SpotY(p, from, p.g.YI[p.I]), x, y);
}

}  // namespace

void BeamDiagram(Pen& p, const BeamFigure& fig, const BeamSpots& s) {
  draw::List& out = p.out;
  const double x0 = p.g.XK[p.K], x1 = p.g.XK[p.K + 1], y0 = p.g.YK[p.K];
  const double xj0 = p.g.XJ[p.J], xj1 = p.g.XJ[p.J + 1], yi = p.g.YI[p.I];
  const double span = p.f.L1[p.J];
  BeamOrdinate(out, x0, y0, fig.a, fig.band);
  // The left label is kept so the right label can be moved clear of it before either the right
  // label or the right ordinate is drawn.
  const Placed left = Place(p, s.left, yi, fig.left, kValueMask);
  Print(p, left);
  Leader(p, s.leftLeader, xj0, yi + LeaderEnd(fig.a, fig.band));
  if (s.hasMid) ValueLabel(p, s.mid, yi, fig.mid);
  const Placed right = ClearOf(p, left, Place(p, s.right, yi, fig.right, kValueMask));
  // The parabolic branch draws both end ordinates at the left node's level y0. The straight branch
  // takes the right end from YK(K + 1).
  if (fig.parabolic) {
    ParabolaRun(out, x0, y0, 1, 0, fig.a, fig.m, span);
    BeamOrdinate(out, x1, y0, fig.b, fig.band);
    Print(p, right);
    Leader(p, s.rightLeader, xj1, yi + LeaderEnd(fig.b, fig.band));
    ParabolaRun(out, x1, y0, -1, 0, fig.b, fig.m, span);
    return;
  }
  BeamOrdinate(out, x1, p.g.YK[p.K + 1], fig.b, fig.band);
  Print(p, right);
  // A line ordinate's plus edge is the only edge drawn. A band also gets its minus edge.
  out.Line(x0, y0 + fig.a, x1, p.g.YK[p.K + 1] + fig.b);
  if (fig.band) out.Line(x0, y0 - fig.a, x1, p.g.YK[p.K + 1] - fig.b);
  Leader(p, s.rightLeader, xj1, yi + LeaderEnd(fig.b, fig.band));
}

void CantileverDiagram(Pen& p, const CantileverFigure& fig, const CantileverSpots& s) {
  draw::List& out = p.out;
  const double x0 = p.g.XK[p.K], y0 = p.g.YK[p.K];
  const double xj = p.g.XJ[p.J], yi = p.g.YI[p.I];
  BeamOrdinate(out, x0, y0, fig.a, fig.band);
  ValueLabel(p, s.label, yi, fig.value);
  if (fig.parabolic) {
    Leader(p, s.leader, xj, yi + LeaderEnd(fig.a, fig.band));
    // tip is not used here. The doubled span makes the half run end at the free end with offset 0.
    ParabolaRun(out, x0, y0, fig.side, 0, fig.a, 0, 2.0 * fig.length);
    return;
  }
  out.Line(x0, y0 + fig.a, x0 + fig.side * fig.length, y0 + fig.tip);
  Leader(p, s.leader, xj, yi + LeaderEnd(fig.a, fig.band));
}

namespace {

// A column's ordinate at y: from the axis to x + t, or a band's from x + t to x − t.
void ColumnOrdinate(draw::List& out, double x, double y, double t, bool band, int colour) {
  if (band)
    out.Line(x + t, y, x - t, y, colour);
  else
    out.Line(x, y, x + t, y, colour);
}

}  // namespace

void ColumnDiagram(Pen& p, const ColumnFigure& fig, const ColumnSpots& s, int colour) {
  draw::List& out = p.out;
  // The foot ordinate is drawn h below the top node's axis point. The foot label's level comes
  // from fig.footLevel, so a compound column's label sits two floors down.
  const double x = p.g.XK[p.K], y = p.g.YK[p.K], foot = y + fig.h;
  const double top = p.g.YI[p.I], midLevel = top + 0.5 * p.f.H1[p.I];
  const double footLevel = p.g.YI[fig.footLevel];
  ColumnOrdinate(out, x, y, fig.t, fig.band, colour);
  const Placed topLabel = Place(p, s.top, top, fig.top, s.topMask);
  Print(p, topLabel);
  if (s.hasMid && !s.midAfterFoot) ValueLabel(p, s.mid, midLevel, fig.mid, s.midMask);
  if (fig.parabolic) ParabolaRun(out, x, y, 0, 1, fig.t, fig.m, fig.h, colour);
  ColumnOrdinate(out, x, foot, fig.f, fig.band, colour);
  Print(p, ClearOf(p, topLabel, Place(p, s.foot, footLevel, fig.foot, s.footMask)));
  if (s.hasMid && s.midAfterFoot) ValueLabel(p, s.mid, midLevel, fig.mid, s.midMask);
  if (fig.parabolic) {
    ParabolaRun(out, x, foot, 0, -1, fig.f, fig.m, fig.h, colour);
  } else if (fig.band) {
    out.Line(x - fig.t, y, x - fig.f, foot, colour);
    out.Line(x + fig.t, y, x + fig.f, foot, colour);
  } else {
    out.Line(x + fig.t, y, x + fig.f, foot, colour);
  }
}

namespace {

// With `over` false, any nonzero height counts, including tiny or negative ones.
bool Beam(Real h, bool over) { return over ? h > static_cast<Real>(0.001) : h != 0; }

ColumnKind Edge(const Frame& f, int I, int K, int end, bool over, bool first) {
  // The ground storey is checked before H2[K − P] is read, so no node P numbers below a
  // first-storey node is ever indexed.
  if (!Beam(f.H2[K][end], over)) return ColumnKind::None;
  if (I == 1) return first ? ColumnKind::GroundFirst : ColumnKind::GroundLast;
  if (f.H2[K - f.P][end] != 0) return first ? ColumnKind::First : ColumnKind::Last;
  if (I == 2) return first ? ColumnKind::FirstToGround : ColumnKind::LastToGround;
  return first ? ColumnKind::FirstToNode : ColumnKind::LastToNode;
}

}  // namespace

ColumnKind ClassifyColumn(const Frame& f, int I, int J, const ColumnTests& t) {
  const int K = f.Node(I, J);
  // When P is 1, the J == 1 branch is taken and only the right end is tested.
  if (J == 1) return Edge(f, I, K, kRight, I == 1 ? t.groundFirstOver : t.upperFirstOver, true);
  if (J == f.P) return Edge(f, I, K, kLeft, I == 1 ? t.groundLastOver : t.upperLastOver, false);
  return I == 1 ? ColumnKind::GroundInner : ColumnKind::Inner;
}

// For example, a FirstToNode column of storey 5 has its foot on level 3. First, Last, Inner and
// None fall to the default, one level down.
int FootLevel(ColumnKind kind, int I) {
  switch (kind) {
    case ColumnKind::GroundFirst:
    case ColumnKind::GroundLast:
    case ColumnKind::GroundInner:
    case ColumnKind::FirstToGround:
    case ColumnKind::LastToGround:
      return 0;
    case ColumnKind::FirstToNode:
    case ColumnKind::LastToNode:
      return I - 2;
    default:
      return I - 1;
  }
}

void BeamHatch(Pen& p, double half, int from) {
  const double x = p.g.XK[p.K], y = p.g.YK[p.K], span = p.f.L1[p.J];
  // With from = 1, ten lines are drawn at the tenths 0.1..1.0 of the span. With from = 0, an
  // eleventh line is added at the left node itself.
  for (int ia = from; ia <= 10; ++ia) {
    const double at = x + span * (0.1 * ia);
    p.out.Line(at, y - half, at, y + half);
  }
}

void ColumnHatch(Pen& p, double top, double length, double half, int from) {
  const double x = p.g.XK[p.K];
  for (int ia = from; ia <= 10; ++ia) {
    const double at = top + length * (0.1 * ia);
    p.out.Line(x + half, at, x - half, at);
  }
}

// The width is not set for kLeft. In the sheet pass kLeft follows kDown, so the width 1 set there
// stays in force.
void EndState(draw::List& out, int d) {
  out.Color(d == kDown ? draw::kRed : draw::kBlack);
  if (d != kLeft) out.Width(1);
  out.FontSize(8);
  out.Bold(d != kDown);
  out.Underline(true);
}

}  // namespace frame::drawings
