// The edge passes of the load sketch: the loads of a right cantilever (last column row) or a
// left cantilever (first row): uniform, partial from the free end, triangular, concentrated.
// The two edges have their own offsets; the left is not the mirror image of the right.
#include "frame/drawings/sketch_parts.h"

#include <cmath>

namespace frame::drawings {

namespace {

struct Edge {
  int dir;  // from the node toward the free end
  const List<Real> Project::*q;
  const List<Real> Project::*q1;
  const List<Real> Project::*a1;
  const List<Real> Project::*t;
  const List<Real> Project::*p;
  const List<Real> Project::*ap;
  int end;  // member end of the cantilever
  UniformGlyph uniform;
  PartialGlyph partial;
  TriangleGlyph triangle;
};

constexpr Edge kRightEdge{1,
                      &Project::RCQ,
                      &Project::RCQ1,
                      &Project::RCA1,
                      &Project::RCT,
                      &Project::RCP,
                      &Project::RCAP,
                      frame::kRight,
                      {10, {0.2, 0.5, 0.1, 4, 0, 1}, {0.2, 0.5, 0.05, 4, 0, 0.5}},
                      {10, -1, 2, 0, 0, "##0.##",
                       {true, 0.1, 2, 2, 2, 1, 0.15, true},
                       {true, 0.1, 2, 3, 2, -1, 0.15, true}},
                      {10, false, {-2, -4}, {0.1, 0.1}, {2, 3}, {3, 4}}};

constexpr Edge kLeftEdge{-1,
                     &Project::LCQ,
                     &Project::LCQ1,
                     &Project::LCA1,
                     &Project::LCT,
                     &Project::LCP,
                     &Project::LCAP,
                     frame::kLeft,
                     {10, {0.1, 0.3, 0.05, 2, 3, 0.5}, {0.3, 0.5, 0.05, 2, 3, 0}},
                     {10, 1, -2, 1, 3, "##0.00",
                      {true, 0.15, 2, 2, 2, 1, 0.2, true},
                      {false, 0, 0, 0, 0, 0, 0, false}},
                     {10, false, {-4, -4}, {0.13, 0.1}, {2.2, 2}, {3, 3}}};

void TriangleOf(Sketch& s, const Edge& e, double length) {
  Fields& w = s.w;
  const Real q = Load(s.p.*e.t, s.K);
  if (q == 0) return;
  if (e.dir > 0 && s.prof.rightTriangleOwnScale) {
    w.AK = ArrowFactor(w.QMB, 5);
    w.AQ = static_cast<Real>(std::pow(std::fabs(Load(s.p.*e.q, s.K)), 1.0 / 3) * w.AK);
    const double sh = w.SH();
    w.AL = Bounded(1.5 * std::pow(std::fabs(q), 1.0 / 3) * w.AK, 2.5 * sh / 297, 8 * sh / 297);
  } else {
    w.AL = BeamArrow(w, q);
  }
  Triangle(s, e.triangle, q, s.X(), e.dir, length, w.AQ);
}

// The single concentrated load: a thick arrow onto the cantilever and, beyond five character
// cells from the node, the dimension of its distance (the left edge's only for a positive load).
void PointOf(Sketch& s, const Edge& e) {
  Fields& w = s.w;
  const Real v = Load(s.p.*e.p, s.K), a = Load(s.p.*e.ap, s.K);
  if (v == 0) return;
  w.AL = static_cast<Real>(0.1 * s.H());
  w.AH = static_cast<Real>(0.4 * w.AL);
  w.AW = static_cast<Real>(0.2 * w.AH);
  const bool left = e.dir < 0;
  const double xn = s.X(), y0 = s.Y(), x = xn + e.dir * a;
  const double tail = v > 0 ? y0 - w.AL : y0 + (left ? 1.5 : 1.0) * w.AL;
  s.out.Width(2);
  VerticalArrow(s, x, tail, y0, w.AH, w.AW);
  s.out.Color(draw::kRed);
  s.out.Width(1);
  const double tx = v < 0 && left ? x - 1.7 * w.TW : x - 2 * w.TW;
  const double ty = v > 0 ? y0 - w.AL - 2 * w.TH : y0 + (left ? 1.7 : 1.0) * w.AL;
  s.out.Text(tx, ty, "P1=" + common::Format(v, "##0.00"));
  if ((v < 0 && left) || !(a > static_cast<Real>(5 * w.TW))) return;
  const int below = v > 0 ? 1 : -1;
  const double yd = y0 + below * 0.075 * s.H();
  s.out.Line(xn + e.dir * w.AH, yd - below * w.AW, xn, yd, draw::kBlack);
  s.out.LineTo(x, yd, draw::kBlack);
  s.out.LineTo(x - e.dir * w.AH, yd + below * w.AW, draw::kBlack);
  s.out.Line(x, y0, x, y0 + below * 0.1 * s.H(), draw::kBlack);
  if (v < 0) s.out.Line(xn, y0, xn, y0 - 0.1 * s.H(), draw::kBlack);
  Value(s, xn + e.dir * 0.5 * a - w.TW, yd - (v > 0 ? 1.2 : 1.0) * w.TH, a);
}

}  // namespace

void EdgePass(Sketch& s, bool right) {
  const Edge& e = right ? kRightEdge : kLeftEdge;
  Fields& w = s.w;
  LoadState(s);
  w.AK = ArrowFactor(w.QMB, 5);
  const Real u = Load(s.p.*e.q, s.K);
  w.AQ = BeamArrow(w, u);
  const Real length = s.f.L[s.K][e.end];
  const double xn = s.X(), free = xn + e.dir * length;
  Uniform(s, e.uniform, u, xn, e.dir, length);
  // The partial load stands AQ off the cantilever whatever the uniform load.
  Partial(s, e.partial, Load(s.p.*e.q1, s.K), Load(s.p.*e.a1, s.K), free, -e.dir, length, true,
          !right || s.prof.rightPartialNegativeDim);
  TriangleOf(s, e, length);
  PointOf(s, e);
}

}  // namespace frame::drawings
