// The column pass of the load sketch: the side loads of a node's lower column (uniform, two
// triangular, a moment, three concentrated) as horizontal arrows left or right of it.
#include "frame/drawings/sketch_parts.h"

namespace frame::drawings {

namespace {

// A positive side load is drawn left of the column, pointing right onto it.
int SideOf(double q) { return q > 0 ? -1 : 1; }

// Draws 21 arrows at h/20 steps from the column's top (y0) down to its foot (y0 + h), each running
// from the line AQC off the column onto it. A leader then runs from 8/20 of the way down up to
// 5/20, where the label stands. With h = 3.6 the arrows are 0.18 apart.
void UniformSide(Sketch& s) {
  const Real q = Load(s.p.CQ, s.K);
  if (q == 0) return;
  Fields& w = s.w;
  const int side = SideOf(q);
  const double x0 = s.X(), y0 = s.Y(), h = s.H(), xt = x0 + side * w.AQC;
  // AW and AH are shared fields, and each glyph sets its own before drawing, so no size carries
  // over from another load.
  w.AW = static_cast<Real>(0.3 * w.AQC);
  w.AH = static_cast<Real>(0.1 * w.TH);
  s.out.Line(xt, y0, xt, y0 + h, draw::kRed);
  for (w.IA = 0; w.IA <= 20; ++w.IA) {
    const double y = y0 + w.IA * h / 20;
    s.out.Line(xt, y, x0, y, draw::kRed);
    HorizontalHead(s, x0, y, side, w.AW, w.AH);
  }
  const double ye = y0 + 5 * h / 20;
  s.out.Line(x0 + side * 0.5 * w.AQC, y0 + 8 * h / 20, x0 + side * 2.5 * w.AQC, ye, draw::kRed);
  const double x = q > 0 ? x0 - 2.5 * w.AQC - 6 * w.TW : x0 + 2.5 * w.AQC;
  Label(s, x, ye - 0.5 * w.TH, "q=", q, "#0.00");
}

// CT1 peaks at the top of the column, CT2 at its foot.
void TriangleSide(Sketch& s, Real q, bool atTop) {
  if (q == 0) return;
  Fields& w = s.w;
  const int side = SideOf(q);
  const double x0 = s.X(), y0 = s.Y(), h = s.H(), foot = y0 + h;
  w.ALC = ColumnArrow(w, q, 2.5, 8);
  w.KA = 15;
  w.SA = static_cast<Real>(h / 15);
  w.AW = static_cast<Real>(0.3 * w.ALC);
  w.AH = static_cast<Real>(0.1 * w.TH);
  const Real cq = Load(s.p.CQ, s.K);
  // The triangle stands on the uniform load's arrows when both act from the same side, and
  // otherwise on the column itself. For this, AQC must already have been set by ColumnPass.
  const double xb = x0 + side * ((q > 0 ? cq > 0 : cq < 0) ? w.AQC : 0.0);
  const double out = xb + side * w.ALC;
  if (atTop)
    s.out.Line(out, y0, xb, foot, draw::kRed);
  else
    s.out.Line(xb, y0, out, foot, draw::kRed);
  for (w.IA = 0; w.IA <= w.KA; ++w.IA) {
    const double y = y0 + w.IA * static_cast<double>(w.SA);
    // Arrow length changes linearly over the 15 steps. With atTop, step IA = 0 gets the full ALC
    // and IA = 15 gets none. Heads appear only above 1.5 AW = 0.45 ALC, so only steps 0 to 8 carry
    // them (steps 7 to 15 for a foot peak).
    const double len = (atTop ? w.KA - w.IA : w.IA) / 15.0 * w.ALC;
    s.out.Line(xb + side * len, y, xb, y, draw::kRed);
    if (len > 1.5 * w.AW) HorizontalHead(s, xb, y, side, w.AW, w.AH);
  }
  const double from = atTop ? y0 : foot;
  const double ye = atTop ? y0 + w.SA : foot - 2.0 * w.SA;
  s.out.Line(xb + side * 0.5 * w.ALC, from, xb + side * 2.0 * w.ALC, ye, draw::kRed);
  const double left = atTop ? w.ALC : 2.0 * w.ALC;
  Label(s, q > 0 ? xb - left - 4 * w.TW : xb + 2.0 * w.ALC, ye - 0.5 * w.TH, "q=", q, "#0.00");
}

// The black dimension of a load's height above the column's foot, on the vertical x = xd,
// with its extension line at the load's level out to xe.
void HeightDimension(Sketch& s, double xd, double xe, double a) {
  const Fields& w = s.w;
  // The height a is measured up from the column's foot, so level = foot − a. The vertical leaves a
  // gap of TH above and below mid for the value.
  const double x0 = s.X(), foot = s.Y() + s.H(), level = foot - a, mid = foot - 0.5 * a;
  s.out.Line(xd + w.AH, level + w.AW, xd, level, draw::kBlack);
  s.out.LineTo(xd, mid - w.TH, draw::kBlack);
  s.out.Line(xd, mid + w.TH, xd, foot, draw::kBlack);
  s.out.LineTo(xd - w.AH, foot - w.AW, draw::kBlack);
  s.out.Line(x0, level, xe, level, draw::kBlack);
  Value(s, xd - w.TW, mid - w.TH, a);
}

void MomentSide(Sketch& s) {
  const Real m = Load(s.p.CM, s.K), a = Load(s.p.CAM, s.K);
  if (m == 0) return;
  Fields& w = s.w;
  w.ALC = static_cast<Real>(0.15 * s.H());
  w.AW = static_cast<Real>(0.3 * w.ALC);
  w.AH = static_cast<Real>(0.5 * w.AW);
  const int side = SideOf(m);
  const double x0 = s.X(), level = s.Y() + s.H() - a, alc = w.ALC, aw = w.AW;
  static constexpr double kShape[8][2] = {{0, 2},   {1, 1},     {2, -0.5},  {2, -1.5},
                                          {1.5, -2.7}, {2.1, -2}, {1.4, -1.9}, {1.6, -2.7}};
  auto at = [&](int i) { return x0 + side * (alc + kShape[i][0] * aw); };
  s.out.Width(2);
  s.out.Line(at(0), level + kShape[0][1] * aw, at(1), level + kShape[1][1] * aw, draw::kRed);
  for (int i = 2; i < 8; ++i) s.out.LineTo(at(i), level + kShape[i][1] * aw, draw::kRed);
  const double x = m > 0 ? x0 - alc - 1.5 * aw - 2 * w.TW : x0 + alc + 1.6 * aw - 2 * w.TW;
  s.out.Text(x, level - 2.7 * aw - 1.5 * w.TH, "M=" + common::Format(m, "##0.00"));
  // A negative moment gets its height dimension only when the profile asks for it; a positive one
  // always gets it.
  if (m < 0 && !s.prof.columnMomentNegativeDim) return;
  s.out.Width(1);
  HeightDimension(s, x0 - side * 0.15 * s.H(), x0 - side * 0.2 * s.H(), a);
}

struct SideLoad {
  const List<Real> Project::*value;
  const List<Real> Project::*position;
  const char* label;
};
constexpr SideLoad kSidePoints[3] = {{&Project::CP1, &Project::CAP1, "P1="},
                                     {&Project::CP2, &Project::CAP2, "P2="},
                                     {&Project::CP3, &Project::CAP3, "P3="}};

void PointSides(Sketch& s) {
  Fields& w = s.w;
  for (int n = 0; n < 3; ++n) {
    const Real v = Load(s.p.*kSidePoints[n].value, s.K);
    const Real a = Load(s.p.*kSidePoints[n].position, s.K);
    if (v == 0) continue;
    // Each load resets the arrow sizes from the storey height. With H = 3.3 this gives ALC =
    // 0.825, AW = 0.165 and AH ≈ 0.041.
    w.ALC = static_cast<Real>(0.25 * s.H());
    w.AW = static_cast<Real>(0.2 * w.ALC);
    w.AH = static_cast<Real>(0.25 * w.AW);
    const int side = SideOf(v);
    const double x0 = s.X(), level = s.Y() + s.H() - a;
    s.out.Width(2);
    s.out.Line(x0 + side * w.ALC, level, x0, level, draw::kRed);
    HorizontalHead(s, x0, level, side, w.AW, w.AH, 1);
    s.out.Color(draw::kRed);
    s.out.Width(1);
    const double x = v > 0 ? x0 - w.ALC - 4 * w.TW : x0 + w.ALC;
    s.out.Text(x, level - w.TH, kSidePoints[n].label + common::Format(v, "##0.00"));
    const PointDimension& d = s.prof.columnPoints[n];
    // The dimension is drawn only for a load that the profile entry marks as dimensioned and whose
    // height exceeds five character heights.
    if (Dimensioned(d, v) && a > static_cast<Real>(5 * w.TH))
      HeightDimension(s, x0 - side * d.offset * s.H(), x0 - side * d.reach * s.H(), a);
  }
}

}  // namespace

void ColumnPass(Sketch& s) {
  Fields& w = s.w;
  LoadState(s);
  w.AKC = 0.2f;
  // AQC is set before any glyph is drawn because UniformSide places its arrows and TriangleSide
  // offsets its base by it. The uniform load is drawn before the triangles that may stand on it.
  w.AQC = ColumnArrow(w, Load(s.p.CQ, s.K), 3, 6);
  UniformSide(s);
  TriangleSide(s, Load(s.p.CT1, s.K), true);
  TriangleSide(s, Load(s.p.CT2, s.K), false);
  MomentSide(s);
  PointSides(s);
}

}  // namespace frame::drawings
