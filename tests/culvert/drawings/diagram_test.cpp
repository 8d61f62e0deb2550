// The culvert's moment, shear and axial-force sheets as drawing lists: ordinates where the
// results of computed culverts say, the scale and its reference value (never 0), curved
// members, walls down to the ground line, the label places and masks of each sheet and
// target, the plain top value of the last wall, the dotted hatch and the walls' tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "culvert/drawings/diagrams.h"
#include "frame/drawings/diagram.h"
#include "tests/culvert/drawings/culvert_fixture.h"
#include "tests/frame/drawings/diagram_fixture.h"
#include "tests/frame/drawings/sketch_fixture.h"

namespace culvert::drawings {
namespace {

using draw::DrawnLine;
using frame::drawings::ValueText;
using frametest::Drawn;
using frametest::Ends;
using frametest::HasLine;
using frametest::Sides;
using frametest::Touches;
using frametest::TextsOf;

const DiagramProfile* const kAllProfiles[] = {&kWindowMoment, &kPrinterMoment, &kWindowShear,
                                              &kPrinterShear, &kWindowAxial,   &kPrinterAxial};

std::string What(const DiagramProfile& profile) {
  return std::string(profile.title) +
         (profile.style.target == draw::Target::Printer ? " printer" : " window");
}

frame::NodeEnds<Real>& EndsOf(Project& p, Force force) {
  return force == Force::Moment ? p.M : force == Force::Shear ? p.Q : p.NA;
}

// How many lines of the sheet are of the kind.
int Count(const Drawn& d, const std::function<bool(const DrawnLine&)>& which) {
  int n = 0;
  for (const DrawnLine& l : d.lines) n += which(l);
  return n;
}

// Every slab of both levels and every wall of the computed culverts, on every sheet: their
// ordinates where the results say, the diagram lines joining them (or the two parabolic
// halves of a loaded member meeting at its midspan ordinate), the moments' midspan values.
TEST(CulvertDiagrams, ComputedCulvertsWhereTheirResultsSay) {
  for (const culverttest::TestCulvert& c : {culverttest::OneCell(), culverttest::ThreeCells()}) {
    const Project p = culverttest::Computed(c);
    const int P = p.P;
    for (const DiagramProfile* profile : kAllProfiles) {
      const Drawn d{p, *profile};
      ASSERT_TRUE(d.sheet.ok) << d.sheet.message;
      EXPECT_TRUE(draw::AllFinite(d.sheet.steps));
      const auto& e = Ends(p, profile->force);
      const Sides& r = d.side;
      const bool moment = profile->force == Force::Moment;
      const std::string what = What(*profile) + " P=" + std::to_string(P);
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j < P; ++j) {
          const int k = j + (i - 1) * P;
          const double a = d.O(e(k, kRight), r.left), b = d.O(e(k + 1, kLeft), r.right);
          EXPECT_TRUE(d.BeamOrdinate(d.X(k), d.Y(k), a)) << what << " slab " << k;
          EXPECT_TRUE(d.BeamOrdinate(d.X(k + 1), d.Y(k), b)) << what << " slab " << k;
          if (moment && p.KQ(k, kRight) == 1) {
            const double mid = d.Y(k) + d.O(p.MM(k, kRight), 1);
            EXPECT_TRUE(Touches(d.lines, (d.X(k) + d.X(k + 1)) / 2, mid)) << what << " slab " << k;
          } else {
            EXPECT_TRUE(HasLine(d.lines, d.X(k), d.Y(k) + a, d.X(k + 1), d.Y(k) + b))
                << what << " slab " << k;
          }
          if (moment) {
            EXPECT_FALSE(TextsOf(d.sheet.steps, ValueText(p.MM(k, kRight))).empty()) << what;
          }
        }
      for (int j = 1; j <= P; ++j) {
        const int top = j + P;
        const double x = d.X(top), y = d.Y(top), foot = d.Y(j);
        const double t = d.O(e(top, kDown), r.top), f = d.O(e(j, kUp), r.foot);
        EXPECT_TRUE(d.ColumnOrdinate(x, y, t)) << what << " wall " << j;
        EXPECT_TRUE(d.ColumnOrdinate(x, foot, f)) << what << " wall " << j;
        if (moment && p.KQ(top, kDown) == 1) {
          const double mid = x + d.O(p.MM(top, kDown), 1);
          EXPECT_TRUE(Touches(d.lines, mid, (y + foot) / 2)) << what << " wall " << j;
        } else if (!r.band) {
          EXPECT_TRUE(HasLine(d.lines, x + t, y, x + f, foot)) << what << " wall " << j;
        } else {
          EXPECT_TRUE(HasLine(d.lines, x - t, y, x - f, foot)) << what << " wall " << j;
          EXPECT_TRUE(HasLine(d.lines, x + t, y, x + f, foot)) << what << " wall " << j;
        }
      }
    }
  }
}

// A culvert without its top slab and with a wall left out: every sheet draws, all finite;
// the missing slabs and the free edge walls get no diagram, the missing wall a flat one.
TEST(CulvertDiagrams, OpenTopAndMissingWall) {
  const Project p = culverttest::Computed(culverttest::OpenThreeCells());
  for (const DiagramProfile* profile : kAllProfiles) {
    const Drawn d{p, *profile};
    ASSERT_TRUE(d.sheet.ok) << d.sheet.message;
    EXPECT_TRUE(draw::AllFinite(d.sheet.steps)) << What(*profile);
    for (const draw::Step& s : d.sheet.steps)
      for (const char* bad : {"nan", "NAN", "inf", "INF"})
        EXPECT_EQ(s.text.find(bad), std::string::npos) << What(*profile) << s.text;
  }
}

// The page of every sheet on both targets, as each one sets it out: the title over the
// culvert, the two notes of the target (the second two text lines of its own cell below the
// first), the outline 3 pixels wide on the window and 4 on the printer, the height chain's
// upper tick one character cell across and down in the target's cell, the window cleared
// first and the printer's document ended; for one and three cells.
TEST(CulvertDiagrams, PageOfEachSheetAndTarget) {
  struct Case {
    const DiagramProfile* profile;
    const char *title, *note1, *note2;
    int cw, ch;  // the character cell: sheet width / cw, sheet height / ch
  } cases[] = {
      {&kWindowMoment, "工程弯矩图",
       "附:1,弯矩当左端上面受压,右端上面受拉,跨中下面受拉都为正;反之为负。",
       "   2,粗体黑字为横板的弯矩；红字加下划线为侧墙的弯矩。   3,单位:力矩以吨-米;尺寸以毫米。",
       108, 80},
      {&kPrinterMoment, "工程弯矩图",
       "附:1,弯矩当左端上面受压,右端上面受拉,跨中下面受拉都为正;反之为负。",
       " 2,粗体黑字为横板的弯矩;红字加下划线为侧墙的弯矩值。  3,单位:力矩以吨-米;尺寸以毫米。",
       110, 80},
      {&kWindowShear, "工程剪力(Q)图", "附:1,使杆件作顺时针方向转的剪力Q为正.反之为负。",
       "   2,粗体黑字为横板的剪力；红字加下划线为侧墙的剪力值。3,单位:力以-吨;尺寸以毫米。",
       110, 80},
      {&kPrinterShear, "工程剪力(Q)图",
       "附:1,使杆件作顺时针方向转的Q为正.反之为负。2,单位:力以吨;尺寸以毫米。",
       "   3,粗体黑字为横板的剪力；红字加下划线为侧墙的剪力值。", 125, 90},
      {&kWindowAxial, "轴向力(N)图", "附:1,轴向力拉时为正,压时为负。 2,单位：力以吨；尺寸以毫米。",
       "   3,粗体黑字为横板的轴向力；红字加下划线为侧墙的轴向力值。", 110, 80},
      {&kPrinterAxial, "轴向力(N)图",
       "附:1,轴向力拉时为正,压时为负。2,单位:力矩以吨-米;尺寸以毫米。",
       "   3,粗体黑字为横板的轴向力；红字加下划线为侧墙的轴向力值。", 110, 80},
  };
  for (const culverttest::TestCulvert& c : {culverttest::OneCell(), culverttest::ThreeCells()}) {
    const Project p = culverttest::Computed(c);
    for (const Case& k : cases) {
      const Drawn d{p, *k.profile};
      const std::string what = What(*k.profile) + " P=" + std::to_string(p.P);
      ASSERT_TRUE(d.sheet.ok) << what;
      const frame::drawings::Fields& w = d.s.w;
      const auto title = TextsOf(d.sheet.steps, k.title);
      const auto n1 = TextsOf(d.sheet.steps, k.note1);
      const auto n2 = TextsOf(d.sheet.steps, k.note2);
      ASSERT_EQ(title.size(), 1u) << what;
      ASSERT_EQ(n1.size(), 1u) << what;
      ASSERT_EQ(n2.size(), 1u) << what;
      EXPECT_NEAR(title[0].x, w.DX + 0.2 * w.WF, 1e-5) << what;
      EXPECT_NEAR(title[0].y, 0.3 * w.DY, 1e-5) << what;
      const double tw = w.SW() / k.cw, th = w.SH() / k.ch;
      // A note stands at 1.5·DX, or ends at the right edge when it would run past it there.
      for (const draw::Step& n : {n1[0], n2[0]}) {
        EXPECT_GE(n.x2 - n.x, draw::TextCells(n.text) * tw * (1 - 1e-6)) << what;
        EXPECT_NEAR(n.x, std::min(1.5 * w.DX, w.SW() - (n.x2 - n.x)), 1e-5) << what;
      }
      EXPECT_NEAR(n1[0].y, w.HF + 1.55 * w.DY, 1e-5) << what;
      EXPECT_NEAR(n2[0].y, w.HF + 1.55 * w.DY + 2 * th, 1e-5) << what;
      const bool printer = k.profile->style.target == draw::Target::Printer;
      const int top = 2 * p.P;
      const double xc = d.X(top) + 0.5 * w.DX;
      EXPECT_TRUE(HasLine(d.lines, xc + tw, d.Y(top) + th, xc, d.Y(top))) << what;
      const int outline = Count(d, [](const DrawnLine& l) { return l.color == draw::kBlue; });
      const int wide = Count(d, [&](const DrawnLine& l) {
        return l.color == draw::kBlue && l.width == (printer ? 4 : 3);
      });
      EXPECT_GT(outline, 0) << what;
      EXPECT_EQ(wide, outline) << what;
      EXPECT_EQ(d.sheet.steps.front().kind == draw::Step::Cls, !printer) << what;
      EXPECT_EQ(d.sheet.steps.back().kind == draw::Step::EndDoc, printer) << what;
    }
  }
}

// The reference value is the largest positive end value (for axial forces the largest
// magnitude with its sign): it is drawn 0.25 sheet metres off its member (a band 0.25 wide), a
// value of twice its size 0.5. Where no end value is positive the largest magnitude stands
// in, and a sheet whose values are all 0 draws its ordinates as points and still writes
// them: the scale is never divided by 0.
TEST(CulvertDiagrams, ScaleAndItsReferenceValue) {
  struct Case {
    const char* what;
    double left, right;  // the top slab's end values
    // The ordinates of the two ends (y down from the slab; half a band) by sheet: moment,
    // shear, axial force.
    double a[3], b[3];
  } cases[] = {
      {"largest positive", 2, -4, {0.25, -0.25, -0.0625}, {0.5, 0.5, 0.125}},
      {"all negative", -2, -4, {-0.125, 0.125, 0.0625}, {0.25, 0.25, 0.125}},
      {"all zero", 0, 0, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases)
    for (const DiagramProfile* profile : kAllProfiles) {
      Project p = culverttest::Bare({4});
      auto& e = EndsOf(p, profile->force);
      e(3, kRight) = static_cast<Real>(c.left);
      e(4, kLeft) = static_cast<Real>(c.right);
      const Drawn d{p, *profile};
      const std::string what = What(*profile) + " " + c.what;
      ASSERT_TRUE(d.sheet.ok) << what;
      EXPECT_TRUE(draw::AllFinite(d.sheet.steps)) << what;
      const int f = static_cast<int>(profile->force);
      EXPECT_TRUE(d.BeamOrdinate(d.X(3), d.Y(3), c.a[f])) << what;
      EXPECT_TRUE(d.BeamOrdinate(d.X(4), d.Y(3), c.b[f])) << what;
      EXPECT_FALSE(TextsOf(d.sheet.steps, ValueText(static_cast<Real>(c.left))).empty()) << what;
    }
}

// A three-cell culvert with a value of its own at every end a label shows (the first wall
// 1.x, an inner wall 2.x, the last wall 3.x, the first top slab 4.x; x = 1 top or left end,
// 2 middle, 3 foot or right end, 4 the foot on the ground line); `ground`: the bottom slab
// is missing beside both outer walls, which then reach the ground line.
Project Labelled(Force force, bool curved, bool ground) {
  Project p = culverttest::Bare({4, 5, 4});
  auto& e = EndsOf(p, force);
  auto& feet = force == Force::Moment ? p.MG : force == Force::Shear ? p.QG : p.VG;
  const int P = p.P;
  for (int j : {1, 2, P}) {
    const float n = j == P ? 3 : static_cast<float>(j);
    e(j + P, kDown) = n + 0.1f;
    p.MM(j + P, kDown) = n + 0.2f;
    e(j, kUp) = n + 0.3f;
    feet(j) = n + 0.4f;
    if (curved) p.KQ(j + P, kDown) = 1;
  }
  e(P + 1, kRight) = 4.1f, p.MM(P + 1, kRight) = 4.2f, e(P + 2, kLeft) = 4.3f;
  if (ground) p.H2(1, kRight) = p.H2(P, kLeft) = 0;
  return p;
}

// Where a label's text starts: dx·DX + tw·TW + span·L1 right of its wall line, dy·DY + th·TH
// below its base line.
enum Base { kTopSlab, kMidHeight, kBottomSlab, kGround };
struct Place {
  const char* text;
  int wall;  // 1 the first, 2 an inner one, 4 the last
  Base base;
  double dx, tw, span, dy, th;
};
std::vector<Place> ForceWalls(double firstTop, double firstFoot) {
  return {{" 1.1000", 1, kTopSlab, firstTop, 0, 0, 0.05, 0},
          {" 1.3000", 1, kBottomSlab, firstFoot, 0, 0, -0.15, 0},
          {" 2.1000", 2, kTopSlab, 0.1, 0, 0, 0.05, 0},
          {" 2.3000", 2, kBottomSlab, 0.1, 0, 0, -0.15, 0},
          {" 3.1", 4, kTopSlab, 0.2, 0, 0, 0.05, 0},
          {" 3.3000", 4, kBottomSlab, 0.2, 0, 0, -0.15, 0},
          {" 4.1000", 1, kTopSlab, 0, 0, 0.1, 0, -2},
          {" 4.3000", 1, kTopSlab, 0, -8, 1, 0, -2}};
}
std::vector<Place> ForceGround(double firstTop, double firstFoot) {
  return {{" 1.1000", 1, kTopSlab, firstTop, 0, 0, 0.05, 0},
          {" 1.4000", 1, kGround, firstFoot, 0, 0, 0.05, 0},
          {" 3.1000", 4, kTopSlab, 0.2, 0, 0, 0.05, 0},
          {" 3.4000", 4, kGround, 0.2, 0, 0, 0.05, 0}};
}

// The label places and masks of every sheet on both targets, as each sheet lays them out: the
// window's moments by the margins (the first wall's through the wider mask), the printer's by
// character cells; the shears and axial forces by the margins, the printer's first wall 0.6·DX
// left of it where the window's stands 0.7·DX; the last wall's top value of a straight
// diagram as a plain number; walls on the ground line with their foot values and no middle
// value.
TEST(CulvertDiagrams, LabelPlacesOfEachSheetAndTarget) {
  const std::vector<Place> windowMoment = {
      {" 1.1000", 1, kTopSlab, -0.7, 0, 0, 0.05, 0},
      {"    1.2000", 1, kMidHeight, 0, 2, 0, 0, -1},
      {"    1.3000", 1, kBottomSlab, -0.7, 0, 0, -0.15, 0},
      {" 2.1000", 2, kTopSlab, 0.1, 0, 0, 0.05, 0},
      {" 2.2000", 2, kMidHeight, 0, -8, 0, 0, -1},
      {" 2.3000", 2, kBottomSlab, 0.1, 0, 0, -0.15, 0},
      {" 3.1", 4, kTopSlab, 0.2, 0, 0, 0.05, 0},
      {" 3.2000", 4, kMidHeight, 0, -8, 0, 0, -1},
      {" 3.3000", 4, kBottomSlab, 0.2, 0, 0, -0.15, 0},
      // The three values of the 4 m slab, a cell's width each on the window, would print over
      // each other: each starts a blank cell after the one before it ends.
      {" 4.1000", 1, kTopSlab, 0, 0, 0.1, 0, -2},
      {" 4.2000", 1, kTopSlab, 0, 7, 0.1, 0, -1.7},
      {" 4.3000", 1, kTopSlab, 0, 14, 0.1, 0, -2}};
  std::vector<Place> windowCurved = windowMoment;
  windowCurved[0].text = "    1.1000";
  windowCurved[6].text = " 3.1000";
  const std::vector<Place> printerMoment = {
      {" 1.1000", 1, kTopSlab, 0, -9, 0, 0, 1.5},
      {" 1.2000", 1, kMidHeight, 0, 2, 0, 0, -1},
      {" 1.3000", 1, kBottomSlab, 0, -9, 0, 0, 0.5},
      {" 2.1000", 2, kTopSlab, 0, 2, 0, 0, 1.5},
      {" 2.2000", 2, kMidHeight, 0, -8, 0, 0, -1},
      {" 2.3000", 2, kBottomSlab, 0, 2, 0, 0, 0.5},
      {" 3.1", 4, kTopSlab, 0, 2, 0, 0, 1.5},
      {" 3.2000", 4, kMidHeight, 0, -8, 0, 0, -1},
      {" 3.3000", 4, kBottomSlab, 0, 2, 0, 0, 0.5},
      {" 4.1000", 1, kTopSlab, 0, 2, 0, 0, -2},
      {" 4.2000", 1, kTopSlab, 0, -4, 0.5, 0, -1.2},
      {" 4.3000", 1, kTopSlab, 0, -8, 1, 0, -2}};
  std::vector<Place> printerCurved = printerMoment;
  printerCurved[6].text = " 3.1000";
  struct Case {
    const DiagramProfile& profile;
    bool curved, ground;
    std::vector<Place> places;
    std::vector<const char*> absent;
  } cases[] = {
      {kWindowMoment, false, false, windowMoment, {" 1.2000", " 1.4000"}},
      {kWindowMoment, true, false, windowCurved, {" 1.1000"}},
      {kPrinterMoment, false, false, printerMoment, {"    1.2000"}},
      {kPrinterMoment, true, false, printerCurved, {" 3.1"}},
      {kWindowShear, false, false, ForceWalls(-0.7, -0.7), {" 1.2000"}},
      {kPrinterShear, false, false, ForceWalls(-0.7, -0.6), {" 1.2000"}},
      {kWindowAxial, false, false, ForceWalls(-0.7, -0.7), {" 1.2000"}},
      {kPrinterAxial, false, false, ForceWalls(-0.6, -0.6), {" 1.2000"}},
      {kWindowMoment, false, true,
       {{" 1.1000", 1, kTopSlab, -0.7, 0, 0, 0.05, 0},
        {" 1.4000", 1, kGround, -0.7, 0, 0, 0.05, 0},
        {" 3.1000", 4, kTopSlab, 0.2, 0, 0, 0.05, 0},
        {" 3.4000", 4, kGround, 0.2, 0, 0, 0.05, 0}},
       {" 1.2000", "    1.2000", " 1.3000", "    1.3000"}},
      {kPrinterMoment, false, true,
       {{" 1.1000", 1, kTopSlab, 0, -9, 0, 0.1, 0},
        {" 1.4000", 1, kGround, -0.7, 0, 0, 0.05, 0},
        {" 3.1000", 4, kTopSlab, 0.2, 0, 0, 0, 1.5},
        {" 3.4000", 4, kGround, 0.2, 0, 0, 0, 0.5}},
       {" 1.2000", " 3.2000"}},
      {kPrinterMoment, true, true,
       {{" 1.1000", 1, kTopSlab, 0, -9, 0, 0, 1.5},
        {" 1.4000", 1, kGround, 0, -9, 0, 0.1, 0},
        {" 3.1000", 4, kTopSlab, 0, 2, 0, 0, 1.5},
        {" 3.4000", 4, kGround, 0.2, 0, 0, 0.05, 0}},
       {" 1.2000", " 3.2000"}},
      {kWindowShear, false, true, ForceGround(-0.7, -0.7), {" 1.3000"}},
      {kPrinterShear, false, true, ForceGround(-0.6, -0.6), {" 1.3000"}},
      {kWindowAxial, false, true, ForceGround(-0.7, -0.7), {" 1.3000"}},
      {kPrinterAxial, false, true, ForceGround(-0.6, -0.6), {" 1.3000"}},
  };
  for (const Case& c : cases) {
    const Project p = Labelled(c.profile.force, c.curved, c.ground);
    const Drawn d{p, c.profile};
    const frametest::Placed& at = d.s;
    const std::string what = What(c.profile) + (c.curved ? " curved" : " straight") +
                             (c.ground ? " ground" : "");
    const double base[] = {at.g.YI[2], at.g.YI[2] + 0.5 * p.H1(2), at.g.YI[1], at.g.YI[0]};
    for (const Place& pl : c.places) {
      const std::vector<draw::Step> found = TextsOf(d.sheet.steps, pl.text);
      ASSERT_EQ(found.size(), 1u) << what << " \"" << pl.text << "\"";
      const double x = at.g.XJ[pl.wall] + pl.dx * at.w.DX + pl.tw * at.w.TW +
                       pl.span * p.L1(pl.wall);
      const double y = base[pl.base] + pl.dy * at.w.DY + pl.th * at.w.TH;
      EXPECT_NEAR(found[0].x, x, 1e-5) << what << " \"" << pl.text << "\"";
      EXPECT_NEAR(found[0].y, y, 1e-5) << what << " \"" << pl.text << "\"";
    }
    for (const char* text : c.absent)
      EXPECT_TRUE(TextsOf(d.sheet.steps, text).empty()) << what << " \"" << text << "\"";
  }
}

// The last wall's top value of a straight diagram is rounded half up to four decimals and
// written as a plain number, on every sheet and target; a curved one goes through the mask.
TEST(CulvertDiagrams, PlainTopValueOfTheLastWall) {
  struct Case {
    float value;
    const char* plain;
  } cases[] = {{1.23456f, " 1.2346"}, {2.5f, " 2.5"}, {-1.23456f, "-1.2346"}, {0.00004f, " 0"}};
  for (const Case& c : cases)
    for (const DiagramProfile* profile : kAllProfiles)
      for (bool curved : {false, true}) {
        if (curved && profile->force != Force::Moment) continue;
        Project p = culverttest::Bare({4});
        EndsOf(p, profile->force)(4, kDown) = c.value;
        if (curved) p.KQ(4, kDown) = 1;
        const draw::Sheet s = frame::drawings::DiagramSheet(p, *profile);
        const std::string what = What(*profile) + (curved ? " curved " : " straight ");
        const std::string masked = ValueText(c.value);
        if (!curved) {
          EXPECT_EQ(TextsOf(s.steps, c.plain).size(), 1u) << what << c.plain;
        } else {
          EXPECT_FALSE(TextsOf(s.steps, masked).empty()) << what << masked;
          EXPECT_TRUE(masked == c.plain || TextsOf(s.steps, c.plain).empty()) << what;
        }
      }
}

// A loaded member is drawn in two parabolic halves of ten segments each (a slab 24 lines with
// its ordinates and leaders, a wall 22 with its ordinates), an unloaded one straight (5, 3);
// the walls in red, the slabs in black.
TEST(CulvertDiagrams, CurvedMembersOfTheMomentSheet) {
  for (const DiagramProfile* profile : {&kWindowMoment, &kPrinterMoment}) {
    Project p = culverttest::Bare({4});
    p.M(3, kRight) = 2, p.MM(3, kRight) = 3, p.M(4, kLeft) = 1;
    p.M(3, kDown) = 1, p.MM(3, kDown) = -2, p.M(1, kUp) = 1.5f;
    const Drawn straight{p, *profile};
    p.KQ(3, kRight) = 1, p.KQ(3, kDown) = 1;
    const Drawn curved{p, *profile};
    auto red = [](const DrawnLine& l) { return l.color == draw::kRed; };
    auto black = [](const DrawnLine& l) { return l.color == draw::kBlack; };
    // Two walls (one curved) and two slabs (the top one curved), chains alike.
    EXPECT_EQ(Count(straight, red), 3 + 3) << What(*profile);
    EXPECT_EQ(Count(curved, red), 22 + 3) << What(*profile);
    EXPECT_EQ(Count(curved, black) - Count(straight, black), 24 - 5) << What(*profile);
    const double sc = curved.sc, x = curved.X(3), y = curved.Y(3);
    EXPECT_TRUE(Touches(curved.lines, x + 2, y + 3 * sc)) << "the slab's halves at midspan";
    EXPECT_TRUE(Touches(curved.lines, x - 2 * sc, y + 1.5)) << "the wall's at mid-height";
  }
}

// Bottom-slab nodes have no wall below them: the foot values of the walls are not shown
// there, and each wall is drawn once, from its top node.
TEST(CulvertDiagrams, NoWallBelowTheBottomSlab) {
  for (const DiagramProfile* profile : kAllProfiles) {
    Project p = culverttest::Bare({4});
    auto& feet = profile->force == Force::Moment  ? p.MG
                 : profile->force == Force::Shear ? p.QG
                                                  : p.VG;
    feet(1) = 9.8765f, feet(2) = 8.7654f;
    auto& e = EndsOf(p, profile->force);
    e(1, kDown) = 7.6543f, e(2, kDown) = 6.5432f;  // what a bottom node's end 2 may hold
    const draw::Sheet s = frame::drawings::DiagramSheet(p, *profile);
    for (const char* text : {" 9.8765", " 8.7654", " 7.6543", " 6.5432"})
      EXPECT_TRUE(TextsOf(s.steps, text).empty()) << What(*profile) << text;
    int red = 0;
    for (const frametest::Shown& t : frametest::Colours(s.steps))
      red += !t.text.empty() && t.colour == draw::kRed;
    EXPECT_EQ(red, profile->force == Force::Moment ? 6 : 4) << What(*profile);
  }
}

// The outer walls are drawn only beside a top slab: a first wall whose top slab is 0 thick is
// left out on every sheet, one 0.001 thick or less on the window's shear sheet only; the last
// wall is left out only beside a top slab of thickness 0; inner walls always stand.
TEST(CulvertDiagrams, OuterWallsStandBesideTheTopSlab) {
  struct Case {
    float firstSlab, lastSlab;  // the top slab's thickness beside the first and last wall
    bool first, last;           // drawn on every sheet but the window's shears
    bool windowShearFirst;
  } cases[] = {{0, 0.3f, false, true, false},
               {0.0005f, 0.3f, true, true, false},
               {0.3f, 0, true, false, true},
               {0.3f, 0.0005f, true, true, true}};
  for (const Case& c : cases)
    for (const DiagramProfile* profile : kAllProfiles) {
      Project p = culverttest::Bare({4, 5, 4});
      p.H2(5, kRight) = c.firstSlab, p.H2(8, kLeft) = c.lastSlab;
      auto& e = EndsOf(p, profile->force);
      e(5, kDown) = 1.5f, e(6, kDown) = 2.5f, e(8, kDown) = 3.5f;
      const draw::Sheet s = frame::drawings::DiagramSheet(p, *profile);
      const bool first = profile == &kWindowShear ? c.windowShearFirst : c.first;
      const std::string what = What(*profile) + " " + std::to_string(c.firstSlab) + " " +
                               std::to_string(c.lastSlab);
      EXPECT_EQ(TextsOf(s.steps, " 1.5000").size(), first ? 1u : 0u) << what;
      EXPECT_EQ(TextsOf(s.steps, " 2.5000").size(), 1u) << what;
      EXPECT_EQ(TextsOf(s.steps, " 3.5").size(), c.last ? 1u : 0u) << what;
    }
}

// The axial-force sheets hatch their bands with red dotted lines at the tenths: ten on each
// slab and on each wall (the bottom nodes' stubs too), eleven on the last and inner walls'
// top level, ten more down to the ground line beside a missing bottom slab. A slab 0.001
// thick or less gets no band, but its dotted lines on the window.
TEST(CulvertDiagrams, DottedHatchOfTheAxialForces) {
  struct Case {
    const char* what;
    std::function<void(Project&)> change;
    int window, printer;
  } cases[] = {
      // Six slabs (60); stubs below nodes 1 to 4 (40); walls 5 (10), 6, 7, 8 (33).
      {"three cells", [](Project&) {}, 143, 143},
      {"a thin top slab", [](Project& p) { p.H2(5, kRight) = 0.0005f; }, 143, 133},
      // The bottom slab missing beside the outer walls: the first slab and the stubs below the
      // outer walls lose theirs (30), the walls gain their second runs down to the ground (21).
      {"to the ground", [](Project& p) { p.H2(1, kRight) = p.H2(4, kLeft) = 0; }, 134, 134},
  };
  for (const Case& c : cases) {
    Project p = culverttest::Bare({4, 5, 4});
    for (int k = 1; k <= 8; ++k)
      for (int d = 0; d < 4; ++d) p.NA(k, d) = static_cast<Real>(k + d);
    c.change(p);
    for (const DiagramProfile* profile : {&kWindowAxial, &kPrinterAxial}) {
      const Drawn d{p, *profile};
      const int dotted = Count(d, [](const DrawnLine& l) {
        return l.style == draw::LineStyle::Dot && l.color == draw::kRed;
      });
      EXPECT_EQ(dotted, profile == &kWindowAxial ? c.window : c.printer)
          << What(*profile) << " " << c.what;
    }
  }
}

}  // namespace
}  // namespace culvert::drawings
