// The load sketch's glyphs on one node: the worked drawing examples (arrow scales and their
// bounds, arrow counts and their rounding, moment symbols, point loads, cantilever dimensions)
// and the drawings that must not fail (a partial load's count of 0, a member of length 0).
#include <gtest/gtest.h>

#include <cmath>

#include "tests/frame/drawings/sketch_fixture.h"

namespace frame::drawings {
namespace {

using draw::Step;
using frametest::Bench;
using frametest::Polyline;
using frametest::TextStarting;

constexpr double kTol = 1e-5;

void ExpectPoints(const std::vector<std::pair<double, double>>& got,
                  const std::vector<std::pair<double, double>>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].first, want[i].first, kTol) << what << " point " << i;
    EXPECT_NEAR(got[i].second, want[i].second, kTol) << what << " point " << i;
  }
}

// The index of the first Line step drawn in the colour.
size_t FirstLine(const std::vector<Step>& steps, int colour, size_t from = 0) {
  for (size_t i = from; i < steps.size(); ++i)
    if (steps[i].kind == Step::Line && steps[i].color == colour) return i;
  return steps.size();
}

// Whether a Line step of the colour runs from (x1, y1) to (x2, y2).
bool HasLine(const std::vector<Step>& steps, int colour, double x1, double y1, double x2,
             double y2) {
  for (const Step& s : steps)
    if (s.kind == Step::Line && s.color == colour && std::abs(s.x - x1) < kTol &&
        std::abs(s.y - y1) < kTol && std::abs(s.x2 - x2) < kTol && std::abs(s.y2 - y2) < kTol)
      return true;
  return false;
}

TEST(SketchScales, ReferenceLoadAndArrowFactor) {
  Project p;
  p.Resize(1, 4);
  p.BQ(3) = -4;
  EXPECT_EQ(ReferenceLoad(p, 4), -4);
  EXPECT_NEAR(ArrowFactor(-4, 5), 5 / (29.7 * std::cbrt(4.0)), 1e-7);
  EXPECT_NEAR(ArrowFactor(-4, 5), 0.106, 5e-4);
  EXPECT_EQ(ArrowFactor(0, 5), 0);
  // Equal magnitudes: the first wins, every beam load before any cantilever load.
  p.BQ(1) = 2;
  p.BQ(3) = 0;
  p.BQ1(1) = -2;
  p.LCQ(2) = -2;
  EXPECT_EQ(ReferenceLoad(p, 4), 2);
  p.RCT(4) = -2.5f;
  EXPECT_EQ(ReferenceLoad(p, 4), -2.5f);
}

TEST(SketchScales, ArrowLengthsHeldWithinTheirBounds) {
  Fields w;
  w.DY = 1, w.HF = 7;  // sheet height 9: bounds 0.076 and 0.242
  w.AK = ArrowFactor(8, 5);
  const double sh = 9;
  EXPECT_NEAR(BeamArrow(w, 8), 5 / 29.7, 1e-6);          // the reference load itself
  EXPECT_NEAR(BeamArrow(w, 1), 2.5 / 29.7, 1e-6);        // an eighth: half as long
  EXPECT_NEAR(BeamArrow(w, 0), 2.5 * sh / 297, 1e-6);    // no load: the lower bound
  EXPECT_NEAR(BeamArrow(w, 5000), 8 * sh / 297, 1e-6);   // the upper bound
  w.AK = 0;
  EXPECT_NEAR(BeamArrow(w, 3), 2.5 * sh / 297, 1e-6);
  // Columns on a sheet 21 wide: the uniform load within 3..6, the triangles within 2.5..8.
  w.DX = 0, w.WF = 21, w.AKC = 0.2f;
  const struct {
    double v, lo, hi, want;
  } columns[] = {{1, 3, 6, 0.3}, {8, 3, 6, 0.4},       {-64, 3, 6, 0.6},
                 {0.5, 2.5, 8, 0.25}, {27, 2.5, 8, 0.6}, {-1000, 2.5, 8, 0.8}};
  for (const auto& c : columns)
    EXPECT_NEAR(ColumnArrow(w, c.v, c.lo, c.hi), c.want, 1e-6) << c.v;
}

// Uniform loads over a 6 m beam and 2 m cantilevers of a storey 3 high: 21 or 11 arrows from
// the node to the far end, the leader from the arrows' middle, the label at its end (on the
// left cantilever three character cells further left); below the member for a negative load.
TEST(SketchUniform, ArrowsLeaderAndLabel) {
  enum Member { Beam, Right, Left };
  struct Case {
    Member member;
    float q;
    int arrows;
    double spacing;                      // signed, from the node outward
    double leaderFrom, leaderTo;         // x from the node
    double leaderH, leaderAQ;            // leader end off the member: leaderH·H + leaderAQ·AQ
    double labelLeft, labelUp;           // in TW and TH from the leader's end
    const char* label;
  } cases[] = {
      {Beam, 2, 21, 0.3, 1.5, 3, 0.05, 2, 0, 1, "q=2.00"},
      {Beam, -2, 21, 0.3, 1.5, 3, 0.05, 2, 0, 0.5, "q=-2.00"},
      {Right, 1.5f, 11, 0.2, 0.4, 1, 0.1, 4, 0, 1, "q=1.50"},
      {Right, -1.5f, 11, 0.2, 0.4, 1, 0.05, 4, 0, 0.5, "q=-1.50"},
      {Left, 1.5f, 11, -0.2, -0.2, -0.6, 0.05, 2, 3, 0.5, "q=1.50"},
      {Left, -1.5f, 11, -0.2, -0.6, -1, 0.05, 2, 3, 0, "q=-1.50"},
  };
  const double x0 = 5, y0 = 5, h = 3, tw = 0.1, th = 0.05;
  for (const Case& c : cases) {
    Bench b(x0, y0, h, 6, tw, th);
    b.w.DY = 1, b.w.HF = 8, b.w.QMB = 2;
    if (c.member == Beam) b.project.BQ(1) = c.q;
    if (c.member == Right) b.project.RCQ(1) = c.q, b.project.L(1, kRight) = 2;
    if (c.member == Left) b.project.LCQ(1) = c.q, b.project.L(1, kLeft) = 2;
    const auto steps = b.Run(kWindowSketch, [&](Sketch& s) {
      if (c.member == Beam) {
        BeamPass(s);
      } else {
        EdgePass(s, c.member == Right);
      }
    });
    const int side = c.q > 0 ? -1 : 1;
    const double aq = b.w.AQ, tail = y0 + side * aq;
    std::vector<double> xs;
    for (const Step& s : steps)
      if (s.kind == Step::Line && s.color == draw::kRed && s.x == s.x2 && s.y != s.y2) {
        EXPECT_NEAR(s.y, tail, kTol) << c.label;
        EXPECT_NEAR(s.y2, y0, kTol) << c.label;
        xs.push_back(s.x);
      }
    ASSERT_EQ(static_cast<int>(xs.size()), c.arrows) << c.label;
    for (size_t i = 0; i < xs.size(); ++i)  // the first on the node, the last at the far end
      EXPECT_NEAR(xs[i], x0 + i * c.spacing, kTol) << c.label;
    const Step label = TextStarting(steps, c.label);
    EXPECT_EQ(label.text, c.label);
    const double ye = y0 + side * (c.leaderH * h + c.leaderAQ * aq);
    bool leader = false;
    for (const Step& s : steps)
      leader |= s.kind == Step::Line && std::abs(s.x - (x0 + c.leaderFrom)) < kTol &&
                std::abs(s.y - (y0 + side * 0.5 * aq)) < kTol &&
                std::abs(s.x2 - (x0 + c.leaderTo)) < kTol && std::abs(s.y2 - ye) < kTol;
    EXPECT_TRUE(leader) << c.label;
    EXPECT_NEAR(label.x, x0 + c.leaderTo - c.labelLeft * tw, kTol) << c.label;
    EXPECT_NEAR(label.y, ye - c.labelUp * th, kTol) << c.label;
  }
}

// The number of arrows of partial loads: A·15/L (beams) or A·10/c (cantilevers) to the nearest
// integer, ties to even, plus one; a count of 0, a member of length 0 or a count beyond 16 bits
// draws a single arrow.
TEST(SketchPartial, ArrowCountsAndSpacing) {
  struct Case {
    const char* what;
    bool beam;
    double length, a;
    int arrows;
    double spacing;
  } cases[] = {
      {"beam 2.5 intervals", true, 6, 1, 3, 0.5},
      {"beam 3.5 intervals", true, 15, 3.5, 5, 0.875},
      {"beam whole span", true, 6, 6, 16, 0.4},
      {"beam longer than the span", true, 6, 12, 31, 0.4},
      {"right cantilever 2.5 intervals", false, 2, 0.5, 3, 0.25},
      {"right cantilever whole", false, 2, 2, 11, 0.2},
      {"beam count rounds to 0", true, 6, 0.2, 1, 0},
      {"beam length 0", true, 6, 0, 1, 0},
      {"beam of span 0", true, 0, 1, 1, 0},
      {"cantilever of length 0", false, 0, 0.5, 1, 0},
      {"count beyond 16 bits", true, 6, 1e6, 1, 0},
  };
  for (const Case& c : cases) {
    Bench b(5, 5, 3, c.beam ? c.length : 4);
    if (c.beam) {
      b.project.BQ1(1) = 1, b.project.BA1(1) = static_cast<float>(c.a);
    } else {
      b.project.RCQ1(1) = 1, b.project.RCA1(1) = static_cast<float>(c.a);
    }
    b.project.L(1, kRight) = static_cast<float>(c.length);
    b.w.DY = 1, b.w.HF = 8;
    const auto steps = b.Run(kWindowSketch, [&](Sketch& s) {
      if (c.beam) {
        BeamPass(s);
      } else {
        EdgePass(s, true);
      }
    });
    int shafts = 0;
    std::vector<double> xs;
    for (const Step& s : steps)
      if (s.kind == Step::Line && s.color == draw::kRed && s.x == s.x2 && s.y != s.y2)
        ++shafts, xs.push_back(s.x);
    // The single arrow's leader runs straight up from it: not a shaft.
    if (c.arrows == 1) --shafts;
    EXPECT_EQ(shafts, c.arrows) << c.what;
    if (c.arrows > 1) {
      EXPECT_NEAR(std::fabs(xs[1] - xs[0]), c.spacing, 1e-6) << c.what;
    }
    EXPECT_TRUE(draw::AllFinite(steps)) << c.what;
  }
}

// Left cantilever: 1 m of a 4 m cantilever, three arrows 0.5 apart from the free end, heads
// with their node-side corner first; the dimension below at 0.15 of the storey.
TEST(SketchPartial, LeftCantileverFromTheFreeEnd) {
  Bench b(5, 5, 3, 6);
  b.project.L(1, kLeft) = 4;
  b.project.LCQ1(1) = 2, b.project.LCA1(1) = 1;
  b.w.DY = 1, b.w.HF = 8;
  b.w.QMB = 2;
  const auto steps = b.Run(kWindowSketch, [](Sketch& s) { EdgePass(s, false); });
  const size_t first = FirstLine(steps, draw::kRed);  // the tail line
  EXPECT_NEAR(steps[first].x, 1, kTol);
  EXPECT_NEAR(steps[first].x2, 2, kTol);
  const auto arrow = Polyline(steps, first + 1);
  ASSERT_EQ(arrow.size(), 5u);
  EXPECT_NEAR(arrow[0].first, 1, kTol);
  EXPECT_GT(arrow[2].first, arrow[0].first);  // x + AW first
  EXPECT_NEAR(Polyline(steps, first + 5)[0].first, 1.5, kTol);
  const Step value = TextStarting(steps, "1.00");
  EXPECT_NEAR(value.x, 1 + 0.5 - 0.1, kTol);
  EXPECT_NEAR(value.y, 5 + 0.15 * 3 - 1.5 * 0.05, kTol);
}

// Partial loads on a 6 m beam and a 2 m right cantilever of a storey 3 high, node at (5, 5):
// on the uniform load's arrows when it acts on their side (always on a cantilever), the
// leader's end 0.1 H + 2 AL off the member whatever the base, and the black length dimension
// on the other side with its barbs (the right cantilever's negative load: 3 AW at the free end,
// on the printer only; a negative right-end beam load: none).
TEST(SketchPartial, BaseLeaderAndLengthDimension) {
  const double x0 = 5, y0 = 5, h = 3, tw = 0.1, th = 0.05;
  struct Case {
    const char* what;
    const SketchProfile* profile;
    std::function<void(Project&)> load;
    double origin;      // the beam end or free end the length is measured from
    int side;           // -1 above the member, +1 below
    bool band;          // the arrows stand AQ off the member
    double leaderTo;    // the leader's end, in SA from the origin
    const char* value;  // the length printed; empty: no dimension
    // The dimension: its line level·H off the member from the origin to `far`, the barbs
    // reaching `along` AH toward the far end and first / last AW across, the extension lines
    // reach·H off the member.
    double level, far, along, first, last, reach;
  } cases[] = {
      {"BQ1 + on BQ +", &kWindowSketch, [](Project& p) { p.BQ(1) = 2, p.BQ1(1) = 1, p.BA1(1) = 2; },
       x0, -1, true, 4, "2.00", 0.1, x0 + 2, 4, -4, 4, 0.2},
      {"BQ1 + without BQ", &kWindowSketch, [](Project& p) { p.BQ1(1) = 1, p.BA1(1) = 2; }, x0,
       -1, false, 4, "2.00", 0.1, x0 + 2, 4, -4, 4, 0.2},
      {"BQ1 - under BQ +", &kWindowSketch,
       [](Project& p) { p.BQ(1) = 2, p.BQ1(1) = -1, p.BA1(1) = 2; }, x0, 1, false, 4, "2.00",
       -0.1, x0 + 2, 4, 4, -4, -0.2},
      {"BQ2 + on BQ +", &kPrinterSketch,
       [](Project& p) { p.BQ(1) = 2, p.BQ2(1) = 1, p.BA2(1) = 1.5f; }, x0 + 6, -1, true, 1,
       "1.50", 0.1, x0 + 4.5, -4, 4, -4, 0.2},
      {"BQ2 - under BQ -", &kWindowSketch,
       [](Project& p) { p.BQ(1) = -2, p.BQ2(1) = -1, p.BA2(1) = 1.5f; }, x0 + 6, 1, true, 1, "",
       0, 0, 0, 0, 0, 0},
      {"RCQ1 + without RCQ", &kWindowSketch,
       [](Project& p) { p.L(1, kRight) = 2, p.RCQ1(1) = 0.8f, p.RCA1(1) = 0.5f; }, x0 + 2, -1,
       true, 2, "0.5", 0.1, x0 + 1.5, -2, 2, -2, 0.15},
      {"RCQ1 - printed", &kPrinterSketch,
       [](Project& p) { p.L(1, kRight) = 2, p.RCQ1(1) = -0.8f, p.RCA1(1) = 0.5f; }, x0 + 2, 1,
       true, 2, "0.5", -0.1, x0 + 1.5, -2, -3, 2, -0.15},
      {"RCQ1 - on the window", &kWindowSketch,
       [](Project& p) { p.L(1, kRight) = 2, p.RCQ1(1) = -0.8f, p.RCA1(1) = 0.5f; }, x0 + 2, 1,
       true, 2, "", 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Bench b(x0, y0, h, 6, tw, th);
    b.w.DY = 1, b.w.HF = 8, b.w.QMB = 2;
    c.load(b.project);
    const bool beam = c.origin != x0 + 2;
    const auto steps = b.Run(*c.profile, [&](Sketch& s) {
      if (beam) {
        BeamPass(s);
      } else {
        EdgePass(s, true);
      }
    });
    const Fields& w = b.w;
    // The partial load's first arrow, at its origin: tip on the member or on the band.
    const double tip = y0 + c.side * (c.band ? w.AQ : 0.0);
    bool arrow = false, leader = false;
    for (const Step& s : steps) {
      arrow |= s.kind == Step::Line && s.color == draw::kRed && std::abs(s.x - c.origin) < kTol &&
               s.x2 == s.x && std::abs(s.y - (tip + c.side * w.AL)) < kTol &&
               std::abs(s.y2 - tip) < kTol;
      leader |= s.kind == Step::Line && std::abs(s.x2 - (c.origin + c.leaderTo * w.SA)) < kTol &&
                std::abs(s.y2 - (y0 + c.side * (0.1 * h + 2 * w.AL))) < kTol;
    }
    EXPECT_TRUE(arrow) << c.what;
    EXPECT_TRUE(leader) << c.what;
    const size_t dim = FirstLine(steps, draw::kBlack);
    if (*c.value == 0) {
      EXPECT_EQ(dim, steps.size()) << c.what;
      continue;
    }
    ASSERT_LT(dim, steps.size()) << c.what;
    const double yd = y0 + c.level * h;
    ExpectPoints(Polyline(steps, dim),
                 {{c.origin + c.along * w.AH, yd + c.first * w.AW}, {c.origin, yd}, {c.far, yd},
                  {c.far - c.along * w.AH, yd + c.last * w.AW}},
                 c.what);
    ExpectPoints(Polyline(steps, dim + 3), {{c.far, y0}, {c.far, y0 + c.reach * h}}, c.what);
    const Step value = TextStarting(steps, c.value);
    EXPECT_EQ(value.text, c.value);
    EXPECT_NEAR(value.x, 0.5 * (c.origin + c.far) - tw, kTol) << c.what;
    EXPECT_NEAR(value.y, yd - 1.5 * th, kTol) << c.what;
  }
}

// A column moment of 2.5 at 1 m on a column at x0 = 10 from y 5 down to 9 (H = 4).
TEST(SketchColumn, MomentSymbolAndDimension) {
  const std::vector<std::pair<double, double>> positive = {
      {9.4, 8.36}, {9.22, 8.18}, {9.04, 7.91}, {9.04, 7.73},
      {9.13, 7.514}, {9.022, 7.64}, {9.148, 7.658}, {9.112, 7.514}};
  const std::vector<std::pair<double, double>> negative = {
      {10.6, 8.36}, {10.78, 8.18}, {10.96, 7.91}, {10.96, 7.73},
      {10.87, 7.514}, {10.978, 7.64}, {10.852, 7.658}, {10.888, 7.514}};
  struct Case {
    const SketchProfile* profile;
    double m;
    const std::vector<std::pair<double, double>>* symbol;
    double labelX;
    bool dimension;
    double dimX;
  } cases[] = {{&kPrinterSketch, 2.5, &positive, 9.13, true, 10.6},
               {&kPrinterSketch, -2.5, &negative, 10.888, false, 0},
               {&kWindowSketch, 2.5, &positive, 9.13, true, 10.6},
               {&kWindowSketch, -2.5, &negative, 10.888, true, 9.4}};
  for (const Case& c : cases) {
    Bench b(10, 5, 4, 6);
    b.project.CM(1) = static_cast<float>(c.m), b.project.CAM(1) = 1;
    const auto steps = b.Run(*c.profile, [](Sketch& s) { ColumnPass(s); });
    ExpectPoints(Polyline(steps, FirstLine(steps, draw::kRed)), *c.symbol, "symbol");
    const Step label = TextStarting(steps, "M=");
    EXPECT_EQ(label.text, c.m > 0 ? "M=2.50" : "M=-2.50");
    EXPECT_NEAR(label.x, c.labelX - 2 * 0.1, kTol);
    EXPECT_NEAR(label.y, 7.514 - 1.5 * 0.05, kTol);
    const size_t dim = FirstLine(steps, draw::kBlack);
    ASSERT_EQ(dim < steps.size(), c.dimension);
    if (!c.dimension) continue;
    ExpectPoints(Polyline(steps, dim), {{c.dimX + 0.09, 8.18}, {c.dimX, 8}, {c.dimX, 8.45}},
                 "upper half");
    ExpectPoints(Polyline(steps, dim + 2), {{c.dimX, 8.55}, {c.dimX, 9}, {c.dimX - 0.09, 8.82}},
                 "lower half");
    const double reach = c.dimX > 10 ? 10.8 : 9.2;
    ExpectPoints(Polyline(steps, dim + 4), {{10, 8}, {reach, 8}}, "extension");
    const Step value = TextStarting(steps, "1.00");
    EXPECT_NEAR(value.x, c.dimX - 0.1, kTol);
    EXPECT_NEAR(value.y, 8.5 - 0.05, kTol);
  }
}

// Distributed column loads on a column at x0 = 10 from y 5 down to 9 on a sheet 21 wide
// (AQC 0.3): the uniform load's outline and leader, the triangles on the uniform load's
// outline when it acts on their side, else on the axis, and each label at its own place beside
// the column.
TEST(SketchColumn, DistributedLoads) {
  const double x0 = 10, y0 = 5, foot = 9, tw = 0.1, th = 0.05, sa = 4.0 / 15;
  const double alc5 = 0.2 * std::cbrt(5.0), alc4 = 0.2 * std::cbrt(4.0);
  struct Case {
    const char* what;
    std::function<void(Project&)> load;
    double line[4];    // the outline or the triangle's sloping side
    double leader[4];
    const char* label;
    double labelX, labelY;
  } cases[] = {
      {"CQ +", [](Project& p) { p.CQ(1) = 2.5f; }, {9.7, y0, 9.7, foot},
       {9.85, 6.6, 9.25, 6}, "q=2.50", 9.25 - 6 * tw, 6 - 0.5 * th},
      {"CQ -", [](Project& p) { p.CQ(1) = -2.5f; }, {10.3, y0, 10.3, foot},
       {10.15, 6.6, 10.75, 6}, "q=-2.50", 10.75, 6 - 0.5 * th},
      {"CT1 + on CQ +", [](Project& p) { p.CQ(1) = 3, p.CT1(1) = 5; },
       {9.7 - alc5, y0, 9.7, foot}, {9.7 - 0.5 * alc5, y0, 9.7 - 2 * alc5, y0 + sa}, "q=5.00",
       9.7 - alc5 - 4 * tw, y0 + sa - 0.5 * th},
      {"CT1 - beside CQ +", [](Project& p) { p.CQ(1) = 3, p.CT1(1) = -5; },
       {x0 + alc5, y0, x0, foot}, {x0 + 0.5 * alc5, y0, x0 + 2 * alc5, y0 + sa}, "q=-5.00",
       x0 + 2 * alc5, y0 + sa - 0.5 * th},
      {"CT2 + without CQ", [](Project& p) { p.CT2(1) = 4; }, {x0, y0, x0 - alc4, foot},
       {x0 - 0.5 * alc4, foot, x0 - 2 * alc4, foot - 2 * sa}, "q=4.00",
       x0 - 2 * alc4 - 4 * tw, foot - 2 * sa - 0.5 * th},
  };
  for (const Case& c : cases) {
    Bench b(x0, y0, 4, 6, tw, th);
    b.w.DX = 0, b.w.WF = 21;
    c.load(b.project);
    const auto steps = b.Run(kWindowSketch, [](Sketch& s) { ColumnPass(s); });
    EXPECT_TRUE(HasLine(steps, draw::kRed, c.line[0], c.line[1], c.line[2], c.line[3])) << c.what;
    EXPECT_TRUE(HasLine(steps, draw::kRed, c.leader[0], c.leader[1], c.leader[2], c.leader[3]))
        << c.what;
    const Step label = TextStarting(steps, c.label);
    EXPECT_NEAR(label.x, c.labelX, kTol) << c.what;
    EXPECT_NEAR(label.y, c.labelY, kTol) << c.what;
  }
}

// Column point loads at x0 = 10, y 5 to 9: a quarter-storey arrow onto the axis, its label at
// the tail, the height dimension of load 1 (and of a positive load 2 on the window).
TEST(SketchColumn, PointLoads) {
  struct Case {
    const SketchProfile* profile;
    int load;
    double v, a;
    std::vector<std::pair<double, double>> arrow;
    double labelX;
    double dimX;  // 0: no dimension
  } cases[] = {
      {&kPrinterSketch, 1, 3, 2, {{9, 7}, {10, 7}, {9.8, 7.05}, {9.8, 6.95}, {10, 7}}, 9 - 0.4,
       10.6},
      {&kPrinterSketch, 1, -3, 2, {{11, 7}, {10, 7}, {10.2, 7.05}, {10.2, 6.95}, {10, 7}}, 11, 0},
      {&kWindowSketch, 1, -3, 2, {{11, 7}, {10, 7}, {10.2, 7.05}, {10.2, 6.95}, {10, 7}}, 11,
       9.4},
      {&kWindowSketch, 2, 3, 2, {{9, 7}, {10, 7}, {9.8, 7.05}, {9.8, 6.95}, {10, 7}}, 9 - 0.4,
       10.8},
      {&kPrinterSketch, 2, 3, 2, {{9, 7}, {10, 7}, {9.8, 7.05}, {9.8, 6.95}, {10, 7}}, 9 - 0.4,
       0},
      {&kWindowSketch, 1, 3, 0.25, {{9, 8.75}, {10, 8.75}, {9.8, 8.8}, {9.8, 8.7}, {10, 8.75}},
       9 - 0.4, 0},  // at most five lines above the foot: no dimension
  };
  for (const Case& c : cases) {
    Bench b(10, 5, 4, 6);
    auto& value = c.load == 1 ? b.project.CP1 : b.project.CP2;
    auto& position = c.load == 1 ? b.project.CAP1 : b.project.CAP2;
    value(1) = static_cast<float>(c.v), position(1) = static_cast<float>(c.a);
    const auto steps = b.Run(*c.profile, [](Sketch& s) { ColumnPass(s); });
    ExpectPoints(Polyline(steps, FirstLine(steps, draw::kRed)), c.arrow, "arrow");
    const Step label = TextStarting(steps, c.load == 1 ? "P1=" : "P2=");
    EXPECT_NEAR(label.x, c.labelX, kTol);
    EXPECT_NEAR(label.y, c.arrow[1].second - 0.05, kTol);
    const size_t dim = FirstLine(steps, draw::kBlack);
    ASSERT_EQ(dim < steps.size(), c.dimX != 0) << c.load << " " << c.v;
    if (c.dimX == 0) continue;
    EXPECT_NEAR(Polyline(steps, dim)[1].first, c.dimX, kTol);
    EXPECT_NEAR(TextStarting(steps, "2.00").x, c.dimX - 0.1, kTol);
  }
}

// Beam point loads on a storey 3 high: the arrow's length alternates 0.1 and 0.15 of it;
// load 1 gets its position dimension beyond five character cells from the node.
TEST(SketchBeam, PointLoads) {
  const double x0 = 2, y0 = 4, tw = 0.1, th = 0.05;
  {
    Bench b(x0, y0, 3, 6);
    b.project.BP3(1) = 5, b.project.BAP3(1) = 2;
    const auto steps = b.Run(kPrinterSketch, [](Sketch& s) { BeamPass(s); });
    ExpectPoints(Polyline(steps, FirstLine(steps, draw::kRed)),
                 {{4, 3.7}, {4, 4}, {3.976, 3.88}, {4.024, 3.88}, {4, 4}}, "load 3");
    const Step label = TextStarting(steps, "P3=");
    EXPECT_EQ(label.text, "P3=5.00");
    EXPECT_NEAR(label.x, 4 - 2 * tw, kTol);
    EXPECT_NEAR(label.y, 3.7 - 2 * th, kTol);
    EXPECT_EQ(FirstLine(steps, draw::kBlack), steps.size());
  }
  {
    Bench b(x0, y0, 3, 6);
    b.project.BP1(1) = 10, b.project.BAP1(1) = 2.5f;
    for (const SketchProfile* profile : {&kWindowSketch, &kPrinterSketch}) {
      const auto steps = b.Run(*profile, [](Sketch& s) { BeamPass(s); });
      EXPECT_EQ(TextStarting(steps, "P1=").text, "P1=10.00");
      const size_t dim = FirstLine(steps, draw::kBlack);
      ExpectPoints(Polyline(steps, dim),
                   {{2.12, 4.201}, {2, 4.225}, {4.5, 4.225}, {4.38, 4.249}}, "dimension");
      ExpectPoints(Polyline(steps, dim + 3), {{4.5, 4}, {4.5, 4.3}}, "extension");
      const Step value = TextStarting(steps, "2.50");
      EXPECT_NEAR(value.x, 2 + 1.25 - tw, kTol);
      EXPECT_NEAR(value.y, 4.225 - 1.2 * th, kTol);
    }
  }
  // A negative load 1 and a load 2: dimensioned on the window, not on the printer.
  for (int load : {1, 2}) {
    Bench b(x0, y0, 3, 6);
    (load == 1 ? b.project.BP1 : b.project.BP2)(1) = -3;
    (load == 1 ? b.project.BAP1 : b.project.BAP2)(1) = 2;
    const auto win = b.Run(kWindowSketch, [](Sketch& s) { BeamPass(s); });
    const auto prn = b.Run(kPrinterSketch, [](Sketch& s) { BeamPass(s); });
    EXPECT_EQ(FirstLine(prn, draw::kBlack), prn.size()) << load;
    const size_t dim = FirstLine(win, draw::kBlack);
    ASSERT_LT(dim, win.size()) << load;
    EXPECT_NEAR(Polyline(win, dim)[1].second, y0 - (load == 1 ? 0.075 : 0.125) * 3, kTol);
  }
}

// A beam moment of ±12 at 1.5 m: the arch over its point, the label left of a clockwise
// symbol and from the start of an anticlockwise one, the dimension on the other side.
TEST(SketchBeam, MomentSymbol) {
  const double x0 = 2, y0 = 4, h = 3, ah = 0.045 * h, aw = 0.0225 * h, xm = 3.5;
  for (double m : {12.0, -12.0}) {
    Bench b(x0, y0, h, 6);
    b.project.BM(1) = static_cast<float>(m), b.project.BAM(1) = 1.5f;
    for (const SketchProfile* profile : {&kWindowSketch, &kPrinterSketch}) {
      const auto steps = b.Run(*profile, [](Sketch& s) { BeamPass(s); });
      const double t = m > 0 ? 1 : -1, yb = y0 - 0.45;
      ExpectPoints(Polyline(steps, FirstLine(steps, draw::kRed)),
                   {{xm - t * 2 * ah, yb}, {xm - t * ah, yb - aw}, {xm, yb - 2 * aw},
                    {xm + t * ah, yb - 2 * aw}, {xm + t * 2 * ah, yb - aw}, {xm + t * 3 * ah, yb},
                    {xm + t * 2 * ah, yb - 1.8 * aw}, {xm + t * 1.5 * ah, yb - 0.5 * aw},
                    {xm + t * 3 * ah, yb}},
                   "symbol");
      const Step label = TextStarting(steps, "M=");
      EXPECT_EQ(label.text, m > 0 ? "M=12.00" : "M=-12.00");
      EXPECT_NEAR(label.x, m > 0 ? xm - 2 * ah - 3.5 * 0.1 : xm + 2 * ah, kTol);
      const double yd = y0 + t * 0.075 * h;
      const size_t dim = FirstLine(steps, draw::kBlack);
      ExpectPoints(Polyline(steps, dim),
                   {{x0 + ah, yd - aw}, {x0, yd}, {xm, yd}, {xm - ah, yd + aw}}, "dimension");
      // The mark at the moment's point: red below a positive moment on the printer only.
      const bool red = m > 0 && profile == &kPrinterSketch;
      const size_t mark = dim + 3;
      ASSERT_EQ(steps[mark].kind, Step::Line);
      EXPECT_EQ(steps[mark].color, red ? draw::kRed : draw::kBlack);
      EXPECT_NEAR(steps[mark].y2, y0 + t * 0.15 * h, kTol);
      EXPECT_NEAR(TextStarting(steps, "1.50").y, yd - 1.5 * 0.05, kTol);
    }
  }
}

// Triangles: 16 arrows on a beam with heads on the nine longest, 11 on a cantilever with heads
// on the six nearest the node; a positive beam triangle stands on the uniform load's arrows.
TEST(SketchTriangle, ArrowsHeadsAndBase) {
  struct Case {
    const char* what;
    std::function<void(Project&)> load;
    std::function<void(Sketch&)> pass;
    int arrows, heads;
  } cases[] = {
      {"BT1", [](Project& p) { p.BT1(1) = 2.5f; }, BeamPass, 16, 9},
      {"BT2", [](Project& p) { p.BT2(1) = -3; }, BeamPass, 16, 9},
      {"RCT", [](Project& p) { p.RCT(1) = 1, p.L(1, kRight) = 2; },
       [](Sketch& s) { EdgePass(s, true); }, 11, 6},
      {"LCT", [](Project& p) { p.LCT(1) = -1, p.L(1, kLeft) = 2; },
       [](Sketch& s) { EdgePass(s, false); }, 11, 6},
  };
  for (const Case& c : cases) {
    Bench b(5, 5, 3, 6);
    b.w.DY = 1, b.w.HF = 8, b.w.QMB = 3;
    c.load(b.project);
    const auto steps = b.Run(kWindowSketch, c.pass);
    int arrows = 0, heads = 0;
    for (size_t i = FirstLine(steps, draw::kRed) + 1; i < steps.size(); ++i) {
      if (steps[i].kind == Step::Line && steps[i].color == draw::kRed && steps[i].x == steps[i].x2)
        ++arrows;
      if (steps[i].kind == Step::LineTo) ++heads;
    }
    EXPECT_EQ(arrows, c.arrows) << c.what;
    EXPECT_EQ(heads, 3 * c.heads) << c.what;
  }
  Bench b(5, 5, 3, 6);
  b.w.DY = 1, b.w.HF = 8, b.w.QMB = 2.5f;
  b.project.BQ(1) = 1;
  b.project.BT1(1) = 2.5f;
  const auto steps = b.Run(kWindowSketch, [](Sketch& s) { BeamPass(s); });
  EXPECT_GT(TextStarting(steps, "q=2.50").x, 5 + 6);  // right of the beam's right end
  // Its sloping side, the first line after the uniform load's label, starts on that load's
  // arrow tails.
  size_t i = 0;
  while (i < steps.size() && steps[i].text != "q=1.00") ++i;
  const size_t side = FirstLine(steps, draw::kRed, i);
  ASSERT_LT(side, steps.size());
  EXPECT_NEAR(steps[side].x, 5, kTol);
  EXPECT_NEAR(steps[side].y, 5 - b.w.AQ, kTol);
  EXPECT_NEAR(steps[side].y2, 5 - b.w.AQ - b.w.AL, kTol);
}

// The cantilevers' point loads and triangles, node at (5, 5), storey 3 high, 2 m cantilevers:
// a negative left point load hangs 1.5 times as far with its label 1.7 cells left and 1.7 AL
// down and no dimension; a right one is dimensioned above with a second extension line at the
// node; a distance of exactly five cells gets none. The printed right triangle stands on its
// uniform load unbounded (on the axis without one), its peak 1.5 times the rule's.
TEST(SketchCantilever, PointLoadsAndTriangles) {
  const double xn = 5, y0 = 5, tw = 0.1, th = 0.05;
  struct Point {
    bool right;
    float p, a;
    double tail, labelX, labelY;
    int blackLines;  // the dimension's three strokes and its extension lines
  } points[] = {
      {true, 2, 1, 4.7, 5.8, 4.6, 4},     {true, -2, 1, 5.3, 5.8, 5.3, 5},
      {false, 1.5f, 1.2f, 4.7, 3.6, 4.6, 4}, {false, -1.5f, 1.2f, 5.45, 3.63, 5.51, 0},
      {true, 2, 0.5f, 4.7, 5.3, 4.6, 0},
  };
  for (const Point& c : points) {
    Bench b(xn, y0, 3, 6, tw, th);
    b.project.L(1, c.right ? kRight : kLeft) = 2;
    (c.right ? b.project.RCP : b.project.LCP)(1) = c.p;
    (c.right ? b.project.RCAP : b.project.LCAP)(1) = c.a;
    const auto steps = b.Run(kWindowSketch, [&](Sketch& s) { EdgePass(s, c.right); });
    const double x = xn + (c.right ? c.a : -c.a);
    EXPECT_TRUE(HasLine(steps, draw::kRed, x, c.tail, x, y0)) << c.p;
    const Step label = TextStarting(steps, "P1=");
    EXPECT_NEAR(label.x, c.labelX, kTol) << c.p;
    EXPECT_NEAR(label.y, c.labelY, kTol) << c.p;
    int black = 0;
    for (const Step& s : steps)
      black += (s.kind == Step::Line || s.kind == Step::LineTo) && s.color == draw::kBlack;
    EXPECT_EQ(black, c.blackLines) << c.p;
  }
  const double ak = 5 / (29.7 * std::cbrt(2.0)), lo = 2.5 * 10 / 297;
  struct Triangle {
    const SketchProfile* profile;
    bool right;
    double base, peak;  // the base line's height above the cantilever, the peak arrow
  } triangles[] = {
      {&kPrinterSketch, true, 0, 1.5 * ak},
      {&kWindowSketch, true, lo, ak},
      {&kPrinterSketch, false, lo, ak},
  };
  for (const Triangle& c : triangles) {
    Bench b(xn, y0, 3, 6, tw, th);
    b.w.DY = 1, b.w.HF = 8, b.w.QMB = 2;
    b.project.L(1, c.right ? kRight : kLeft) = 2;
    (c.right ? b.project.RCT : b.project.LCT)(1) = 1;
    const auto steps = b.Run(*c.profile, [&](Sketch& s) { EdgePass(s, c.right); });
    const double yb = y0 - c.base, xf = xn + (c.right ? 2 : -2);
    EXPECT_TRUE(HasLine(steps, draw::kRed, xn, yb - c.peak, xf, yb)) << c.right;
  }
}

// The cantilever dimensions of the labels pass: a 1.5 m cantilever, section 0.2 × 0.4, on a
// storey 3 high; the left free-end barb runs outward on the window, inward on the printer.
TEST(SketchLabels, CantileverDimensions) {
  for (const SketchProfile* profile : {&kWindowSketch, &kPrinterSketch}) {
    for (bool right : {true, false}) {
      Bench b(5, 5, 3, 6);
      const int node = right ? 2 : 1, end = right ? kRight : kLeft, dir = right ? 1 : -1;
      b.project.L(node, end) = 1.5f;
      b.project.B2(node, end) = 0.2f;
      b.project.H2(node, end) = 0.4f;
      b.w.DY = 1, b.w.HF = 8, b.w.AQ = 0.3f;
      const auto steps = b.Run(*profile, [](Sketch& s) { SectionLabels(s); });
      const double xk = right ? 11 : 5, yd = 5 + 0.66, xf = xk + dir * 1.5;
      const double ah = profile->barbsFromBeamLoad ? 0.3 * 2.5 * 10 / 297 : 0.09, aw = 0.01;
      const double barb = !right && profile->leftFreeBarbOutward ? -ah : -dir * ah;
      ExpectPoints(Polyline(steps, FirstLine(steps, draw::kMagenta)),
                   {{xk + dir * ah, yd - aw}, {xk, yd}, {xf, yd}, {xf + barb, yd + aw}},
                   right ? "right" : "left");
      const Step length = TextStarting(steps, "L=");
      EXPECT_EQ(length.text, "L=1.5");
      EXPECT_NEAR(length.x, xk + dir * 0.75 - 1.5 * 0.1, kTol);
      EXPECT_NEAR(length.y, yd - 1.3 * 0.05, kTol);
      EXPECT_EQ(TextStarting(steps, "悬梁=").text, "悬梁=0.2*0.4");
    }
  }
}

// Section labels: every beam and column wider than 0.01, the last row's columns outside.
TEST(SketchLabels, MembersWiderThanOneCentimetre) {
  Bench b(5, 5, 3, 6);
  b.project.B2(1, kRight) = 0.011f;
  b.project.B2(2, kRight) = 0.3f;  // last row: no beam label
  b.project.B2(1, kDown) = 0.01f;  // not over 0.01
  b.project.B2(2, kDown) = 0.4f, b.project.H2(2, kDown) = 0.6f;
  const auto steps = b.Run(kWindowSketch, [](Sketch& s) { SectionLabels(s); });
  EXPECT_EQ(TextStarting(steps, "梁断面=").text, "梁断面=0.01*0.");  // "0.##" keeps its point
  const Step column = TextStarting(steps, "柱断面=");
  EXPECT_EQ(column.text, "柱断面=0.4*0.6");
  EXPECT_NEAR(column.x, 11 + 0.2 * 6, kTol);  // 0.2 of the span to its left
  EXPECT_EQ(frametest::Texts(steps).size(), 2u);
}

}  // namespace
}  // namespace frame::drawings
