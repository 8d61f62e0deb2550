// The culvert's page extents and load sketch as drawing lists: the margins by cells, the page,
// the arrow scales of slabs and walls, partial-load arrow counts, the wall moment symbol, the
// thickness labels, the visiting order, and what the window and the printer draw differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "common/numtext.h"
#include "culvert/drawings/diagrams.h"
#include "culvert/drawings/load_sketch.h"
#include "culvert/drawings/page.h"
#include "tests/culvert/drawings/culvert_fixture.h"
#include "tests/frame/drawings/diagram_fixture.h"
#include "tests/frame/drawings/sketch_fixture.h"

namespace culvert::drawings {
namespace {

using draw::DrawnLine;
using frametest::HasLine;
using frametest::TextsOf;

constexpr draw::Target kTargets[] = {draw::Target::Window, draw::Target::Printer};

const char* Name(draw::Target t) { return t == draw::Target::Printer ? "printer" : "window"; }

// The sheet's geometry as the sketch lays it out: margins, nodes, and the loads' cell.
struct Layout {
  Frame f;
  Fields w;
  frame::drawings::Grid g;
  Layout(const Project& p, draw::Target t) : f(frame::drawings::FrameOf(p)) {
    g.Resize(f.N, f.P);
    PageExtents(f, w);
    frame::drawings::SetCell(w, SketchFor(t).cw, SketchFor(t).ch);
    frame::drawings::PlaceNodes(f, w, g);
  }
  double X(int k) const { return g.XK[k]; }
  double Y(int k) const { return g.YK[k]; }
  // The cell of the thickness labels and the dimension chains.
  double LabelTW(draw::Target t) const { return w.SW() / SketchFor(t).labelCw; }
  double LabelTH(draw::Target t) const { return w.SH() / SketchFor(t).labelCh; }
};

std::vector<DrawnLine> Lines(const draw::Sheet& s, int colour) {
  std::vector<DrawnLine> out;
  for (const DrawnLine& l : draw::LinesOf(s.steps))
    if (l.color == colour) out.push_back(l);
  return out;
}

bool Near(double a, double b, double tol = 1e-4) { return std::fabs(a - b) <= tol; }

// The magenta texts of a sheet, in order.
std::vector<std::string> MagentaTexts(const draw::Sheet& s) {
  std::vector<std::string> out;
  for (const frametest::Shown& shown : frametest::Colours(s.steps))
    if (shown.colour == draw::kMagenta && !shown.text.empty()) out.push_back(shown.text);
  return out;
}

// Where the first text with these characters stands (a failed test when there is none).
draw::Step TextAt(const draw::Sheet& s, const std::string& text) {
  const std::vector<draw::Step> found = TextsOf(s.steps, text);
  if (found.empty()) {
    ADD_FAILURE() << "no text " << text;
    return {};
  }
  return found.front();
}

TEST(CulvertPage, MarginsByCells) {
  struct Case {
    int P;
    std::vector<float> spans;  // L1(1 .. P - 1)
    float height;              // the axis height H1(2)
    float WF, HF, DX, DY;
  } cases[] = {
      {2, {4}, 3, 4, 3.00003f, 1.88f, 0.600006f},
      {3, {4, 5}, 3, 9, 3.00003f, 3.15f, 1.200012f},
      {5, {4, 4, 4, 4}, 2, 16, 2.00002f, 5.6f, 1.500015f},
      {1, {}, 3, 0, 3.00003f, 0, 0.600006f},  // no cell: no width
      {2, {4}, 0, 4, 0, 1.88f, 0},            // no height
  };
  for (const Case& c : cases) {
    Frame f;
    f.Resize(2, c.P);
    for (size_t j = 0; j < c.spans.size(); ++j) f.L1[j + 1] = c.spans[j];
    f.H1[2] = c.height;
    f.H1[1] = static_cast<float>(1e-05 * c.height);
    Fields w;
    PageExtents(f, w);
    EXPECT_FLOAT_EQ(w.WF, c.WF) << "P = " << c.P;
    EXPECT_FLOAT_EQ(w.HF, c.HF) << "P = " << c.P;
    EXPECT_FLOAT_EQ(w.DX, c.DX) << "P = " << c.P;
    EXPECT_FLOAT_EQ(w.DY, c.DY) << "P = " << c.P;
  }
  Frame none;  // no walls at all: nothing to add up, the first row's margins
  Fields w;
  PageExtents(none, w);
  EXPECT_EQ(w.WF, 0);
  EXPECT_EQ(w.DX, 0);
}

// Title, note, node numbers and chains stand where the margins of one, two and three cells
// put them, on both targets.
TEST(CulvertLoadSketch, PageOfEachTarget) {
  for (const std::vector<double>& spans :
       {std::vector<double>{4}, std::vector<double>{4, 5}, std::vector<double>{4, 5, 4}}) {
    const Project p = culverttest::Bare(spans);
    for (draw::Target t : kTargets) {
      const draw::Sheet s = LoadSketch(p, t);
      ASSERT_TRUE(s.ok) << s.message;
      const Layout at(p, t);
      const Fields& w = at.w;
      const bool printer = t == draw::Target::Printer;
      const std::string what = std::string(Name(t)) + " P=" + std::to_string(p.P);
      const draw::Step title = TextAt(s, "工程荷载草图");
      EXPECT_NEAR(title.x, printer ? 0.5 * w.WF + w.DX : 0.2 * w.DX, 1e-5) << what;
      EXPECT_NEAR(title.y, printer ? 0.075 * w.DY : 0.1 * w.DY, 1e-5) << what;
      const draw::Step note =
          TextAt(s, printer ? "附:1,尺寸单位以米；力单位以吨；压力单位以吨/平米,或吨/米。"
                            : "附:1,尺寸单位以米；力单位以吨；压力单位以吨/平米。");
      EXPECT_NEAR(note.x, 0.5 * w.DX, 1e-5) << what;
      EXPECT_NEAR(note.y, w.HF + 1.7 * w.DY, 1e-5) << what;
      // Node numbers in the loads' cell, each once, the walls after the first 3 cells left of
      // the node.
      for (int k = 1; k <= 2 * p.P; ++k)
        EXPECT_EQ(TextsOf(s.steps, " " + std::to_string(k)).size(), 1u) << what << " node " << k;
      const draw::Step two = TextAt(s, " 2");
      EXPECT_NEAR(two.x, at.X(2) - 3 * w.TW, 1e-5) << what;
      EXPECT_NEAR(two.y, at.Y(2) + 0.1 * w.TH, 1e-5) << what;
      // The chains in the labels' cell: the height once, each width 1.5 lines (window) or half
      // a line (printer) above its chain.
      const double tw = at.LabelTW(t), th = at.LabelTH(t);
      const std::vector<draw::Step> height = TextsOf(s.steps, " 3000");
      ASSERT_EQ(height.size(), 1u) << what;
      const int top = 2 * p.P;
      EXPECT_NEAR(height[0].x, at.X(top) + 0.5 * w.DX - 2 * tw, 1e-5) << what;
      EXPECT_NEAR(height[0].y, at.Y(top) + 1.5 - 0.5 * th, 1e-5) << what;
      const draw::Step width = TextAt(s, " 4000");
      const double ground = at.Y(p.P) + p.H1(1);
      EXPECT_NEAR(width.x, at.X(1) + 2 - 4 * tw, 1e-5) << what;
      EXPECT_NEAR(width.y, ground + 0.4 * w.DY - (printer ? 0.5 : 1.5) * th, 1e-5) << what;
      EXPECT_TRUE(draw::AllFinite(s.steps));
    }
  }
}

// The envelope of the top slab's uniform load: its height above the slab (AQ).
double SlabArrow(const draw::Sheet& s, const Layout& at, int k) {
  for (const DrawnLine& l : Lines(s, draw::kRed))
    if (Near(l.x1, at.X(k)) && Near(l.x2, at.X(k + 1)) && Near(l.y1, l.y2) && l.y1 < at.Y(k))
      return at.Y(k) - l.y1;
  ADD_FAILURE() << "no envelope over node " << k;
  return 0;
}

// Slab arrows: the cube root of the load over that of the largest slab load QMB (here on
// the bottom slab), 5/29.7 for QMB itself, within 2.5 and 8 parts in 297 of the page height.
TEST(CulvertLoadSketch, SlabArrowScale) {
  struct Case {
    double height, top, bottomPartial;  // the top slab's BQ, the bottom slab's BQ1
    double arrow;                       // of the top slab's uniform load
  } cases[] = {
      // QMB = -3: AK = 5/(29.7·3^(1/3)) = 0.11673; the page 5.6 high leaves it unbounded.
      {4, 2, -3, 0.11673 * std::cbrt(2.0)},
      // The largest load itself: 5/29.7 = 0.16835, beyond 8·4.2/297 = 0.113131.
      {3, 3, -2, 8 * 4.20004 / 297},
      // A load far below QMB: the lower bound 2.5·4.2/297 = 0.035354.
      {3, 0.001, 8, 2.5 * 4.20004 / 297},
  };
  for (const Case& c : cases) {
    Project p = culverttest::Bare({4}, c.height);
    p.BQ(3) = static_cast<float>(c.top);
    p.BQ1(1) = static_cast<float>(c.bottomPartial), p.BA1(1) = 2;
    p.RCQ(2) = 100;  // the frame's cantilever tables, which the culvert's file carries unused
    for (draw::Target t : kTargets) {
      const draw::Sheet s = LoadSketch(p, t);
      EXPECT_NEAR(SlabArrow(s, Layout(p, t), 3), c.arrow, 2e-5) << Name(t) << " " << c.top;
    }
  }
}

// Wall arrows: 0.2 times the cube root of the load, the uniform load's within 3 and 6, a
// triangle's within 2.5 and 8 parts in 210 of the page width (7.76 for one 4 m cell).
TEST(CulvertLoadSketch, WallArrowScale) {
  const double sw = 7.76;
  struct Case {
    double cq, ct1;
    double uniform, triangle;  // the envelope's and the hypotenuse's distance from the wall
  } cases[] = {
      {1, 1, 0.2, 0.2},
      {0.001, 0.001, 3 * sw / 210, 2.5 * sw / 210},
      {1000, 1000, 6 * sw / 210, 8 * sw / 210},
  };
  for (const Case& c : cases) {
    Project p = culverttest::Bare({4});
    p.CQ(3) = static_cast<float>(c.cq);   // the left wall, below node 3
    p.CT1(4) = static_cast<float>(c.ct1);  // the right wall
    for (draw::Target t : kTargets) {
      const draw::Sheet s = LoadSketch(p, t);
      const Layout at(p, t);
      const double top = at.Y(3), foot = at.Y(3) + 3;
      EXPECT_TRUE(HasLine(Lines(s, draw::kRed), at.X(3) - c.uniform, top, at.X(3) - c.uniform,
                          foot, 2e-5))
          << Name(t) << " CQ " << c.cq;
      EXPECT_TRUE(HasLine(Lines(s, draw::kRed), at.X(4) - c.triangle, top, at.X(4), foot, 2e-5))
          << Name(t) << " CT1 " << c.ct1;
    }
  }
}

// The arrows of a partial load: 15 to a span, the count rounded half to even (on a span of
// 7.5 m: 4.5 intervals give 4, 7.5 give 8, 2.5 give 2, 3.5 give 4); a count of 0 (a loaded
// length up to a thirtieth of the span) draws one arrow at the slab's end.
TEST(CulvertLoadSketch, PartialArrowCounts) {
  struct Case {
    double length;
    int arrows;
  } cases[] = {{2.25, 5}, {3.75, 9}, {1.25, 3}, {1.75, 5}, {7.5, 16}, {0.25, 1}, {0, 1}};
  for (const Case& c : cases)
    for (bool fromRight : {false, true}) {
      Project p = culverttest::Bare({7.5});
      if (fromRight)
        p.BQ2(3) = 1.5f, p.BA2(3) = static_cast<float>(c.length);
      else
        p.BQ1(3) = 1.5f, p.BA1(3) = static_cast<float>(c.length);
      for (draw::Target t : kTargets) {
        const draw::Sheet s = LoadSketch(p, t);
        ASSERT_TRUE(s.ok) << s.message;
        const Layout at(p, t);
        const double origin = fromRight ? at.X(4) : at.X(3), dir = fromRight ? -1 : 1;
        std::vector<double> shafts;
        for (const DrawnLine& l : Lines(s, draw::kRed))
          if (Near(l.x1, l.x2) && l.y2 > l.y1 && Near(l.y2, at.Y(3))) shafts.push_back(l.x1);
        std::sort(shafts.begin(), shafts.end());
        ASSERT_EQ(static_cast<int>(shafts.size()), c.arrows)
            << Name(t) << " length " << c.length << (fromRight ? " from the right" : "");
        const double spacing = c.arrows > 1 ? c.length / (c.arrows - 1) : 0;
        for (int ia = 0; ia < c.arrows; ++ia) {
          const double x = origin + dir * ia * spacing;
          EXPECT_TRUE(std::any_of(shafts.begin(), shafts.end(),
                                  [&](double s) { return Near(s, x, 1e-5); }))
              << Name(t) << " arrow " << ia << " of length " << c.length;
        }
        EXPECT_TRUE(draw::AllFinite(s.steps));
      }
    }
}

// The wall moment of the worked example: 2 t·m at 1.5 m on a wall 3 m high, ALC 0.45,
// AH 0.135, AW 0.0675; its dimension right of the wall, the negative one mirrored (the
// printer dimensions only the positive one).
TEST(CulvertLoadSketch, WallMomentSymbol) {
  for (double m : {2.0, -2.0})
    for (draw::Target t : kTargets) {
      Project p = culverttest::Bare({4});
      p.CM(3) = static_cast<float>(m), p.CAM(3) = 1.5f;
      const draw::Sheet s = LoadSketch(p, t);
      const Layout at(p, t);
      const double x0 = at.X(3), yA = at.Y(3) + 3 - 1.5, e = m > 0 ? -1 : 1;
      const double alc = 0.45, ah = 0.135;
      const double shape[8][2] = {{0, 2},      {1, 1},   {2, -0.5},  {2, -1.5},
                                  {1.5, -2.7}, {2.1, -2}, {1.4, -1.9}, {1.6, -2.7}};
      std::vector<DrawnLine> arc;
      for (const DrawnLine& l : Lines(s, draw::kRed))
        if (l.width == 2) arc.push_back(l);
      ASSERT_EQ(arc.size(), 7u) << Name(t) << " " << m;
      for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(arc[i].x1, x0 + e * (alc + shape[i][0] * ah), 1e-5) << i;
        EXPECT_NEAR(arc[i].y1, yA + shape[i][1] * ah, 1e-5) << i;
        EXPECT_NEAR(arc[i].x2, x0 + e * (alc + shape[i + 1][0] * ah), 1e-5) << i;
        EXPECT_NEAR(arc[i].y2, yA + shape[i + 1][1] * ah, 1e-5) << i;
      }
      const draw::Step label = TextAt(s, m > 0 ? "M=2.00" : "M=-2.00");
      const double lx = m > 0 ? x0 - alc - 1.5 * ah : x0 + alc + 1.6 * ah;
      EXPECT_NEAR(label.x, lx - 2 * at.w.TW, 1e-5) << Name(t) << " " << m;
      EXPECT_NEAR(label.y, yA - 2.7 * ah - 1.5 * at.w.TH, 1e-5) << Name(t) << " " << m;
      const bool dimensioned = m > 0 || t == draw::Target::Window;
      const std::vector<draw::Step> value = TextsOf(s.steps, "1.50");
      ASSERT_EQ(value.size(), dimensioned ? 1u : 0u) << Name(t) << " " << m;
      if (!dimensioned) continue;
      const double xd = x0 - e * alc;  // the dimension on the other side of the wall
      EXPECT_NEAR(value[0].x, xd - at.w.TW, 1e-5);
      EXPECT_NEAR(value[0].y, at.Y(3) + 3 - 0.75 - at.w.TH, 1e-5);
      EXPECT_TRUE(HasLine(Lines(s, draw::kBlack), x0, yA, x0 - e * 0.6, yA, 1e-5)) << m;
    }
}

// Every wall and slab gets its thickness in magenta, the text standing one line (of the
// labels' cell) above the leader's end, the last wall's moved in from the right edge as far
// as it would run past it; members of width 0.01 or less and the last wall's node get none.
TEST(CulvertLoadSketch, ThicknessLabels) {
  for (draw::Target t : kTargets) {
    Project p = culverttest::Bare({4});
    p.H2(3, kDown) = 0.456f;  // the left wall, as its top node holds it
    const draw::Sheet s = LoadSketch(p, t);
    const Layout at(p, t);
    const double th = at.LabelTH(t);
    EXPECT_EQ(MagentaTexts(s), (std::vector<std::string>{"横板厚=0.4", "横板厚=0.3", "侧墙厚=0.46",
                                                 "侧墙厚=0.45"}))
        << Name(t);
    struct Place {
      std::string text;
      double x1, y1, x2, y2;  // the leader
    } places[] = {
        {"横板厚=0.4", at.X(1) + 1.2, at.Y(1), at.X(1) + 1.6, at.Y(1) - 0.9},
        {"横板厚=0.3", at.X(3) + 1.2, at.Y(3), at.X(3) + 1.6, at.Y(3) + 1.05},
        {"侧墙厚=0.46", at.X(3), at.Y(3) + 2.1, at.X(3) + 0.8, at.Y(3) + 1.8},
        {"侧墙厚=0.45", at.X(4), at.Y(4) + 2.1, at.X(4) + 0.8, at.Y(4) + 1.8},
    };
    for (const Place& pl : places) {
      const draw::Step text = TextAt(s, pl.text);
      const double right = at.w.SW() - draw::TextCells(pl.text) * at.LabelTW(t);
      EXPECT_NEAR(text.x, std::min(pl.x2, right), 1e-5) << Name(t) << " " << pl.text;
      EXPECT_NEAR(text.y, pl.y2 - th, 1e-5) << Name(t) << " " << pl.text;
      EXPECT_TRUE(HasLine(Lines(s, draw::kMagenta), pl.x1, pl.y1, pl.x2, pl.y2, 1e-5))
          << Name(t) << " " << pl.text;
    }
  }
  struct Width {
    int k, end;
    float b2;
    size_t labels;
  } widths[] = {{3, kDown, 0.01f, 3},  {3, kDown, 0.0101f, 4}, {1, kRight, 0, 3},
                {2, kRight, 1, 4}};
  for (const Width& c : widths) {
    Project p = culverttest::Bare({4});
    p.B2(c.k, c.end) = c.b2;
    EXPECT_EQ(MagentaTexts(LoadSketch(p, draw::Target::Window)).size(), c.labels) << "B2(" << c.k << ", " << c.end << ") = " << c.b2;
  }
}

// What a load adds to a bare culvert's sketch: its lines and its texts.
struct Added {
  std::vector<DrawnLine> lines;
  std::vector<draw::Step> texts;
};
Added AddedBy(const Project& loaded, const Project& bare, draw::Target t) {
  const draw::Sheet with = LoadSketch(loaded, t), without = LoadSketch(bare, t);
  Added a;
  const std::vector<DrawnLine> old = draw::LinesOf(without.steps);
  for (const DrawnLine& l : draw::LinesOf(with.steps))
    if (std::none_of(old.begin(), old.end(), [&](const DrawnLine& o) {
          return o.x1 == l.x1 && o.y1 == l.y1 && o.x2 == l.x2 && o.y2 == l.y2;
        }))
      a.lines.push_back(l);
  const std::vector<std::string> oldTexts = frametest::Texts(without.steps);
  for (const draw::Step& step : draw::StepsOf(with.steps, draw::Step::Text))
    if (std::find(oldTexts.begin(), oldTexts.end(), step.text) == oldTexts.end())
      a.texts.push_back(step);
  return a;
}

// How far a load's lines reach across its slab: the smallest and largest y.
std::pair<double, double> Reach(const std::vector<DrawnLine>& lines) {
  double lo = 1e30, hi = -1e30;
  for (const DrawnLine& l : lines) {
    lo = std::min({lo, l.y1, l.y2});
    hi = std::max({hi, l.y1, l.y2});
  }
  return {lo, hi};
}

// The bottom slab's moments, point loads and dimension rows are sized by the axis height as
// the top slab's are (its own level is a hundred-thousandth of it, which left only labels
// over each other), as far as the room under the slab allows: nothing of them, lines or
// labels, reaches the span values of the chain below. With three cells that room holds the
// top slab's sizes; under one cell they shrink, but stay drawn.
TEST(CulvertLoadSketch, BottomSlabSymbolsAsTheTopSlabsWithinTheRoomBelow) {
  struct Load {
    const char* what;
    std::function<void(Project&, int)> at;  // the load on the slab right of node k
  } loads[] = {
      {"BM", [](Project& p, int k) { p.BM(k) = 2, p.BAM(k) = 1.5f; }},
      {"BM-", [](Project& p, int k) { p.BM(k) = -2, p.BAM(k) = 1.5f; }},
      {"BP1", [](Project& p, int k) { p.BP1(k) = 2, p.BAP1(k) = 2; }},
      {"BP2-", [](Project& p, int k) { p.BP2(k) = -2, p.BAP2(k) = 2; }},
      {"BQ1", [](Project& p, int k) { p.BQ1(k) = 2, p.BA1(k) = 1.5f; }},
      {"BQ-", [](Project& p, int k) { p.BQ(k) = -2; }},
      {"BT1-", [](Project& p, int k) { p.BT1(k) = -2; }},
  };
  for (const std::vector<double>& spans : {std::vector<double>{4}, std::vector<double>{4, 5, 4}})
    for (draw::Target t : kTargets)
      for (const Load& load : loads) {
        const Project bare = culverttest::Bare(spans);
        Project bottom = bare, top = bare;
        load.at(bottom, 1);
        load.at(top, bare.P + 1);
        const Layout at(bare, t);
        const std::string what = std::string(Name(t)) + " " + load.what + " cells " +
                                 std::to_string(spans.size());
        const Added b = AddedBy(bottom, bare, t), u = AddedBy(top, bare, t);
        ASSERT_FALSE(b.lines.empty()) << what;
        // The height across the slab the symbol takes, against the top slab's.
        const auto [blo, bhi] = Reach(b.lines);
        const auto [ulo, uhi] = Reach(u.lines);
        const double ratio = (bhi - blo) / (uhi - ulo);
        if (spans.size() == 3)
          EXPECT_NEAR(ratio, 1, 1e-4) << what;
        else
          EXPECT_GT(ratio, 0.25) << what;
        // Nothing reaches the span values below the slab.
        const double values = TextAt(LoadSketch(bare, t), " 4000").y;
        EXPECT_LE(bhi, values + 1e-6) << what;
        for (const draw::Step& text : b.texts)
          EXPECT_LE(text.y + at.w.TH, values + 1e-6) << what << " " << text.text;
      }
}

// The one-cell culvert of the examples, its bottom slab pushed up: on both targets the load
// labels stand clear of the span value under the slab (the printed one stood on it).
TEST(CulvertLoadSketch, BottomSlabLabelsClearOfTheChain) {
  const Project p = culverttest::Computed(culverttest::OneCell());
  for (draw::Target t : kTargets) {
    const draw::Sheet s = LoadSketch(p, t);
    const Layout at(p, t);
    const draw::Step span = TextAt(s, " 4000");
    for (const draw::Step& text : draw::StepsOf(s.steps, draw::Step::Text))
      if (text.text.rfind("q=", 0) == 0 && text.y > at.Y(1)) {
        EXPECT_LE(text.y + at.w.TH, span.y + 1e-6) << Name(t) << " " << text.text;
      }
  }
}

// At every node the slab comes before the wall, the bottom level first, left to right.
TEST(CulvertLoadSketch, VisitsEachSlabBeforeItsWall) {
  Project p = culverttest::Bare({4, 5});
  p.BQ(1) = 1, p.BQ(2) = 2, p.BQ(4) = 3, p.BQ(5) = 4;
  p.CQ(4) = 5, p.CQ(5) = 6, p.CQ(6) = 7;
  for (draw::Target t : kTargets) {
    std::vector<std::string> loads;
    for (const std::string& text : frametest::Texts(LoadSketch(p, t).steps))
      if (text.rfind("q=", 0) == 0) loads.push_back(text);
    EXPECT_EQ(loads, (std::vector<std::string>{"q=1.00", "q=2.00", "q=3.00", "q=5.00", "q=4.00",
                                               "q=6.00", "q=7.00"}))
        << Name(t);
  }
}

// What a sheet shows without its places: each line's colour and width, each text with its
// colour, counted.
using Counts = std::map<std::string, int>;
Counts Signature(const draw::Sheet& s) {
  Counts out;
  for (const DrawnLine& l : draw::LinesOf(s.steps))
    ++out["L " + std::to_string(l.color) + " " + std::to_string(static_cast<int>(l.width))];
  for (const frametest::Shown& t : frametest::Colours(s.steps))
    if (!t.text.empty()) ++out["T " + std::to_string(t.colour) + " " + t.text];
  return out;
}
// What `a` shows more than `b`.
Counts More(const Counts& a, const Counts& b) {
  Counts out;
  for (const auto& [key, n] : a) {
    const auto it = b.find(key);
    const int extra = n - (it == b.end() ? 0 : it->second);
    if (extra > 0) out[key] = extra;
  }
  return out;
}

// Each load drawn on both targets adds the same lines and texts to each, except where the
// targets differ: the window dimensions more point loads and a negative wall moment, and
// the printer marks a positive slab moment's point red.
TEST(CulvertLoadSketch, WindowAndPrinterDifferOnlyWhereTheyShould) {
  const std::string black1 = "L " + std::to_string(draw::kBlack) + " 1";
  const std::string red1 = "L " + std::to_string(draw::kRed) + " 1";
  const std::string black = "T " + std::to_string(draw::kBlack) + " ";
  // A dimension: its line with its barbs (one polyline on a slab, two halves round the value
  // on a wall), the extension line and the position.
  auto slab = [&](const char* at) { return Counts{{black1, 4}, {black + at, 1}}; };
  auto wall = [&](const char* at) { return Counts{{black1, 5}, {black + at, 1}}; };
  struct Case {
    const char* what;
    std::function<void(Project&)> load;
    Counts windowMore, printerMore;
  } cases[] = {
      {"BQ", [](Project& p) { p.BQ(3) = 2; }, {}, {}},
      {"BQ-", [](Project& p) { p.BQ(1) = -2; }, {}, {}},
      {"BQ1", [](Project& p) { p.BQ1(3) = 2, p.BA1(3) = 1.5f; }, {}, {}},
      {"BQ1-", [](Project& p) { p.BQ1(3) = -2, p.BA1(3) = 1.5f; }, {}, {}},
      {"BQ2", [](Project& p) { p.BQ2(3) = 2, p.BA2(3) = 1.5f; }, {}, {}},
      {"BQ2-", [](Project& p) { p.BQ2(3) = -2, p.BA2(3) = 1.5f; }, {}, {}},
      {"BT1", [](Project& p) { p.BT1(3) = 2; }, {}, {}},
      {"BT2-", [](Project& p) { p.BT2(3) = -2; }, {}, {}},
      {"BM", [](Project& p) { p.BM(3) = 2, p.BAM(3) = 2; }, {{black1, 1}}, {{red1, 1}}},
      {"BM-", [](Project& p) { p.BM(3) = -2, p.BAM(3) = 2; }, {}, {}},
      {"BP1", [](Project& p) { p.BP1(3) = 2, p.BAP1(3) = 2; }, {}, {}},
      {"BP1-", [](Project& p) { p.BP1(3) = -2, p.BAP1(3) = 2; }, slab("2.00"), {}},
      {"BP2", [](Project& p) { p.BP2(3) = 2, p.BAP2(3) = 2; }, slab("2.00"), {}},
      {"BP2-", [](Project& p) { p.BP2(3) = -2, p.BAP2(3) = 2; }, slab("2.00"), {}},
      {"BP5", [](Project& p) { p.BP5(3) = 2, p.BAP5(3) = 2; }, {}, {}},
      {"CQ", [](Project& p) { p.CQ(3) = 2; }, {}, {}},
      {"CT1-", [](Project& p) { p.CT1(4) = -2; }, {}, {}},
      {"CT2", [](Project& p) { p.CT2(4) = 2; }, {}, {}},
      {"CM", [](Project& p) { p.CM(3) = 2, p.CAM(3) = 1; }, {}, {}},
      {"CM-", [](Project& p) { p.CM(3) = -2, p.CAM(3) = 1; }, wall("1.00"), {}},
      {"CP1", [](Project& p) { p.CP1(3) = 2, p.CAP1(3) = 1; }, {}, {}},
      {"CP1-", [](Project& p) { p.CP1(3) = -2, p.CAP1(3) = 1; }, wall("1.00"), {}},
      {"CP2", [](Project& p) { p.CP2(4) = 2, p.CAP2(4) = 1; }, wall("1.00"), {}},
      {"CP2-", [](Project& p) { p.CP2(4) = -2, p.CAP2(4) = 1; }, {}, {}},
      {"CP3", [](Project& p) { p.CP3(4) = 2, p.CAP3(4) = 1; }, {}, {}},
  };
  const Project bare = culverttest::Bare({4});
  const Counts windowBare = Signature(LoadSketch(bare, draw::Target::Window));
  const Counts printerBare = Signature(LoadSketch(bare, draw::Target::Printer));
  for (const Case& c : cases) {
    Project p = bare;
    c.load(p);
    const Counts window = More(Signature(LoadSketch(p, draw::Target::Window)), windowBare);
    const Counts printer = More(Signature(LoadSketch(p, draw::Target::Printer)), printerBare);
    EXPECT_FALSE(window.empty()) << c.what;
    EXPECT_EQ(More(window, printer), c.windowMore) << c.what;
    EXPECT_EQ(More(printer, window), c.printerMore) << c.what;
  }
}

// The culverts of the tests (one without its top slab and a wall), and loads at the edge of
// the single range, draw only finite
// numbers; a culvert without extent is refused before anything is drawn.
TEST(CulvertLoadSketch, FiniteOrRefused) {
  Project huge = culverttest::Computed(culverttest::OneCell());
  huge.BQ(3) = 3e38f, huge.BQ1(3) = -3e38f, huge.BA1(3) = 1;
  huge.CP1(3) = 3e38f, huge.CAP1(3) = 1e30f;
  for (const Project& p : {culverttest::Computed(culverttest::OneCell()),
                           culverttest::Computed(culverttest::ThreeCells()),
                           culverttest::Computed(culverttest::OpenThreeCells()), huge})
    for (draw::Target t : kTargets) {
      const draw::Sheet s = LoadSketch(p, t);
      EXPECT_TRUE(s.ok) << s.message;
      EXPECT_TRUE(draw::AllFinite(s.steps)) << Name(t);
    }
  // Refused in the culvert's own words, on the sketch and on every diagram: no extent, or
  // cells too wide or high to write in millimetres.
  const std::pair<Project, const char*> refused[] = {
      {culverttest::Bare({4}, 0), kZeroExtentMessage},
      {culverttest::Bare({4e35}, 3), kTooLargeMessage},
      {culverttest::Bare({4, 2.5}, 1e36), kTooLargeMessage}};
  for (const auto& [p, message] : refused)
    for (draw::Target t : kTargets) {
      std::vector<draw::Sheet> sheets{LoadSketch(p, t)};
      for (Force f : {Force::Moment, Force::Shear, Force::Axial})
        sheets.push_back(DiagramSheet(p, f, t));
      for (const draw::Sheet& s : sheets) {
        EXPECT_FALSE(s.ok) << Name(t);
        EXPECT_TRUE(s.steps.empty());
        EXPECT_EQ(s.message, message) << Name(t);
      }
    }
}

}  // namespace
}  // namespace culvert::drawings
