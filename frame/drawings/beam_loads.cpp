// The beam pass of the load sketch: the loads of the beam to the right of a node (uniform,
// two partial, two triangular, a moment, five concentrated), drawn above or below the beam.
#include "frame/drawings/sketch_parts.h"

namespace frame::drawings {

namespace {

constexpr UniformGlyph kBeamUniform{20, {5.0 / 20, 10.0 / 20, 0.05, 2, 0, 1},
                                    {5.0 / 20, 10.0 / 20, 0.05, 2, 0, 0.5}};

// BQ1 from the left end, BQ2 from the right end; the right-end load's negative value has no
// length dimension.
constexpr PartialGlyph kFromLeftEnd{15, -1, 4, 0, 0, "##0.00",
                                    {true, 0.1, 4, 4, 4, -1, 0.2, false},
                                    {true, 0.1, 4, 4, 4, 1, 0.2, false}};
constexpr PartialGlyph kFromRightEnd{15, -1, 1, 0, 0, "##0.00",
                                     {true, 0.1, 4, 4, 4, 1, 0.2, false},
                                     {false, 0, 0, 0, 0, 0, 0, false}};

constexpr TriangleGlyph kRising{15, true, {2, 2}, {0.1, 0.1}, {2, 2}, {0, 0}};
constexpr TriangleGlyph kFalling{15, false, {-2, -2}, {0.1, 0.1}, {2, 2}, {3, 4}};

struct PointLoad {
  const List<Real> Project::*value;
  const List<Real> Project::*position;
  const char* label;
  double factor;  // arrow length in storey heights
};
constexpr PointLoad kPoints[5] = {{&Project::BP1, &Project::BAP1, "P1=", 0.1},
                                  {&Project::BP2, &Project::BAP2, "P2=", 0.15},
                                  {&Project::BP3, &Project::BAP3, "P3=", 0.1},
                                  {&Project::BP4, &Project::BAP4, "P4=", 0.15},
                                  {&Project::BP5, &Project::BAP5, "P5=", 0.1}};

// The partial and triangular loads stand on the uniform load's arrows when it acts on their
// side, else on the beam.
bool OnBand(const Sketch& s, double q) {
  const Real bq = Load(s.p.BQ, s.K);
  return q > 0 ? bq > 0 : bq < 0;
}

double Band(const Sketch& s, double q) { return OnBand(s, q) ? s.w.AQ : 0; }

void Triangles(Sketch& s) {
  const double x0 = s.X(), span = s.f.L1[s.J];
  const Real t1 = Load(s.p.BT1, s.K), t2 = Load(s.p.BT2, s.K);
  if (t1 != 0) {
    s.w.AL = BeamArrow(s.w, t1);
    Triangle(s, kRising, t1, x0, 1, span, Band(s, t1));
  }
  if (t2 != 0) {
    s.w.AL = BeamArrow(s.w, t2);
    Triangle(s, kFalling, t2, x0, 1, span, Band(s, t2));
  }
}

// The curved arrow over the moment's point, its label and the dimension of its position.
void Moment(Sketch& s) {
  const Real m = Load(s.p.BM, s.K), a = Load(s.p.BAM, s.K);
  if (m == 0) return;
  Fields& w = s.w;
  w.AL = static_cast<Real>(0.15 * s.H());
  w.AH = static_cast<Real>(0.3 * w.AL);
  w.AW = static_cast<Real>(0.5 * w.AH);
  const double x0 = s.X(), y0 = s.Y(), xm = x0 + a, yb = y0 - w.AL;
  const int turn = m > 0 ? 1 : -1;
  const double ah = w.AH, aw = w.AW;
  s.out.Width(2);
  s.out.Line(xm - turn * 2 * ah, yb, xm - turn * ah, yb - aw, draw::kRed);
  const double rest[][2] = {{0, -2}, {1, -2}, {2, -1}, {3, 0}, {2, -1.8}, {1.5, -0.5}, {3, 0}};
  for (const auto& p : rest) s.out.LineTo(xm + turn * p[0] * ah, yb + p[1] * aw, draw::kRed);
  s.out.Color(draw::kRed);
  s.out.Width(1);
  s.out.Text(m > 0 ? xm - 2 * ah - 3.5 * w.TW : xm + 2 * ah, yb - 0.5 * w.TH,
             "M=" + common::Format(m, "##0.00"));
  const double yd = y0 + (m > 0 ? 0.075 : -0.075) * s.H();
  s.out.Line(x0 + ah, yd - aw, x0, yd, draw::kBlack);
  s.out.LineTo(xm, yd, draw::kBlack);
  s.out.LineTo(xm - ah, yd + aw, draw::kBlack);
  const int mark = m > 0 && s.prof.beamMomentMarkRed ? draw::kRed : draw::kBlack;
  s.out.Line(xm, y0, xm, y0 + (m > 0 ? 0.15 : -0.15) * s.H(), mark);
  Value(s, x0 + 0.5 * a - w.TW, yd - 1.5 * w.TH, a);
}

void PointDimensionOf(Sketch& s, const PointDimension& d, int side, double a) {
  const Fields& w = s.w;
  const double x0 = s.X(), y0 = s.Y(), x = x0 + a, yd = y0 - side * d.offset * s.H();
  s.out.Line(x0 + w.AH, yd - w.AW, x0, yd, draw::kBlack);
  s.out.LineTo(x, yd, draw::kBlack);
  s.out.LineTo(x - w.AH, yd + w.AW, draw::kBlack);
  s.out.Line(x, y0, x, y0 - side * d.reach * s.H(), draw::kBlack);
  Value(s, x0 + 0.5 * a - w.TW, yd - 1.2 * w.TH, a);
}

void Points(Sketch& s) {
  Fields& w = s.w;
  for (int n = 0; n < 5; ++n) {
    const PointLoad& load = kPoints[n];
    const Real v = Load(s.p.*load.value, s.K), a = Load(s.p.*load.position, s.K);
    if (v == 0) continue;
    w.AL = static_cast<Real>(load.factor * s.H());
    w.AH = static_cast<Real>(0.4 * w.AL);
    w.AW = static_cast<Real>(0.2 * w.AH);
    const int side = v > 0 ? -1 : 1;
    const double x = s.X() + a, y0 = s.Y();
    s.out.Width(2);
    VerticalArrow(s, x, y0 + side * w.AL, y0, w.AH, w.AW);
    s.out.Color(draw::kRed);
    s.out.Width(1);
    const double ty = v > 0 ? y0 - w.AL - 2 * w.TH : y0 + w.AL + 0.5 * w.TH;
    s.out.Text(x - 2 * w.TW, LabelTop(s, ty), load.label + common::Format(v, "##0.00"));
    const PointDimension& d = s.prof.beamPoints[n];
    if (Dimensioned(d, v) && a > static_cast<Real>(5 * w.TW))
      PointDimensionOf(s, d, side, a);
  }
}

}  // namespace

void BeamPass(Sketch& s) {
  Fields& w = s.w;
  LoadState(s);
  w.AK = ArrowFactor(w.QMB, 5);
  const Real bq = Load(s.p.BQ, s.K);
  w.AQ = BeamArrow(w, bq);
  const double x0 = s.X(), span = s.f.L1[s.J];
  Uniform(s, kBeamUniform, bq, x0, 1, span);
  // BQ2 is measured from the beam's right end, which lies a span right of the node.
  const Real q1 = Load(s.p.BQ1, s.K), q2 = Load(s.p.BQ2, s.K);
  Partial(s, kFromLeftEnd, q1, Load(s.p.BA1, s.K), x0, 1, span, OnBand(s, q1));
  Partial(s, kFromRightEnd, q2, Load(s.p.BA2, s.K), static_cast<Real>(s.g.XK[s.K] + s.f.L1[s.J]),
          -1, span, OnBand(s, q2));
  Triangles(s);
  Moment(s);
  Points(s);
}

}  // namespace frame::drawings
