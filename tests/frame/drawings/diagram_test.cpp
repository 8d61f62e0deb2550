// The pieces of the internal-force diagrams on a small bench: reference values and scales,
// value texts, the parabolic runs of beams, columns and cantilevers, the column cases.
#include "frame/drawings/diagram.h"

#include <gtest/gtest.h>

#include <cmath>

#include "frame/drawings/diagram_sheets.h"

namespace frame::drawings {
namespace {

using draw::DrawnLine;

// A frame of n storeys and p rows, placed on a sheet with the margins DX = 1, DY = 0.5 and the
// character cell 0.1 × 0.05; a pen on it and the steps it draws.
struct Bench {
  Frame f;
  Fields w;
  Grid g;
  std::vector<draw::Step> steps;
  draw::List out{&steps};
  Pen pen{f, w, g, out};

  Bench(int n, int p, double span, double height) {
    f.Resize(n, p);
    for (int j = 1; j < p; ++j) f.L1[j] = static_cast<Real>(span);
    for (int i = 1; i <= n; ++i) f.H1[i] = static_cast<Real>(height);
    Extents(f, w);
    w.DX = 1, w.DY = 0.5, w.TW = 0.1f, w.TH = 0.05f;
    g.Resize(n, p);
    PlaceNodes(f, w, g);
  }
  void At(int storey, int row) { pen.I = storey, pen.J = row, pen.K = f.Node(storey, row); }
  std::vector<DrawnLine> Lines() const { return draw::LinesOf(steps); }
};

// Whether the line runs from (x1, y1) to (x2, y2).
bool Is(const DrawnLine& l, double x1, double y1, double x2, double y2) {
  return std::fabs(l.x1 - x1) < 1e-6 && std::fabs(l.y1 - y1) < 1e-6 &&
         std::fabs(l.x2 - x2) < 1e-6 && std::fabs(l.y2 - y2) < 1e-6;
}

// The points of `count` segments starting at line `first`, as the run draws them.
std::vector<std::pair<double, double>> Segments(const std::vector<DrawnLine>& lines, size_t first,
                                                size_t count = 10) {
  std::vector<std::pair<double, double>> points{{lines[first].x1, lines[first].y1}};
  for (size_t i = first; i < first + count; ++i) {
    EXPECT_NEAR(lines[i].x1, points.back().first, 1e-9) << "segment " << i << " is joined";
    EXPECT_NEAR(lines[i].y1, points.back().second, 1e-9);
    points.push_back({lines[i].x2, lines[i].y2});
  }
  return points;
}

TEST(DiagramScale, TheSheetsExamples) {
  struct Case {
    int n;
    Real vmax;
    double sc;
  } cases[] = {
      {3, 10, 0.5 / 30},              // shear, three storeys: 0.016667 m per t
      {4, 10, 0.05},                  // four storeys take the numerator 2
      {2, -40, -0.00625},             // compression dominating: a negative scale
      {1, 5, 0.1},        {4, 0, 0},  // nothing to scale by: every ordinate a point
  };
  for (const Case& c : cases)
    EXPECT_NEAR(OrdinateScale(FrameNumerator(c.n), c.n, c.vmax), c.sc, 1e-7)
        << c.n << " " << c.vmax;
  // The largest end moment is drawn 0.5/3 m long on three storeys and 2/4 m on four.
  EXPECT_NEAR(7 * OrdinateScale(FrameNumerator(3), 3, 7), 0.5 / 3, 1e-7);
  EXPECT_NEAR(7 * OrdinateScale(FrameNumerator(4), 4, 7), 2.0 / 4, 1e-7);
  // A band of −40 t at SC = −0.00625 is 0.25 m wide.
  EXPECT_NEAR(std::fabs(-40 * OrdinateScale(0.5, 2, -40)), 0.25, 1e-7);
}

TEST(DiagramReference, PositiveSignedAndTheFallbacks) {
  struct Case {
    const char* what;
    std::vector<std::array<Real, 4>> ends;  // nodes 1, 2, ...
    bool signedMagnitude;
    std::vector<Real> others;
    Real vmax;
  } cases[] = {
      {"largest positive, negatives ignored", {{5, -20, 0, 1}, {2, 3, -7, 0}}, false, {}, 5},
      {"signed magnitude keeps the sign", {{5, -20, 0, 1}, {2, 3, 19, 0}}, true, {}, -20},
      {"first of equal magnitudes", {{0, 0, -7, 0}, {7, 0, 0, 0}}, true, {}, -7},
      {"first of equal magnitudes, positive first", {{7, 0, 0, 0}, {0, -7, 0, 0}}, true, {}, 7},
      {"no positive end value: the largest magnitude", {{-3, -8, 0, 0}}, false, {}, 8},
      {"no end value: the midspan and foundation values", {{0, 0, 0, 0}}, false, {2, -6}, 6},
      {"no end value, signed", {{0, 0, 0, 0}}, true, {2, -6}, -6},
      {"nothing at all", {{0, 0, 0, 0}}, false, {0}, 0},
  };
  for (const Case& c : cases) {
    NodeEnds<Real> ends;
    ends.Resize(static_cast<int>(c.ends.size()));
    for (size_t k = 0; k < c.ends.size(); ++k)
      for (int d = 0; d < 4; ++d) ends(static_cast<int>(k) + 1, d) = c.ends[k][d];
    EXPECT_EQ(ReferenceValue(ends, static_cast<int>(c.ends.size()), c.signedMagnitude, c.others),
              c.vmax)
        << c.what;
  }
}

TEST(DiagramLabels, MaskAndPlainNumber) {
  struct Case {
    Real v;
    bool plain;
    const char* text;
  } cases[] = {
      {1.5f, false, " 1.5000"},    {-1.5f, false, "- 1.5000"}, {0, false, " 0.0000"},
      {12.5f, false, " 12.5000"},  {1.5f, true, " 1.5"},       {1.49996f, true, " 1.5"},
      {1.23456f, true, " 1.2346"}, {12.5f, true, " 12.5"},     {-2.5f, true, "-2.5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ValueText(c.v, c.plain ? nullptr : kValueMask), c.text) << c.v;
}

// The two end labels of a member stand where their spots put them, unless they would print
// over each other on one line ("- 7.62423.1665" on a narrow span): then the second starts
// just clear of the first, a cell of 0.1 per character. A beam's right label against its left
// one; a column's foot label against its top one, on a storey shorter than a line.
TEST(DiagramLabels, EndLabelsOfOneMemberStandClear) {
  struct Case {
    const char* what;
    bool beam;
    double size;   // span or storey height
    double moved;  // the second label's x from where its spot puts it
  } cases[] = {
      {"wide beam", true, 5, 0},
      {"narrow beam", true, 1.2, 0.12 + 0.8 - (1.2 - 0.8)},  // "- 7.6242" ends at 0.92
      {"beam just wide enough", true, 1.92, 0},
      {"tall column", false, 3, 0},
      {"short column", false, 0.04, 0.8},  // the top label " 23.1665", 8 cells, same x
  };
  for (const Case& c : cases) {
    Bench b(1, 2, c.beam ? c.size : 5, c.beam ? 3 : c.size);
    b.At(1, 1);
    double spotX = 0;
    if (c.beam) {
      BeamFigure fig;
      fig.left = -7.6242f, fig.right = 23.1665f;
      BeamDiagram(b.pen, fig, kForceBeam);
      spotX = SpotX(b.pen, kForceBeam.right);
    } else {
      ColumnFigure fig;
      fig.top = 23.1665f, fig.foot = -7.6242f, fig.h = c.size;
      const ColumnSpots& spots = (*kWindowShear.straight)[Index(ColumnKind::GroundFirst)];
      ColumnDiagram(b.pen, fig, spots);
      spotX = SpotX(b.pen, spots.foot);
    }
    const auto texts = draw::StepsOf(b.steps, draw::Step::Text);
    ASSERT_EQ(texts.size(), 2u) << c.what;
    EXPECT_NEAR(texts[1].x, spotX + c.moved, 1e-5) << c.what;
  }
}

// M(1,K) = −10, M(3,K+1) = 10, MM(1,K) = 5, SC = 0.1, span 6: both runs start 1.0 above
// the beam and reach 0.5 below it at midspan, with k1 = (−1 − 0.5)/9 and k2 = (1 + 0.5)/9.
TEST(DiagramParabola, TheBeamExample) {
  Bench b(1, 2, 6, 3);
  b.At(1, 1);
  const OrdinateRule& rule = kWindowMoment.rule;
  BeamFigure fig{
      -10,   10,  5, -10 * 0.1 * rule.beamLeft, 10 * 0.1 * rule.beamRight, 5 * 0.1 * rule.beamMid,
      false, true};
  BeamDiagram(b.pen, fig, kWindowMoment.beam);
  const auto lines = b.Lines();
  ASSERT_EQ(lines.size(), 24u);  // two ordinates, two leaders, 20 segments
  const double x0 = b.g.XK[1], x1 = b.g.XK[2], y0 = b.g.YK[1];
  const double k1 = (-1 - 0.5) / 9, k2 = (1 + 0.5) / 9;
  const auto left = Segments(lines, 2), right = Segments(lines, 14);
  for (int c = 0; c <= 10; ++c) {
    const double x = 0.3 * c;
    EXPECT_NEAR(left[c].first, x0 + x, 1e-6);
    EXPECT_NEAR(left[c].second, y0 - 1 - k1 * x * (6 - x), 1e-6) << c;
    EXPECT_NEAR(right[c].first, x1 - x, 1e-6);
    EXPECT_NEAR(right[c].second, y0 - 1 + k2 * x * (6 - x), 1e-6) << c;
  }
  EXPECT_NEAR(left[10].second, y0 + 0.5, 1e-6);
  EXPECT_NEAR(right[10].second, y0 + 0.5, 1e-6);
  EXPECT_NEAR(lines[12].y2, y0 - 1, 1e-6);  // the right ordinate, above the beam
}

// A column's halves start at their end ordinates and meet at the mid-height ordinate; with
// M(2,K) = −MM(2,K) the upper half is a line parallel to the axis.
TEST(DiagramParabola, ColumnHalvesMeetAtMidHeight) {
  struct Case {
    double top, mid, foot;
  } cases[] = {{2, 1, -3}, {-1, 1, 0.5}, {0, 0, 0}};
  for (const Case& c : cases) {
    Bench b(2, 2, 5, 4);
    b.At(2, 1);
    const double sc = 0.1;
    ColumnFigure fig;
    fig.t = -c.top * sc, fig.m = c.mid * sc, fig.f = c.foot * sc;
    fig.h = 4, fig.footLevel = 1, fig.parabolic = true;
    ColumnDiagram(b.pen, fig, ColumnSpots{}, draw::kRed);
    const auto lines = b.Lines();
    ASSERT_EQ(lines.size(), 22u);
    const double x = b.g.XK[3], y = b.g.YK[3];
    const auto upper = Segments(lines, 1), lower = Segments(lines, 12);
    EXPECT_NEAR(upper[0].first, x - c.top * sc, 1e-6);
    EXPECT_NEAR(lower[0].first, x + c.foot * sc, 1e-6);
    EXPECT_NEAR(lower[0].second, y + 4, 1e-6);
    for (const auto& end : {upper[10], lower[10]}) {
      EXPECT_NEAR(end.first, x + c.mid * sc, 1e-6) << c.top;
      EXPECT_NEAR(end.second, y + 2, 1e-6);
    }
    for (const DrawnLine& l : lines) EXPECT_EQ(l.color, draw::kRed);
    if (c.top == -c.mid) {
      for (const auto& point : upper) EXPECT_NEAR(point.first, x + c.mid * sc, 1e-6);
    }
  }
}

// A straight right cantilever with M(1,K) = −3 and SC = 0.1: its ordinate 0.3 above the axis,
// a line to the free end, the label 2·TW right of and 2·TH above the node, its leader to the
// ordinate's middle. A curved one ends on the axis at the free end; a left one lies above.
TEST(DiagramCantilever, RightAndLeftOnBothTargets) {
  Bench b(1, 2, 5, 3);
  b.At(1, 2);
  const double x = b.g.XK[2], y = b.g.YK[2];
  CantileverFigure fig;
  fig.value = -3, fig.a = -3 * 0.1 * kWindowMoment.rule.rightCantilever, fig.length = 1.5;
  CantileverDiagram(b.pen, fig, kWindowMoment.right);
  auto lines = b.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(Is(lines[0], x, y, x, y - 0.3));
  EXPECT_TRUE(Is(lines[1], x, y - 0.3, x + 1.5, y));
  EXPECT_TRUE(Is(lines[2], x + 0.2, y - 0.05, x, y - 0.15));
  const auto texts = draw::StepsOf(b.steps, draw::Step::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "- 3.0000");
  EXPECT_NEAR(texts[0].x, x + 0.2, 1e-6);
  EXPECT_NEAR(texts[0].y, y - 0.1, 1e-6);

  // Curved, and the left cantilever: positive above the axis, label x by target and curve.
  struct Case {
    const DiagramProfile* profile;
    bool parabolic;
    double labelCells;
  } cases[] = {{&kWindowMoment, false, -10},
               {&kWindowMoment, true, -8.5},
               {&kPrinterMoment, false, -8},
               {&kPrinterMoment, true, -8}};
  for (const Case& c : cases) {
    Bench l(1, 2, 5, 3);
    l.At(1, 1);
    CantileverFigure left;
    left.value = 2, left.a = 2 * 0.1 * c.profile->rule.leftCantilever, left.length = 2;
    left.side = -1, left.parabolic = c.parabolic;
    CantileverDiagram(l.pen, left, c.parabolic ? c.profile->leftRun : c.profile->left);
    const auto drawn = l.Lines();
    const double lx = l.g.XK[1], ly = l.g.YK[1];
    EXPECT_NEAR(drawn[0].y2, ly - 0.2, 1e-6);  // above the axis
    const DrawnLine& last = drawn.back();
    if (c.parabolic) {
      ASSERT_EQ(drawn.size(), 12u);
      EXPECT_NEAR(last.x2, lx - 2, 1e-6);
      EXPECT_NEAR(last.y2, ly, 1e-6);  // on the axis at the tip
    } else {
      EXPECT_TRUE(Is(drawn[1], lx, ly - 0.2, lx - 2, ly));
    }
    EXPECT_NEAR(draw::StepsOf(l.steps, draw::Step::Text)[0].x, lx + c.labelCells * 0.1, 1e-6);
  }
}

TEST(DiagramColumns, KindsByRowStoreyAndInnerBeams) {
  struct Case {
    const char* what;
    int storey, row;
    std::vector<std::pair<int, int>> noBeam;  // (node, end) without a beam
    Real height = 0.6f;                       // of the node's own inner beam
    ColumnTests tests{};
    ColumnKind kind;
  } cases[] = {
      {"ground, first row", 1, 1, {}, 0.6f, {}, ColumnKind::GroundFirst},
      {"ground, inner row", 1, 2, {}, 0.6f, {}, ColumnKind::GroundInner},
      {"ground, last row", 1, 3, {}, 0.6f, {}, ColumnKind::GroundLast},
      {"upper, first row", 2, 1, {}, 0.6f, {}, ColumnKind::First},
      {"upper, inner row", 3, 2, {}, 0.6f, {}, ColumnKind::Inner},
      {"upper, last row", 2, 3, {}, 0.6f, {}, ColumnKind::Last},
      {"first row, no beam at the node", 2, 1, {{4, kRight}}, 0.6f, {}, ColumnKind::None},
      {"first row over a beamless ground node",
       2,
       1,
       {{1, kRight}},
       0.6f,
       {},
       ColumnKind::FirstToGround},
      {"first row over a beamless upper node",
       3,
       1,
       {{4, kRight}},
       0.6f,
       {},
       ColumnKind::FirstToNode},
      {"only one beamless node bridged",
       3,
       1,
       {{4, kRight}, {1, kRight}},
       0.6f,
       {},
       ColumnKind::FirstToNode},
      {"last row over a beamless ground node",
       2,
       3,
       {{3, kLeft}},
       0.6f,
       {},
       ColumnKind::LastToGround},
      {"last row over a beamless upper node", 3, 3, {{6, kLeft}}, 0.6f, {}, ColumnKind::LastToNode},
      {"inner rows need no beam",
       2,
       2,
       {{5, kRight}, {5, kLeft}, {2, kRight}},
       0.6f,
       {},
       ColumnKind::Inner},
      {"a beam 0.001 high is a beam when tested against 0",
       1,
       3,
       {},
       0.001f,
       {},
       ColumnKind::GroundLast},
      {"and none when tested above 0.001", 1, 3, {}, 0.001f, kWindowShear.tests, ColumnKind::None},
      {"the window's shear tests the upper first row above 0.001",
       2,
       1,
       {},
       0.001f,
       kWindowShear.tests,
       ColumnKind::None},
      {"but not the upper last row", 2, 3, {}, 0.001f, kWindowShear.tests, ColumnKind::Last},
  };
  for (const Case& c : cases) {
    Frame f;
    f.Resize(3, 3);
    for (int k = 1; k <= 9; ++k) {
      const int row = (k - 1) % 3 + 1;
      if (row < 3) f.H2[k][kRight] = 0.6f;
      if (row > 1) f.H2[k][kLeft] = 0.6f;
    }
    const int k = f.Node(c.storey, c.row);
    f.H2[k][c.row == 1 ? kRight : kLeft] = c.height;
    for (const auto& [node, end] : c.noBeam) f.H2[node][end] = 0;
    EXPECT_EQ(ClassifyColumn(f, c.storey, c.row, c.tests), c.kind) << c.what;
  }
  // A single column row is the first row.
  Frame one;
  one.Resize(2, 1);
  one.H2[1][kRight] = one.H2[2][kRight] = 0.4f;
  EXPECT_EQ(ClassifyColumn(one, 2, 1, {}), ColumnKind::First);
}

}  // namespace
}  // namespace frame::drawings
