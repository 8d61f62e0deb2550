// The culvert analysis: the worked one-cell example value for value, culverts of two to four
// cells against the exact solution of the closed frame, and the data it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "culvert/compute.h"
#include "culvert/engine.h"
#include "tests/culvert/culvert_builder.h"
#include "tests/frame/frame_builder.h"
#include "tests/support/case_name.h"

namespace {

using culvert::kDown;
using culvert::kLeft;
using culvert::kRight;
using culvert::kUp;
using culverttest::Box;
using culverttest::TestCulvert;
using frametest::Moment;
using frametest::Partial;
using frametest::Point;
using frametest::Triangle;
using frametest::Uniform;

// Cell 3.0 wide, 2.0 high, top slab 0.3, bottom slab 0.4, walls 0.3; 2 t/m down on the top
// slab and up on the bottom slab.
TestCulvert OneCell() {
  TestCulvert c = Box({3.0}, 2.0, 0.3, 0.4, 0.3);
  c.topLoads = {{Uniform(2, 3)}};
  c.bottomLoads = {{Uniform(-2, 3)}};
  return c;
}

// Every end of every node against the values given; an end not listed must be 0.
using Ends = std::map<std::pair<int, int>, double>;
void ExpectEnds(const char* what, const culvert::NodeEnds<culvert::Real>& t, const Ends& want,
                double tol) {
  for (int k = 1; k <= t.Last(); ++k)
    for (int d = 0; d < 4; ++d) {
      const auto it = want.find({k, d});
      EXPECT_NEAR(t(k, d), it == want.end() ? 0.0 : it->second, tol)
          << what << "(" << d << ", " << k << ")";
    }
}

TEST(CulvertEngine, OneCellExampleGivesEveryStatedValue) {
  culvert::Project p = culverttest::MakeProject(OneCell());
  // The fixed-end values the load tables leave.
  ExpectEnds("MF", p.MF, {{{3, kRight}, -1.5}, {{4, kLeft}, 1.5}, {{1, kRight}, 1.5}, {{2, kLeft}, -1.5}}, 1e-6);
  ExpectEnds("QF", p.QF, {{{3, kRight}, 3.0}, {{4, kLeft}, -3.0}, {{1, kRight}, -3.0}, {{2, kLeft}, 3.0}}, 1e-6);
  ExpectEnds("M0", p.M0, {{{3, kRight}, 2.25}, {{1, kRight}, -2.25}}, 1e-6);

  culvert::Analysis a;
  ASSERT_TRUE(culvert::Analyse(p, a).ok);
  EXPECT_EQ(p.Rounds, 21);
  const double wall = 0.001125, top = 0.00075, bottom = 0.0017778;
  ExpectEnds("stiffness", a.Stiffness,
             {{{1, kUp}, wall}, {{2, kUp}, wall}, {{3, kDown}, wall}, {{4, kDown}, wall},
              {{3, kRight}, top}, {{4, kLeft}, top}, {{1, kRight}, bottom}, {{2, kLeft}, bottom}},
             5e-8);
  ExpectEnds("factor", a.Factor,
             {{{1, kUp}, 0.38756}, {{1, kRight}, 0.61244}, {{2, kUp}, 0.38756}, {{2, kLeft}, 0.61244},
              {{3, kRight}, 0.4}, {{3, kDown}, 0.6}, {{4, kDown}, 0.6}, {{4, kLeft}, 0.4}},
             5e-6);
  ExpectEnds("MR", a.MR,
             {{{1, kUp}, -1.2870}, {{1, kRight}, -2.0337}, {{2, kUp}, 1.2870}, {{2, kLeft}, 2.0337},
              {{3, kRight}, 1.0717}, {{3, kDown}, 1.6076}, {{4, kDown}, -1.6076}, {{4, kLeft}, -1.0717}},
             5e-5);
  ExpectEnds("M", p.M,
             {{{1, kUp}, -0.4831}, {{1, kRight}, 0.4831}, {{2, kUp}, 0.4831}, {{2, kLeft}, -0.4831},
              {{3, kRight}, -0.9641}, {{3, kDown}, 0.9641}, {{4, kDown}, -0.9641}, {{4, kLeft}, 0.9641}},
             5e-5);
  ExpectEnds("MM", p.MM,
             {{{1, kRight}, -1.7669}, {{3, kRight}, 1.2859}, {{3, kDown}, -0.7236}, {{4, kDown}, 0.7236}},
             5e-5);
  ExpectEnds("Q", p.Q,
             {{{1, kUp}, -0.2405}, {{1, kRight}, -3.0}, {{2, kUp}, 0.2405}, {{2, kLeft}, 3.0},
              {{3, kRight}, 3.0}, {{3, kDown}, -0.2405}, {{4, kDown}, 0.2405}, {{4, kLeft}, -3.0}},
             5e-5);
  ExpectEnds("NA", p.NA,
             {{{1, kUp}, -3.0}, {{3, kDown}, -3.0}, {{2, kUp}, -3.0}, {{4, kDown}, -3.0},
              {{1, kRight}, 0.2405}, {{2, kLeft}, 0.2405}, {{3, kRight}, -0.2405}, {{4, kLeft}, -0.2405}},
             5e-5);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_NEAR(p.MG(j), 0, 1e-6);
    EXPECT_NEAR(p.QG(j), 0, 1e-6);
    EXPECT_NEAR(p.VG(j), 0, 1e-5);
  }
}

// A joint that stays still under a symmetric load (the middle wall's) still passes half of
// its neighbours' rotation moments to its own member ends.
TEST(CulvertEngine, StillJointKeepsTheCarryOverOfItsNeighbours) {
  TestCulvert c = Box({3.0, 3.0}, 2.0, 0.3, 0.4, 0.3);
  c.topLoads = {{Uniform(2, 3)}, {Uniform(2, 3)}};
  c.bottomLoads = {{Uniform(-2, 3)}, {Uniform(-2, 3)}};
  culvert::Project p = culverttest::MakeProject(c);
  culvert::Analysis a;
  ASSERT_TRUE(culvert::Analyse(p, a).ok);
  EXPECT_NEAR(a.MR(2, kRight), 0, 1e-9);  // the middle joint stays still
  EXPECT_NEAR(p.M(2, kRight), 2.1340, 5e-5);
  EXPECT_NEAR(p.M(2, kLeft), -2.1340, 5e-5);
}

// Culverts of two to four cells, unsymmetric in their spans, sections and loads, against the
// exact solution of the closed frame; the end shears of unsymmetric slab loads show that the
// shear is the fixed-end shear less the share of the moments beyond the fixed-end moments.
struct Case {
  const char* name;
  TestCulvert culvert;
};

// Two cells, unsymmetric in spans, sections and loads.
TestCulvert Cases3Walls() {
  TestCulvert c = Box({3.5, 2.5}, 2.4, 0.3, 0.45, 0.35);
  c.walls = {0.35, 0.3, 0.4};
  c.topLoads = {{Uniform(3, 3.5), Point(5, 1.2)}, {Partial(4, 0, 1.5), Triangle(0, 2, 2.5)}};
  c.bottomLoads = {{Uniform(-4, 3.5), Moment(2, 0.8)}, {Partial(-3, 1.0, 2.5)}};
  c.wallLoads = {{Triangle(2.5, 0, 2.4)}, {Point(1.5, 1.0)}, {Uniform(-1.2, 2.4), Moment(-1, 1.6)}};
  return c;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  {
    TestCulvert c = Box({3.0, 3.0}, 2.0, 0.3, 0.4, 0.3);
    c.topLoads = {{Uniform(2, 3)}, {Uniform(2, 3)}};
    c.bottomLoads = {{Uniform(-2, 3)}, {Uniform(-2, 3)}};
    cases.push_back({"two equal cells, symmetric", c});
  }
  cases.push_back({"two cells, unsymmetric", Cases3Walls()});
  {
    TestCulvert c = Box({2.0, 3.0, 2.5}, 3.0, 0.35, 0.5, 0.3);
    c.walls = {0.4, 0.25, 0.3, 0.45};
    c.topLoads = {{Triangle(3, 0, 2.0)}, {Point(8, 2.1), Point(-2, 0.5)}, {Uniform(1.5, 2.5)}};
    c.bottomLoads = {{}, {Uniform(-6, 3.0)}, {Triangle(0, -3, 2.5), Point(-4, 1.0)}};
    c.wallLoads = {{Triangle(0, 3, 3.0), Uniform(0.5, 3.0)}, {}, {Moment(2.5, 1.0)},
                   {Triangle(-4, 0, 3.0)}};
    cases.push_back({"three cells", c});
  }
  {
    TestCulvert c = Box({2.5, 2.5, 3.0, 2.0}, 2.2, 0.3, 0.35, 0.3);
    c.walls = {0.35, 0.3, 0.25, 0.3, 0.4};
    c.topLoads = {{Uniform(2.5, 2.5)}, {}, {Partial(3, 1.0, 3.0), Moment(1.5, 2.2)}, {Point(6, 0.7)}};
    c.bottomLoads = {{Uniform(-3, 2.5)}, {Uniform(-3, 2.5)}, {Partial(-2, 0, 1.8)}, {Uniform(-5, 2.0)}};
    c.wallLoads = {{Uniform(1.8, 2.2)}, {}, {Point(-2, 0.6), Point(1, 1.7)}, {}, {Triangle(-3, 0, 2.2)}};
    cases.push_back({"four cells", c});
  }
  // Members left out: a wall of thickness 0 (the others of its nodes share the factors),
  // and a top slab of thickness 0 (the edge walls then stand free and carry nothing).
  {
    TestCulvert c = Cases3Walls();
    c.walls = {0.35, 0.0, 0.4};
    c.wallLoads[1] = {};
    cases.push_back({"two cells, middle wall missing", c});
  }
  {
    TestCulvert c = Cases3Walls();
    c.walls = {0.0, 0.3, 0.4};
    c.wallLoads[0] = {};
    cases.push_back({"two cells, left wall missing", c});
  }
  {
    TestCulvert c = Box({2.0, 3.0, 2.5}, 3.0, 0.0, 0.5, 0.3);
    c.walls = {0.4, 0.25, 0.3, 0.45};
    c.bottomLoads = {{Uniform(-5, 2.0)}, {Uniform(-6, 3.0)}, {Triangle(0, -3, 2.5), Point(-4, 1.0)}};
    c.wallLoads = {{}, {Uniform(1.5, 3.0)}, {Moment(2.5, 1.0)}, {}};
    cases.push_back({"three cells, open top", c});
  }
  {
    TestCulvert c = Box({2.5, 2.5, 3.0, 2.0}, 2.2, 0.0, 0.35, 0.3);
    c.walls = {0.35, 0.3, 0.0, 0.3, 0.4};
    c.bottomLoads = {{Uniform(-3, 2.5)}, {Uniform(-3, 2.5)}, {Partial(-2, 0, 1.8)}, {Uniform(-5, 2.0)}};
    c.wallLoads = {{}, {Point(-2, 0.6)}, {}, {Triangle(-3, 0, 2.2)}, {}};
    cases.push_back({"four cells, open top, inner wall missing", c});
  }
  return cases;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CulvertReference : public ::testing::TestWithParam<Case> {};

TEST_P(CulvertReference, AgreesWithTheExactClosedFrame) {
  TestCulvert c = GetParam().culvert;
  c.name = GetParam().name;
  culverttest::ExpectMatchesReference(c);
}

INSTANTIATE_TEST_SUITE_P(Cells, CulvertReference, ::testing::ValuesIn(Cases()),
                         [](const auto& i) { return testing_support::CaseName(i.param.name); });

// A missing wall has no stiffness at either end, so no factor and no rotation moment; with
// the top slab missing the edge walls have none either, the inner walls keep theirs. A box
// of one cell without its top slab has no wall left that carries.
TEST(CulvertEngine, MissingMembersHaveNoStiffness) {
  TestCulvert c = Box({2.0, 3.0, 2.5}, 3.0, 0.0, 0.5, 0.3);
  c.walls = {0.4, 0.25, 0.0, 0.45};
  c.bottomLoads = {{Uniform(-5, 2.0)}, {Uniform(-6, 3.0)}, {Uniform(-4, 2.5)}};
  culvert::Project p = culverttest::MakeProject(c);
  culvert::Analysis a;
  ASSERT_TRUE(culvert::Analyse(p, a).ok);
  for (int j : {1, 3, 4})
    for (const auto& [k, d] : {std::pair{j, kUp}, std::pair{j + 4, kDown}}) {
      EXPECT_EQ(a.Stiffness(k, d), 0) << k;
      EXPECT_EQ(a.Factor(k, d), 0) << k;
      EXPECT_EQ(a.MR(k, d), 0) << k;
    }
  EXPECT_NEAR(a.Stiffness(2, kUp), 0.25 * 0.25 * 0.25 / 12 / 3.0, 1e-9);
  EXPECT_EQ(a.Factor(6, kDown), 1.0f);  // the inner wall alone at its top node
  EXPECT_NEAR(a.Factor(3, kRight) + a.Factor(3, kLeft), 1.0, 1e-6);

  culvert::Project one = culverttest::MakeProject(Box({3.0}, 2.0, 0.0, 0.4, 0.3));
  const culvert::ComputeOutcome r = culvert::Analyse(one, a);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("没有一道承力的墙"), std::string::npos) << r.message;
}

TEST(CulvertEngine, UnloadedCulvertComputesToZeroInTwentyOnePasses) {
  culvert::Project p = culverttest::MakeProject(Box({3.0, 2.0}, 2.0, 0.3, 0.4, 0.3));
  p.Rounds = 5;
  culvert::Analysis a;
  ASSERT_TRUE(culvert::Analyse(p, a).ok);
  EXPECT_EQ(p.Rounds, 21);
  ExpectEnds("MR", a.MR, {}, 0);
  ExpectEnds("M", p.M, {}, 0);
  ExpectEnds("Q", p.Q, {}, 0);
}

TEST(CulvertEngine, ComputingTwiceGivesTheSameResults) {
  culvert::Project p = culverttest::MakeProject(Cases()[1].culvert);
  culvert::Analysis a, b;
  ASSERT_TRUE(culvert::Analyse(p, a).ok);
  const culvert::Project first = p;
  ASSERT_TRUE(culvert::Analyse(p, b).ok);
  for (int k = 1; k <= p.Nodes(); ++k)
    for (int d = 0; d < 4; ++d) {
      EXPECT_EQ(p.M(k, d), first.M(k, d));
      EXPECT_EQ(p.Q(k, d), first.Q(k, d));
      EXPECT_EQ(a.MR(k, d), b.MR(k, d));
    }
}

// Data the analysis has no result for is refused with a message naming what is wrong, and
// the project, its results and Rounds stay as they were.
struct Refusal {
  const char* name;
  void (*spoil)(culvert::Project&);
  const char* says;
};

const Refusal kRefusals[] = {
    {"no project", [](culvert::Project& p) { p = culvert::Project{}; }, "文件未打开或未建立"},
    {"no cell", [](culvert::Project& p) { p.P3 = 0; }, "箱涵孔数 P3=0"},
    {"counts out of step", [](culvert::Project& p) { p.P3 = 3; }, "箱涵孔数 P3=3"},
    {"zero span", [](culvert::Project& p) { p.L1(2) = 0; }, "第 2 孔的孔轴线宽 L1(2)"},
    {"negative span", [](culvert::Project& p) { p.L1(1) = -3; }, "第 1 孔的孔轴线宽 L1(1)"},
    {"zero height", [](culvert::Project& p) { p.H1(2) = 0; }, "箱涵孔轴线高"},
    {"zero bottom level", [](culvert::Project& p) { p.H1(1) = 0; }, "H1(1)"},
    {"thin wall", [](culvert::Project& p) { p.H2(3, kUp) = 0; }, "第 3 道墙"},
    {"wall top end", [](culvert::Project& p) { p.H2(4, kDown) = -0.3f; }, "第 1 道墙"},
    {"top slab at one end", [](culvert::Project& p) { p.H2(5, kRight) = 0; }, "第 2 孔顶板"},
    {"wall negative at both ends", [](culvert::Project& p) { p.H2(2, kUp) = p.H2(5, kDown) = -0.3f; }, "第 2 道墙"},
    {"no wall", [](culvert::Project& p) { for (int j = 1; j <= 3; ++j) p.H2(j, kUp) = p.H2(j + 3, kDown) = 0; }, "没有一道承力的墙"},
    {"open top, inner wall missing",
     [](culvert::Project& p) {
       for (int k : {4, 5}) p.H2(k, kRight) = p.H2(k + 1, kLeft) = 0;
       p.H2(2, kUp) = p.H2(5, kDown) = 0;
     },
     "没有一道承力的墙"},
    {"bottom slab", [](culvert::Project& p) { p.H2(1, kRight) = p.H2(2, kLeft) = 0; }, "第 1 孔底板"},
    {"slab width", [](culvert::Project& p) { p.B2(2, kRight) = 0; }, "第 2 孔底板"},
    {"infinite load", [](culvert::Project& p) { p.MF(4, kRight) = std::numeric_limits<float>::infinity(); }, "第 4 节点的荷载"},
    {"NaN foot value", [](culvert::Project& p) { p.QFG(2) = std::nanf(""); }, "第 2 道墙墙底"},
    {"wall too thick to compute", [](culvert::Project& p) { p.H2(2, kUp) = p.H2(5, kDown) = 1e14f; }, "第 2 道墙"},
    {"wall too thin to compute", [](culvert::Project& p) { p.H2(2, kUp) = p.H2(5, kDown) = 1e-20f; }, "第 2 道墙"},
    {"results beyond a real",
     [](culvert::Project& p) {
       p.M0(4, kRight) = p.MF(4, kRight) = -3e38f;
       p.MF(5, kLeft) = 3e38f;
     },
     "超出实数范围"},
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class CulvertRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CulvertRefusal, LeavesProjectAndResultsAsTheyWere) {
  culvert::Project p = culverttest::MakeProject(Cases()[1].culvert);
  culvert::Analysis a;
  ASSERT_TRUE(culvert::Analyse(p, a).ok);
  GetParam().spoil(p);
  const culvert::Project before = p;
  const culvert::ComputeOutcome r = culvert::Analyse(p, a);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find(GetParam().says), std::string::npos) << r.message;
  if (r.message.find("超出实数范围，请检查") != std::string::npos) {
    EXPECT_EQ(p.Rounds, 0);  // the results of the earlier data no longer hold
    return;
  }
  EXPECT_EQ(p.Rounds, before.Rounds);
  for (int k = 1; k <= before.M.Last(); ++k)
    for (int d = 0; d < 4; ++d) EXPECT_EQ(p.M(k, d), before.M(k, d));
}

INSTANTIATE_TEST_SUITE_P(Data, CulvertRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& i) { return testing_support::CaseName(i.param.name); });

}  // namespace
