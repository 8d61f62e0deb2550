// The frame analysis checked against the exact direct-stiffness solution, its refusals,
// and its convergence rule.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "frame/compute.h"
#include "frame/engine.h"
#include "tests/frame/frame_builder.h"

namespace {

using namespace frametest;
using frame::kDown;
using frame::kLeft;
using frame::kRight;
using frame::kUp;

TestFrame Portal() {
  TestFrame f = Regular(1, 2, {6}, {4});
  f.name = "门架竖向荷载";
  f.beamLoads[1] = {Uniform(2, 6)};
  return f;
}

TestFrame PortalSway() {
  TestFrame f = Regular(1, 2, {6}, {4}, {0.25, 0.6}, {0.3, 0.5});
  f.name = "门架侧向荷载";
  f.columnLoads[1] = {Uniform(1.5, 4)};
  f.beamLoads[1] = {Point(5, 2)};
  return f;
}

// Three storeys, three bays, every load form of the beam, column and cantilever tables.
TestFrame AllLoads() {
  TestFrame f = Regular(3, 4, {6, 4.5, 5}, {4.2, 3.6, 3.3}, {0.25, 0.55}, {0.35, 0.45});
  f.name = "多层多跨全部荷载";
  f.column[2] = {0.4, 0.5};
  f.beam[6] = {0.3, 0.6};
  f.beamLoads[1] = {Uniform(2.5, 6), Point(3, 1.5), Point(2, 4)};
  f.beamLoads[2] = {Partial(1.8, 0, 2), Partial(2.2, 3, 4.5), Moment(1.5, 1.2)};
  f.beamLoads[3] = {Triangle(0, 3, 5), Point(1, 0.8), Point(1.5, 2.2), Point(2, 3.9)};
  f.beamLoads[5] = {Triangle(2.5, 0, 6), Uniform(1, 6), Moment(-2, 4.4)};
  f.beamLoads[6] = {Point(4, 1), Point(1, 1.5), Point(2, 2), Point(3, 3), Point(0.5, 4)};
  f.beamLoads[7] = {Partial(3, 0, 5), Partial(1, 1, 5)};
  f.beamLoads[9] = {Uniform(1.2, 6)};
  f.beamLoads[10] = {Uniform(1.2, 4.5), Point(2, 2)};
  f.beamLoads[11] = {Uniform(1.2, 5)};
  f.columnLoads[1] = {Uniform(0.8, 4.2), Moment(1.2, 1.5), Point(2, 1), Point(1, 2.5),
                      Point(0.5, 3.9)};
  f.columnLoads[5] = {Triangle(0, 1.1, 3.6)};
  f.columnLoads[9] = {Triangle(0.9, 0, 3.3), Point(0.7, 2)};
  f.columnLoads[4] = {Uniform(-0.4, 4.2)};
  f.cantilevers = {{9, true, {0.25, 0.4}, 1.5, {Uniform(1, 1.5), Partial(2, 0, 0.5), Triangle(0, 1.2, 1.5), Point(3, 0.3)}},
                   {12, false, {0.25, 0.4}, 2, {Uniform(1.5, 2), Partial(1, 1.2, 2), Triangle(2, 0, 2), Point(4, 1.6)}}};
  return f;
}

TestFrame Cantilevers() {
  TestFrame f = Regular(2, 3, {5, 5}, {4, 3.5});
  f.name = "两侧悬臂梁";
  f.beamLoads[4] = {Uniform(2, 5)};
  f.beamLoads[5] = {Uniform(2, 5)};
  f.cantilevers = {{1, true, {0.25, 0.4}, 2, {Uniform(3, 2)}},
                   {6, false, {0.25, 0.4}, 1.8, {Point(4, 1.8)}},
                   {4, true, {0.25, 0.4}, 1.2, {Triangle(0, 2, 1.2)}}};
  return f;
}

// A compound column at the left edge: node 4 (storey 2, row 1) has no right beam.
TestFrame CompoundLeft() {
  TestFrame f = Regular(3, 3, {5, 4}, {4, 3.2, 3.0});
  f.name = "左侧复式柱";
  f.beam[4] = {0, 0};
  f.beamLoads[1] = {Uniform(2, 5)};
  f.beamLoads[2] = {Uniform(1.5, 4)};
  f.beamLoads[5] = {Uniform(1, 4)};
  f.beamLoads[7] = {Uniform(1.8, 5)};
  f.beamLoads[8] = {Uniform(1.8, 4)};
  f.columnLoads[7] = {Uniform(0.5, 6.2), Point(1, 5)};
  f.columnLoads[1] = {Uniform(0.4, 4)};
  return f;
}

// Compound columns at the right edge: one standing on the foundation, one on a node.
TestFrame CompoundRight() {
  TestFrame f = Regular(4, 3, {4.5, 5.5}, {3.6, 3.3, 3.0, 3.4});
  f.name = "右侧复式柱";
  f.beam[2] = {0, 0};   // node 3 passes: column 6 → foundation
  f.beam[8] = {0, 0};   // node 9 passes: column 12 → node 6
  f.beamLoads[1] = {Uniform(2, 4.5)};
  f.beamLoads[4] = {Uniform(2, 4.5)};
  f.beamLoads[5] = {Uniform(1.6, 5.5), Point(3, 2)};
  f.beamLoads[7] = {Uniform(1.5, 4.5)};
  f.beamLoads[10] = {Uniform(1, 4.5)};
  f.beamLoads[11] = {Uniform(1, 5.5)};
  f.columnLoads[6] = {Triangle(0, 0.8, 6.9)};
  f.columnLoads[12] = {Uniform(-0.5, 6.4)};
  f.columnLoads[1] = {Uniform(0.6, 3.6)};
  return f;
}

// Compound columns at both edges of one bay: the two columns meet only at the roof beam.
TestFrame CompoundBothEdges() {
  TestFrame f = Regular(3, 2, {6}, {3.5, 3.2, 3});
  f.name = "两侧复式柱";
  f.beam[1] = {0, 0};
  f.beamLoads[3] = {Uniform(2, 6)};
  f.beamLoads[5] = {Uniform(2, 6), Point(3, 2)};
  f.columnLoads[3] = {Uniform(0.5, 6.7)};
  return f;
}

// Compound columns whose two parts have different sections, at the left edge, the right
// edge and both, the part below stiffer or weaker than the part above.
TestFrame CompoundLeftStifferBelow() {
  TestFrame f = CompoundLeft();
  f.name = "左侧复式柱下段较大";
  f.column[4] = {0.4, 0.6};
  f.columnLoads[7] = {Uniform(0.5, 6.2), Triangle(0, 0.6, 6.2), Point(1, 5), Point(0.8, 2),
                      Moment(0.7, 4.5)};
  return f;
}

TestFrame CompoundLeftWeakerBelow() {
  TestFrame f = CompoundLeftStifferBelow();
  f.name = "左侧复式柱下段较小";
  f.column[4] = {0.3, 0.3};
  f.column[7] = {0.4, 0.55};
  return f;
}

TestFrame CompoundRightTwoSections() {
  TestFrame f = CompoundRight();
  f.name = "右侧复式柱两种断面";
  f.column[3] = {0.3, 0.6};   // below the column topped by node 6, on the foundation: stiffer
  f.column[9] = {0.25, 0.3};  // below the column topped by node 12: weaker
  f.columnLoads[6] = {Triangle(0, 0.8, 6.9), Point(1.2, 1.5)};
  f.columnLoads[12] = {Uniform(-0.5, 6.4), Triangle(0.4, 0, 6.4), Moment(-0.9, 2.0)};
  return f;
}

TestFrame CompoundBothEdgesTwoSections() {
  TestFrame f = CompoundBothEdges();
  f.name = "两侧复式柱两种断面";
  f.column[1] = {0.35, 0.7};  // left: stiffer below
  f.column[2] = {0.3, 0.3};   // right: weaker below
  f.columnLoads[3] = {Uniform(0.5, 6.7), Point(2, 3.0)};
  f.columnLoads[4] = {Point(-1.1, 4.0)};
  return f;
}

// Columns standing free: one on the foundation with a cantilever at its top, one on the
// roof of the first storey with a cantilever; neither is tied to a floor.
TestFrame FreeStanding() {
  TestFrame f = Regular(2, 4, {5, 5, 5}, {4, 3.5});
  f.name = "独立柱";
  f.beam[1] = {0, 0};    // node 1 has no beam
  f.column[5] = {0, 0};  // and no column above it
  f.beam[5] = {0, 0};    // node 5 has nothing
  f.beam[7] = {0, 0};    // node 8 (top storey, row 4) has no beam
  f.beamLoads[2] = {Uniform(2, 5)};
  f.beamLoads[3] = {Uniform(2, 5)};
  f.beamLoads[6] = {Uniform(1.5, 5)};
  f.columnLoads[2] = {Uniform(0.6, 4)};
  f.cantilevers = {{1, true, {0.25, 0.4}, 1.5, {Uniform(2, 1.5)}},
                   {8, false, {0.25, 0.4}, 1.2, {Point(3, 1.2)}}};
  return f;
}

// Free-standing columns with side loads of their own: the floor does not carry them, so
// they stay out of the other columns' sway. One storey: node 3 stands alone in an inner
// row; two storeys: node 7 stands alone on the roof of the first storey.
TestFrame FreeStandingLoadedOneStorey() {
  TestFrame f = Regular(1, 4, {5, 5, 5}, {4});
  f.name = "独立柱侧向荷载";
  f.beam[2] = {0, 0};
  f.beam[3] = {0, 0};
  f.beamLoads[1] = {Uniform(2, 5)};
  f.columnLoads[1] = {Uniform(0.5, 4)};
  f.columnLoads[3] = {Uniform(0.7, 4), Point(1.5, 2.5)};
  return f;
}

TestFrame FreeStandingLoadedTwoStoreys() {
  TestFrame f = Regular(2, 4, {5, 5, 5}, {4, 3.5});
  f.name = "上层独立柱侧向荷载";
  f.beam[6] = {0, 0};
  f.beam[7] = {0, 0};
  f.beamLoads[1] = {Uniform(2, 5)};
  f.beamLoads[5] = {Uniform(1.5, 5)};
  f.columnLoads[5] = {Uniform(0.4, 3.5)};
  f.columnLoads[7] = {Uniform(0.6, 3.5), Point(1, 2)};
  f.columnLoads[2] = {Uniform(0.5, 4)};
  return f;
}

// The help example's layout with sections of one size throughout: columns 0.3 × 0.4,
// beams 0.25 × 0.5.
TestFrame HelpLayoutEvenSections() {
  TestFrame f = Regular(2, 3, {4.5, 4.5}, {3.6, 3.3}, {0.25, 0.5}, {0.3, 0.4});
  f.name = "例一布置等断面";
  f.beam[2] = {0, 0};
  f.columnLoads[1] = {Uniform(0.3, 3.6)};
  f.columnLoads[4] = {Uniform(0.3, 3.3)};
  return f;
}

// Symmetric frame and loads: the middle joints get rotation moments of exactly 0.
TestFrame Symmetric() {
  TestFrame f = Regular(2, 3, {6, 6}, {4, 3.5});
  f.name = "对称框架";
  for (int n : {1, 2, 4, 5}) f.beamLoads[n] = {Uniform(2.4, 6)};
  return f;
}

// Slender beams on stiff columns under side loads on every storey: the joints' rotation
// and the sway hold each other back, and the passes settle only after many hundreds.
TestFrame SwayDominated() {
  TestFrame f = Regular(6, 3, {6, 6}, {4, 4, 4, 4, 4, 4}, {0.2, 0.2}, {0.5, 0.8});
  f.name = "侧移为主";
  for (int i = 1; i <= 6; ++i) f.columnLoads[f.Node(i, 1)] = {Uniform(1, 4)};
  f.beamLoads[f.Node(6, 1)] = {Uniform(1, 6)};
  return f;
}

struct Case {
  const char* name;
  TestFrame (*make)();
};

class AgainstReference : public ::testing::TestWithParam<Case> {};

TEST_P(AgainstReference, ForcesAgreeWithTheExactSolution) {
  ExpectMatchesReference(GetParam().make());
}

INSTANTIATE_TEST_SUITE_P(
    Frames, AgainstReference,
    ::testing::Values(Case{"Portal", Portal}, Case{"PortalSway", PortalSway},
                      Case{"AllLoads", AllLoads}, Case{"Cantilevers", Cantilevers},
                      Case{"CompoundLeft", CompoundLeft}, Case{"CompoundRight", CompoundRight},
                      Case{"CompoundBothEdges", CompoundBothEdges},
                      Case{"CompoundLeftStifferBelow", CompoundLeftStifferBelow},
                      Case{"CompoundLeftWeakerBelow", CompoundLeftWeakerBelow},
                      Case{"CompoundRightTwoSections", CompoundRightTwoSections},
                      Case{"CompoundBothEdgesTwoSections", CompoundBothEdgesTwoSections},
                      Case{"FreeStanding", FreeStanding},
                      Case{"FreeStandingLoadedOneStorey", FreeStandingLoadedOneStorey},
                      Case{"FreeStandingLoadedTwoStoreys", FreeStandingLoadedTwoStoreys},
                      Case{"Symmetric", Symmetric}, Case{"SwayDominated", SwayDominated},
                      Case{"HelpExample", HelpExample},
                      Case{"HelpLayoutEvenSections", HelpLayoutEvenSections}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Engine, CantileverShearIsTheLoadOnIt) {
  // q = 3 t/m over 2 m: 6 t at the node, not 9 t.
  TestFrame f = Regular(1, 2, {5}, {4});
  f.cantilevers = {{1, true, {0.25, 0.4}, 2, {Uniform(3, 2)}},
                   {2, false, {0.25, 0.4}, 2, {Uniform(3, 2)}}};
  frame::Project p = MakeProject(f);
  frame::Analysis a;
  ASSERT_TRUE(frame::Analyse(p, a).ok);
  EXPECT_FLOAT_EQ(p.Q(1, kLeft), -6);
  EXPECT_FLOAT_EQ(p.Q(2, kRight), 6);
  EXPECT_FLOAT_EQ(p.M(1, kLeft), 6);
  EXPECT_FLOAT_EQ(p.NA(1, kDown), -6);
}

TEST(Engine, SwayFactorsFollowTheColumnStiffnesses) {
  // Two columns 0.3×0.4 and 0.3×0.6: factors 8 : 27, adding up to 0.75.
  TestFrame f = Regular(1, 2, {6}, {4});
  f.column[2] = {0.3, 0.6};
  frame::Project p = MakeProject(f);
  frame::Analysis a;
  ASSERT_TRUE(frame::Analyse(p, a).ok);
  EXPECT_NEAR(a.SFC(1) / a.SFC(2), 8.0 / 27.0, 1e-6);
  EXPECT_NEAR(a.SFC(1) + a.SFC(2), 0.75, 1e-6);
  EXPECT_NEAR(a.Stiffness(1, kDown), 0.3 * 0.064 / 48, 1e-9);
}

TEST(Engine, CompoundColumnWeightsAndStiffness) {
  // Row-1 node of storey 2 without a right beam in a three-storey frame: its column and
  // the one above are one member of length 3 + 2, weighted 3/5 and 2/5 in their storeys.
  TestFrame f = Regular(3, 3, {5, 5}, {4, 3, 2});
  f.beam[4] = {0, 0};
  frame::Project p = MakeProject(f);
  frame::Analysis a;
  ASSERT_TRUE(frame::Analyse(p, a).ok);
  const double I = 0.3 * 0.064 / 12, k = I / 5.0, k2 = I / 3.0, k3 = I / 2.0;
  EXPECT_NEAR(a.Stiffness(4, kDown), k, 1e-8);
  EXPECT_NEAR(a.Stiffness(7, kDown), k, 1e-8);
  EXPECT_NEAR(a.Stiffness(4, kUp), k, 1e-8);
  for (int e = 0; e < 4; ++e) EXPECT_EQ(a.MR(4, e), 0);
  const double w2 = 3.0 / 5.0, w3 = 2.0 / 5.0;
  EXPECT_NEAR(a.SFC(4), 0.75 * w2 * k / (w2 * w2 * k + 2 * k2), 1e-6);
  EXPECT_NEAR(a.SFC(7), 0.75 * w3 * k / (w3 * w3 * k + 2 * k3), 1e-6);
  EXPECT_NEAR(a.SFC(5), 0.75 * k2 / (w2 * w2 * k + 2 * k2), 1e-6);
}

TEST(Engine, AFrameSettledBy21PassesStopsThere) {
  frame::Project p = MakeProject(Portal());
  frame::Analysis a;
  ASSERT_TRUE(frame::Analyse(p, a).ok);
  EXPECT_EQ(p.Rounds, 21);
  frame::Project q = MakeProject(SwayDominated());
  ASSERT_TRUE(frame::Analyse(q, a).ok);
  EXPECT_GT(q.Rounds, 500);
}

TEST(Engine, AFrameThatDoesNotSettleIsRefused) {
  frame::Project p = MakeProject(SwayDominated());
  frame::Analysis a;
  const frame::ComputeOutcome r = frame::Analyse(p, a, 25);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("未收敛"), std::string::npos) << r.message;
  EXPECT_EQ(p.Rounds, 0);
  EXPECT_TRUE(p.M.Empty());
}

// A storey only millimetres high makes the passes settle slowly; one a ten-thousandth of a
// millimetre high keeps them from settling at all. The first must compute, well past the
// checks made as the passes double; the second must be refused long before the cap.
TEST(Engine, AFrameThatCannotSettleIsRefusedEarly) {
  struct Case {
    const char* name;
    double storey2;
    bool settles;
  } cases[] = {{"ShortStorey", 0.003, true}, {"FlatStorey", 1e-7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestFrame f = Regular(3, 3, {6, 6}, {3.6, c.storey2, 3.6}, {0.3, 0.7}, {0.4, 0.6});
    for (int n : {1, 2, 4, 5, 7, 8}) f.beamLoads[n] = {Uniform(2, 6)};
    f.columnLoads[7] = {Uniform(1, 3.6)};
    frame::Project p = MakeProject(f);
    frame::Analysis a;
    const frame::ComputeOutcome r = frame::Analyse(p, a);
    EXPECT_EQ(r.ok, c.settles) << r.message;
    if (c.settles) {
      EXPECT_GT(p.Rounds, 4096);
    } else {
      EXPECT_NE(r.message.find("未收敛"), std::string::npos) << r.message;
      EXPECT_GT(a.Passes, 0);
      EXPECT_LE(a.Passes, 2048);
      EXPECT_EQ(p.Rounds, 0);
    }
  }
}

TEST(Engine, ComputingTwiceGivesTheSameNumbers) {
  frame::Project p = MakeProject(AllLoads());
  frame::Analysis a;
  ASSERT_TRUE(frame::Analyse(p, a).ok);
  const frame::Project first = p;
  ASSERT_TRUE(frame::Analyse(p, a).ok);
  for (int n = 1; n <= p.Nodes(); ++n)
    for (int e = 0; e < 4; ++e) {
      EXPECT_EQ(p.M(n, e), first.M(n, e));
      EXPECT_EQ(p.Q(n, e), first.Q(n, e));
    }
}

TEST(Engine, NoLoadsNoForces) {
  frame::Project p = MakeProject(Regular(2, 3, {5, 5}, {4, 3}));
  frame::Analysis a;
  ASSERT_TRUE(frame::Analyse(p, a).ok);
  for (int n = 1; n <= p.Nodes(); ++n)
    for (int e = 0; e < 4; ++e) EXPECT_EQ(p.M(n, e), 0);
  EXPECT_EQ(p.Rounds, 21);
}

// Data the method cannot compute: refused with a message naming the place, Rounds stays
// 0 and no report page is written.
struct Refusal {
  const char* name;
  void (*spoil)(frame::Project&);
  const char* says;
};

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, BeforeAnythingIsWritten) {
  frame::Project p = MakeProject(Cantilevers());
  GetParam().spoil(p);
  const auto dir = std::filesystem::temp_directory_path() /
                   ("frame_refused_" + std::string(GetParam().name));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const frame::ComputeReport r = frame::ComputeAndReport(p, dir);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find(GetParam().says), std::string::npos) << r.message;
  EXPECT_EQ(p.Rounds, 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, Refused,
    ::testing::Values(
        Refusal{"NoProject", [](frame::Project& p) { p = frame::Project(); }, "文件未打开或未建立，或其它错误。"},
        Refusal{"ZeroSpan", [](frame::Project& p) { p.L1(2) = 0; }, "第 2 跨"},
        Refusal{"NegativeHeight", [](frame::Project& p) { p.H1(1) = -3; }, "第 1 层"},
        Refusal{"StoreyWithoutColumns",
                [](frame::Project& p) {
                  for (int n = 4; n <= 6; ++n) {
                    p.B2(n, kDown) = p.H2(n, kDown) = 0;
                    p.B2(n - 3, kUp) = p.H2(n - 3, kUp) = 0;
                  }
                },
                "第 2 层没有立柱"},
        Refusal{"CantileverWithoutLength", [](frame::Project& p) { p.L(6, kRight) = 0; },
                "第 6 节点的悬臂梁长度为零"},
        Refusal{"TooManyNodes", [](frame::Project& p) { p.N = 200; p.P = 200; }, "超出范围"},
        Refusal{"NegativeCount", [](frame::Project& p) { p.N = -2; }, "超出范围"},
        Refusal{"OneRow", [](frame::Project& p) { p.P = 1; p.N = 6; }, "只有一排立柱"},
        Refusal{"NegativeSection", [](frame::Project& p) { p.H2(2, kRight) = -0.5; }, "第 2 节点右梁"},
        Refusal{"ResultOutOfRange", [](frame::Project& p) { p.QF(4, kDown) = 3e38f; p.QF(5, kDown) = 3e38f; },
                "超出实数范围"},
        // End moments in range, but a rotation moment of page 1 beyond a single-precision real.
        Refusal{"RotationMomentOutOfRange",
                [](frame::Project& p) {
                  p.MF(5, kLeft) = p.MF(5, kRight) = p.MF(5, kDown) = 3e38f;
                },
                "超出实数范围"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
