// The moment, shear and axial-force sheets as a whole: the ordinates of computed frames where
// their results say, compound columns and their foot values, the dotted hatch, the page, the
// refusals, and frames without anything to scale by.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "frame/drawings/diagram_sheets.h"
#include "frame/drawings/load_sketch.h"
#include "tests/frame/drawings/diagram_fixture.h"

namespace frame::drawings {
namespace {

using draw::DrawnLine;
using frametest::Drawn;
using frametest::Ends;
using frametest::HasLine;
using frametest::Sides;
using frametest::Touches;
using frametest::TextsOf;

const DiagramProfile* const kAllProfiles[] = {&kWindowMoment, &kPrinterMoment, &kWindowShear,
                                              &kPrinterShear, &kWindowAxial,   &kPrinterAxial};

// The foundation values a sheet of the force draws.
const List<Real>& Foundation(const Project& p, Force force) {
  return force == Force::Moment ? p.MG : force == Force::Shear ? p.QG : p.VG;
}

// The help example: beams 1–2, 4–5 and 5–6; node 3 has no left beam, so the right column runs
// from node 6 to the ground; the left column is loaded (curved moments).
struct HelpColumn {
  int top, foot, row;  // foot 0: the ground
};
constexpr HelpColumn kHelpColumns[] = {{1, 0, 1}, {2, 0, 2}, {4, 1, 1}, {5, 2, 2}, {6, 0, 3}};

TEST(DiagramSheets, TheHelpExampleWhereItsResultsSay) {
  const Project p = frametest::Computed(frametest::HelpExample());
  for (const DiagramProfile* profile : kAllProfiles) {
    const Drawn d{p, *profile};
    ASSERT_TRUE(d.sheet.ok) << d.sheet.message;
    const NodeEnds<Real>& e = Ends(p, profile->force);
    const Sides& r = d.side;
    const char* what = profile->title;
    for (int k : {1, 4, 5}) {
      const double a = d.O(e(k, kRight), r.left), b = d.O(e(k + 1, kLeft), r.right);
      EXPECT_TRUE(d.BeamOrdinate(d.X(k), d.Y(k), a)) << what << " beam " << k;
      EXPECT_TRUE(d.BeamOrdinate(d.X(k + 1), d.Y(k), b)) << what << " beam " << k;
      EXPECT_TRUE(HasLine(d.lines, d.X(k), d.Y(k) + a, d.X(k + 1), d.Y(k) + b)) << what << k;
      if (profile->force == Force::Moment) {
        EXPECT_FALSE(TextsOf(d.sheet.steps, ValueText(p.MM(k, kRight))).empty()) << k;
      }
    }
    for (const HelpColumn& c : kHelpColumns) {
      const double x = d.X(c.top), y = d.Y(c.top);
      const double footY = c.foot ? d.Y(c.foot) : d.s.g.YI[0];
      const Real foot = c.foot ? e(c.foot, kUp) : Foundation(p, profile->force)[c.row];
      const double t = d.O(e(c.top, kDown), r.top), f = d.O(foot, r.foot);
      EXPECT_TRUE(d.ColumnOrdinate(x, y, t)) << what << " column " << c.top;
      EXPECT_TRUE(d.ColumnOrdinate(x, footY, f)) << what << " column " << c.top;
      const bool curved = profile->force == Force::Moment && c.row == 1;
      if (curved) {  // both halves reach the mid-height ordinate
        EXPECT_TRUE(Touches(d.lines, x + d.O(p.MM(c.top, kDown), 1), (y + footY) / 2)) << c.top;
      } else {
        EXPECT_TRUE(HasLine(d.lines, x + t, y, x + f, footY)) << what << " column " << c.top;
      }
    }
  }
}

// The larger frame's loaded beams are curved: both halves of each start at its end ordinates
// and reach the midspan moment's ordinate below midspan (above it when negative).
TEST(MomentSheet, CurvedBeamsReachTheirMidspanMoment) {
  const Project p = frametest::OpenedAndComputed("larger.Txt");
  for (const DiagramProfile* profile : {&kWindowMoment, &kPrinterMoment}) {
    const Drawn d{p, *profile};
    ASSERT_TRUE(d.sheet.ok) << d.sheet.message;
    for (int k : {2, 3, 5, 6, 9, 10, 11, 13, 14, 15}) {
      ASSERT_EQ(p.KQ(k, kRight), 1) << k;
      const double x0 = d.X(k), x1 = d.X(k + 1), y = d.Y(k);
      EXPECT_TRUE(Touches(d.lines, x0, y + d.O(p.M(k, kRight), 1))) << k;
      EXPECT_TRUE(Touches(d.lines, x1, y - d.O(p.M(k + 1, kLeft), 1))) << k;
      EXPECT_TRUE(Touches(d.lines, (x0 + x1) / 2, y + d.O(p.MM(k, kRight), 1))) << k;
      EXPECT_FALSE(HasLine(d.lines, x0, y + d.O(p.M(k, kRight), 1), x1,
                           y - d.O(p.M(k + 1, kLeft), 1)))
          << k;
    }
  }
}

// Each storey-1 edge node without its inner beam hands its column to the node above, whose
// diagram reaches the foundation (foot value from the row's foundation table) or the node two
// storeys down (that node's upper-column end); a compound column has no mid-height label.
TEST(DiagramSheets, CompoundColumnsAndTheirFootValues) {
  struct Case {
    std::vector<int> beamless;  // nodes without their inner beam (rows 1 and 3)
    int top, footNode, row;     // footNode 0: the foundation
    double footDX, footDY;      // the foot label of the shear and axial sheets, in DX, DY
  } cases[] = {
      {{1, 6}, 4, 0, 1, -0.7, 0.05},
      {{1, 6}, 9, 3, 3, 0.2, -0.15},
      {{4, 3}, 7, 1, 1, -0.5, -0.15},
      {{4, 3}, 6, 0, 3, 0.2, 0.05},
  };
  for (const Case& c : cases) {
    Project p = frametest::Members(3, 3);
    for (int k : c.beamless) {
      const bool first = (k - 1) % 3 == 0;
      p.H2(k, first ? kRight : kLeft) = 0;
      p.H2(first ? k + 1 : k - 1, first ? kLeft : kRight) = 0;
    }
    for (int k = 1; k <= 9; ++k)
      for (int e = 0; e < 4; ++e) {
        const Real v = static_cast<Real>(k + 0.1 * e);
        p.M(k, e) = p.Q(k, e) = p.NA(k, e) = v;
        p.MM(k, e) = static_cast<Real>(100 + k + 10 * e);
      }
    for (int j = 1; j <= 3; ++j) p.MG(j) = p.QG(j) = p.VG(j) = static_cast<Real>(20 + j);
    for (const DiagramProfile* profile : kAllProfiles) {
      const Drawn d{p, *profile};
      ASSERT_TRUE(d.sheet.ok) << d.sheet.message;
      const Real foot = c.footNode ? p.M(c.footNode, kUp) : p.MG(c.row);
      const int level = c.footNode ? (c.footNode - 1) / 3 + 1 : 0;
      const double footY = d.s.g.YI[level];
      EXPECT_TRUE(d.ColumnOrdinate(d.X(c.top), footY, d.O(foot, d.side.foot)))
          << profile->title << " " << c.top;
      const auto labels = TextsOf(d.sheet.steps, ValueText(foot));
      ASSERT_EQ(labels.size(), 1u) << profile->title << " " << c.top;
      if (profile->force != Force::Moment) {
        EXPECT_NEAR(labels[0].x, d.X(c.top) + c.footDX * d.s.w.DX, 1e-4) << c.top;
        EXPECT_NEAR(labels[0].y, footY + c.footDY * d.s.w.DY, 1e-4) << c.top;
      }
      EXPECT_TRUE(TextsOf(d.sheet.steps, ValueText(p.MM(c.top, kDown))).empty()) << c.top;
    }
  }
}

// An upper-storey column of the last row prints its top value as a plain number (on the
// moment sheet when it is straight); every other label keeps four decimals.
TEST(DiagramSheets, TheOnePlainLabel) {
  Project p = frametest::Members(2, 3);
  for (int k = 1; k <= 6; ++k)
    for (int e = 0; e < 4; ++e) p.M(k, e) = p.Q(k, e) = p.NA(k, e) = static_cast<Real>(k + 0.25);
  for (bool curved : {false, true}) {
    p.KQ(6, kDown) = curved ? 1 : 0;
    for (const DiagramProfile* profile : kAllProfiles) {
      const draw::Sheet sheet = DiagramSheet(p, *profile);
      const bool plain = !(curved && profile->force == Force::Moment);
      EXPECT_EQ(TextsOf(sheet.steps, " 6.25").size(), plain ? 1u : 0u) << profile->title;
      EXPECT_EQ(TextsOf(sheet.steps, " 3.2500").size(), 3u) << profile->title;  // node 3's ends
    }
  }
}

// The printer hatches the upper columns of the last and inner rows from their top node's
// level, 11 lines a storey; every other column and every window column gets 10; a compound
// column gets its lines over both storeys; every beam 10.
TEST(AxialSheet, DottedHatchCounts) {
  struct Case {
    const char* what;
    bool groundBeams;
    const DiagramProfile* profile;
    std::array<int, 4> rows;  // horizontal dotted lines on column rows 1..3, dotted beam lines
  } cases[] = {
      {"printer", true, &kPrinterAxial, {20, 21, 21, 40}},
      {"window", true, &kWindowAxial, {20, 20, 20, 40}},
      {"printer, compound edge columns", false, &kPrinterAxial, {20, 21, 22, 20}},
      {"window, compound edge columns", false, &kWindowAxial, {20, 20, 20, 20}},
  };
  for (const Case& c : cases) {
    Project p = frametest::Members(2, 3);
    if (!c.groundBeams)
      for (int k : {1, 2}) p.H2(k, kRight) = p.H2(k + 1, kLeft) = 0;
    for (int k = 1; k <= 6; ++k)
      for (int e = 0; e < 4; ++e) p.NA(k, e) = static_cast<Real>(k);
    for (int j = 1; j <= 3; ++j) p.VG(j) = static_cast<Real>(j);
    const Drawn d{p, *c.profile};
    std::array<int, 4> counted{};
    for (const DrawnLine& l : d.lines) {
      if (l.style != draw::LineStyle::Dot) continue;
      if (l.x1 == l.x2) ++counted[3];
      for (int j = 1; j <= 3; ++j)
        if (l.y1 == l.y2 && std::fabs((l.x1 + l.x2) / 2 - d.s.g.XJ[j]) < 1e-6) ++counted[j - 1];
    }
    EXPECT_EQ(counted, c.rows) << c.what;
  }
}

// One span of 5 with a right cantilever of 1.5 at node 2 and a left one of 2 at node 1; the
// beam's left value 5 scales every sheet (SC = 0.5/5), the right cantilever's value is 3 and
// the left one's −2. Each sheet lays them off on its own side, ends the right cantilever's
// line on the axis (the axial band's across it) and leads to the middle of each ordinate
// (to the band's plus end); every sheet starts the right leader two cells right of the
// column line, whatever the span left of the row (a start that grew with that span left the
// cantilever on frames of wide bays and ran across the storey chain).
TEST(DiagramSheets, CantileversOnEverySheet) {
  Project p = frametest::Members(1, 2);
  p.L(2, kRight) = 1.5f, p.H2(2, kRight) = 0.4f;
  p.L(1, kLeft) = 2, p.H2(1, kLeft) = 0.4f;
  for (NodeEnds<Real>* e : {&p.M, &p.Q, &p.NA}) {
    (*e)(1, kRight) = 5;
    (*e)(2, kRight) = 3;
    (*e)(1, kLeft) = -2;
  }
  struct Case {
    const DiagramProfile* profile;
    double right, tip, rightLeader;  // from the axis, y down: the ordinate's (plus) end,
    double left, leftLeader;         // the line's end at the free end, the leader's end
  } cases[] = {
      {&kWindowMoment, 0.3, 0, 0.15, 0.2, 0.1},   {&kPrinterMoment, 0.3, 0, 0.15, 0.2, 0.1},
      {&kWindowShear, -0.3, 0, -0.15, 0.2, 0.1},  {&kPrinterShear, -0.3, 0, -0.15, 0.2, 0.1},
      {&kWindowAxial, 0.15, -0.15, 0.15, -0.1, -0.1},
      {&kPrinterAxial, 0.15, -0.15, 0.15, -0.1, -0.1},
  };
  for (const Case& c : cases) {
    const Drawn d{p, *c.profile};
    ASSERT_TRUE(d.sheet.ok) << d.sheet.message;
    ASSERT_NEAR(d.sc, 0.1, 1e-7);
    const char* what = c.profile->title;
    const double x2 = d.X(2), x1 = d.X(1), y = d.Y(1), tw = d.s.w.TW, th = d.s.w.TH;
    EXPECT_TRUE(d.BeamOrdinate(x2, y, c.right)) << what;
    EXPECT_TRUE(HasLine(d.lines, x2, y + c.right, x2 + 1.5, y + c.tip)) << what;
    EXPECT_TRUE(HasLine(d.lines, x2 + 2 * tw, y - th, x2, y + c.rightLeader)) << what;
    EXPECT_TRUE(d.BeamOrdinate(x1, y, c.left)) << what;
    EXPECT_TRUE(HasLine(d.lines, x1, y + c.left, x1 - 2, y)) << what;
    EXPECT_TRUE(HasLine(d.lines, x1 - 2 * tw, y - th, x1, y + c.leftLeader)) << what;
    EXPECT_EQ(TextsOf(d.sheet.steps, " 3.0000").size(), 1u) << what;
    EXPECT_EQ(TextsOf(d.sheet.steps, "- 2.0000").size(), 1u) << what;
  }
}

// A beam 0.001 high is no beam on any sheet (0.0011 is one); the window's dotted pass still
// hatches a beam whose height is not 0, the printer's only one above 0.001.
TEST(DiagramSheets, ABeamOfHeight0001IsNoBeam) {
  for (Real height : {0.001f, 0.0011f}) {
    Project p = frametest::Members(1, 2);
    p.H2(1, kRight) = p.H2(2, kLeft) = height;
    for (NodeEnds<Real>* e : {&p.M, &p.Q, &p.NA}) (*e)(1, kRight) = 5;
    const bool beam = height > 0.001f;
    for (const DiagramProfile* profile : kAllProfiles) {
      const Drawn d{p, *profile};
      ASSERT_TRUE(d.sheet.ok) << d.sheet.message;
      EXPECT_EQ(TextsOf(d.sheet.steps, " 5.0000").size(), beam ? 1u : 0u) << profile->title;
      int dotted = 0;  // across the beam (the columns' hatch has no width here)
      for (const DrawnLine& l : d.lines)
        dotted += l.style == draw::LineStyle::Dot && l.x1 == l.x2 && l.y1 != l.y2;
      const bool hatched = profile->force == Force::Axial &&
                           (beam || profile->style.target == draw::Target::Window);
      EXPECT_EQ(dotted, hatched ? 10 : 0) << profile->title << " " << height;
    }
  }
}

// Where the reference value is 0 the sheet never divides by it: with no positive end moment
// the largest magnitude scales it; with nothing at all the outline stands with zero ordinates.
TEST(DiagramSheets, NothingPositiveAndNothingAtAll) {
  Project p = frametest::Members(1, 2);
  p.M(1, kRight) = -8, p.M(2, kLeft) = -2;
  for (const DiagramProfile* profile : {&kWindowMoment, &kPrinterMoment}) {
    const Drawn d{p, *profile};
    ASSERT_TRUE(d.sheet.ok) << d.sheet.message;
    EXPECT_TRUE(HasLine(d.lines, d.X(1), d.Y(1), d.X(1), d.Y(1) - 0.5));  // 0.5/(1·8)·8
  }
  const Project zero = frametest::Members(2, 3);
  for (const DiagramProfile* profile : kAllProfiles) {
    const draw::Sheet sheet = DiagramSheet(zero, *profile);
    ASSERT_TRUE(sheet.ok) << profile->title;
    EXPECT_TRUE(draw::AllFinite(sheet.steps));
    int blue = 0;
    for (const DrawnLine& l : draw::LinesOf(sheet.steps)) blue += l.color == draw::kBlue;
    EXPECT_GT(blue, 10) << profile->title;
    EXPECT_GE(TextsOf(sheet.steps, " 0.0000").size(), 8u) << profile->title;
  }
}

// A loaded member of length 0 (a span of 0, a storey of height 0) is drawn straight.
TEST(DiagramSheets, ALoadedMemberOfNoLengthIsStraight) {
  struct Case {
    const char* what;
    std::function<void(Project&)> change;
  } cases[] = {
      {"span 0", [](Project& p) { p.L1(1) = 0, p.KQ(1, kRight) = 1; }},
      {"storey 0", [](Project& p) { p.H1(2) = 0, p.KQ(5, kDown) = 1; }},
  };
  for (const Case& c : cases) {
    Project p = frametest::Members(2, 3);
    for (int k = 1; k <= 6; ++k)
      for (int e = 0; e < 4; ++e) p.M(k, e) = p.MM(k, e) = static_cast<Real>(k - e);
    c.change(p);
    Project straight = p;
    straight.KQ(1, kRight) = straight.KQ(5, kDown) = 0;
    for (const DiagramProfile* profile : {&kWindowMoment, &kPrinterMoment}) {
      const draw::Sheet sheet = DiagramSheet(p, *profile);
      ASSERT_TRUE(sheet.ok) << c.what << ": " << sheet.message;
      EXPECT_EQ(draw::LinesOf(sheet.steps).size(),
                draw::LinesOf(DiagramSheet(straight, *profile).steps).size())
          << c.what;
    }
  }
}

TEST(DiagramSheets, RefusedBeforeAnythingIsDrawn) {
  Project one = frametest::Members(2, 1);
  Project huge = frametest::Members(1, 2);
  huge.M(1, kRight) = 1e-30f, huge.M(2, kLeft) = -3e38f;
  for (const DiagramProfile* profile : kAllProfiles) {
    const draw::Sheet a = DiagramSheet(one, *profile);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.message, kZeroExtentMessage);
    EXPECT_TRUE(a.steps.empty());
    if (profile->force != Force::Moment) continue;
    const draw::Sheet b = DiagramSheet(huge, *profile);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.message, kNotFiniteMessage);
  }
}

// Spans, storeys and cantilevers so long that their millimetres leave the single range (the
// lengths the fuzzing found, down to 4E+35 m): every sheet, on both targets, refuses the frame
// in its own words before anything is drawn, instead of writing "Inf" on the chains.
TEST(DiagramSheets, AFrameTooLargeToScaleIsRefusedByEverySheet) {
  struct Case {
    const char* what;
    std::function<void(Project&)> change;
  };
  const Case cases[] = {
      {"span 4E+35", [](Project& p) { p.L1(1) = 4e35f; }},
      {"span 3.3E+38", [](Project& p) { p.L1(1) = 3.3e38f; }},
      {"span -4E+37", [](Project& p) { p.L1(2) = -4e37f; }},
      {"storey 3.2E+36", [](Project& p) { p.H1(1) = 3.2e36f; }},
      {"storey -4E+37", [](Project& p) { p.H1(2) = -4e37f; }},
      {"cantilever 1E+36", [](Project& p) {
         p.L(3, kRight) = 1e36f, p.B2(3, kRight) = 0.3f, p.H2(3, kRight) = 0.5f;
       }},
  };
  for (const Case& c : cases) {
    Project p = frametest::Members(2, 3);
    c.change(p);
    for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
      std::vector<draw::Sheet> sheets{LoadSketch(p, target)};
      for (Force force : {Force::Moment, Force::Shear, Force::Axial})
        sheets.push_back(DiagramSheet(p, force, target));
      for (const draw::Sheet& s : sheets) {
        EXPECT_FALSE(s.ok) << c.what;
        EXPECT_EQ(s.message, kTooLargeMessage) << c.what;
        EXPECT_TRUE(s.steps.empty()) << c.what;
      }
    }
  }
  // A span whose sheet is still a single in millimetres is drawn.
  Project p = frametest::Members(2, 3);
  p.L1(1) = 1e35f;
  for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
    const draw::Sheet s = LoadSketch(p, target);
    EXPECT_TRUE(s.ok) << s.message;
  }
}

// Every sheet of the help example's and the larger frame's files: finite, its title and notes in place (the second note
// two text lines below the first, in the target's cell), the window cleared first, the
// printer's document ended; browsed and printed, the column lines are the same.
TEST(DiagramSheets, PageOnBothTargets) {
  const Project frames[] = {frametest::OpenedAndComputed("example.Txt"),
                            frametest::OpenedAndComputed("larger.Txt")};
  for (const Project& p : frames)
    for (const DiagramProfile* profile : kAllProfiles) {
      const Drawn d{p, *profile};
      ASSERT_TRUE(d.sheet.ok) << d.sheet.message;
      EXPECT_TRUE(draw::AllFinite(d.sheet.steps));
      const Fields& w = d.s.w;
      const auto title = TextsOf(d.sheet.steps, profile->title);
      ASSERT_EQ(title.size(), 1u);
      EXPECT_NEAR(title[0].x, w.DX + 0.2 * w.WF, 1e-5);
      EXPECT_NEAR(title[0].y, 0.3 * w.DY, 1e-5);
      const auto n1 = TextsOf(d.sheet.steps, profile->note1);
      const auto n2 = TextsOf(d.sheet.steps, profile->note2);
      ASSERT_EQ(n1.size(), 1u);
      ASSERT_EQ(n2.size(), 1u);
      EXPECT_NEAR(n1[0].y, w.HF + 1.55 * w.DY, 1e-5);
      EXPECT_NEAR(n2[0].y - n1[0].y, 2 * w.SH() / profile->ch, 1e-5);
      const bool printer = profile->style.target == draw::Target::Printer;
      EXPECT_EQ(d.sheet.steps.front().kind == draw::Step::Cls, !printer);
      EXPECT_EQ(d.sheet.steps.back().kind == draw::Step::EndDoc, printer);
    }
  for (Force force : {Force::Moment, Force::Shear}) {
    auto red = [&](draw::Target t) {
      std::vector<std::array<double, 4>> out;
      for (const DrawnLine& l : draw::LinesOf(DiagramSheet(frames[1], force, t).steps))
        if (l.color == draw::kRed) out.push_back({l.x1, l.y1, l.x2, l.y2});
      return out;
    };
    EXPECT_EQ(red(draw::Target::Window), red(draw::Target::Printer));
  }
}

}  // namespace
}  // namespace frame::drawings
