// The step computation against independent checks: the energy balance of every reach of the
// worked example evaluated by the test's own section geometry, normal depth in a prismatic
// river, the expansion loss, levels above 2048 m, the trial cap, and the refusals and stops.
#include "backwater/step.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/backwater/fixtures.h"

namespace backwater {
namespace {

using testing::Example1;
using testing::Rectangular;
using testing::SetSection;

// The test's own section geometry, in double precision: area and conveyance at level z from
// the level table (trapezoids between levels, the first layer extended below level 0).
struct Geometry {
  double area, conveyance;
};

Geometry At(const Project& p, int i, double z) {
  const int r = i == 0 ? 1 : i;
  double mainArea = p.Wy(i, 0), sideArea = 0;
  int j = 0;
  while (j + 1 < p.Top(i) && z > p.Z(i, j + 1)) {
    const double dz = p.Z(i, j + 1) - p.Z(i, j);
    mainArea += dz * (p.BY(i, j) + p.BY(i, j + 1)) / 2;
    sideArea += dz * (p.BL(i, j) + p.BL(i, j + 1)) / 2;
    ++j;
  }
  const double f = (z - p.Z(i, j)) / (p.Z(i, j + 1) - p.Z(i, j));
  const double bm = p.BY(i, j) + f * (p.BY(i, j + 1) - p.BY(i, j));
  const double bs = p.BL(i, j) + f * (p.BL(i, j + 1) - p.BL(i, j));
  mainArea += (z - p.Z(i, j)) * (p.BY(i, j) + bm) / 2;
  sideArea += (z - p.Z(i, j)) * (p.BL(i, j) + bs) / 2;
  auto k = [](double a, double b, double n) {
    if (b <= 0 || a <= 0) return 0.0;
    const double radius = a / (b + 2 * a / b);
    return std::pow(radius, 2.0 / 3.0) * a / n;
  };
  return {mainArea + sideArea, k(mainArea, bm, p.N0[r]) + k(sideArea, bs, p.NL[r])};
}

// The energy balance of reach i + 1: upstream energy less half the friction loss against the
// downstream energy plus the other half, the local loss ξ(v_down² − v_up²)/2g taken where the
// flow expands going downstream (ξ = C1), with 2g = 19.6.
double Imbalance(const Project& p, const Results& r, int i) {
  const double q = p.Q[i + 1], l = p.L[i + 1];
  const Geometry down = At(p, i, r.ZC[i]), up = At(p, i + 1, r.ZC[i + 1]);
  const double xi = down.area >= up.area ? p.C1 : 0;
  const double vd2 = q * q / (down.area * down.area), vu2 = q * q / (up.area * up.area);
  const double hf = l * q * q * (1 / (down.conveyance * down.conveyance) +
                                 1 / (up.conveyance * up.conveyance)) / 2;
  return (r.ZC[i + 1] + p.A * vu2 / 19.6) - (r.ZC[i] + p.A * vd2 / 19.6 + hf +
                                             xi * (vd2 - vu2) / 19.6);
}

TEST(StepComputation, WorkedExampleOneClosesEveryReach) {
  const Project p = Example1();
  const Computation c = Compute(p);
  ASSERT_TRUE(c.completed) << c.refusal << c.stop;
  EXPECT_TRUE(c.notices.empty());
  EXPECT_FLOAT_EQ(c.results.ZC[0], 34.8f);
  for (int i = 0; i < p.N; ++i) {
    EXPECT_LT(std::fabs(Imbalance(p, c.results, i)), 0.0006) << "reach " << i + 1;
    EXPECT_GT(c.results.ZC[i + 1], c.results.ZC[i]) << "reach " << i + 1;
  }
}

// Normal depth of a wide-open rectangle by Manning (R = A / (b + 2h)), by bisection.
double NormalDepth(double q, double b, double n, double slope) {
  double lo = 1e-6, hi = 50;
  for (int k = 0; k < 200; ++k) {
    const double h = (lo + hi) / 2, a = b * h;
    const double flow = a * std::pow(a / (b + 2 * h), 2.0 / 3.0) * std::sqrt(slope) / n;
    (flow > q ? hi : lo) = h;
  }
  return (lo + hi) / 2;
}

TEST(StepComputation, PrismaticRiverAtNormalDepthStaysThere) {
  for (double bed : {0.0, 2900.0}) {  // 2900 m: a 0.0001 m step no longer moves a level there
    const double hn = NormalDepth(50, 20, 0.03, 0.002);
    Project p = Rectangular(20, 200, 0.002, 20, 0.03f, 50, hn);
    for (int i = 0; i <= p.N; ++i)
      for (int j = 0; j <= p.Top(i); ++j) p.Z(i, j) = static_cast<Real>(p.Z(i, j) + bed);
    p.Z0 = static_cast<Real>(p.Z0 + bed);
    const Computation c = Compute(p);
    ASSERT_TRUE(c.completed) << c.stop;
    EXPECT_TRUE(c.capped.empty()) << bed;
    for (int i = 0; i <= p.N; ++i) {
      const double depth = c.results.ZC[i] - (bed + 100 + 0.4 * i);
      EXPECT_NEAR(depth, hn, 0.002) << "bed " << bed << " section " << i;
    }
  }
}

TEST(StepComputation, PrismaticRiverStartedHighFallsTowardNormalDepth) {
  const double hn = NormalDepth(50, 20, 0.03, 0.002);
  const Project p = Rectangular(6, 100, 0.002, 20, 0.03f, 50, hn + 1);
  const Computation c = Compute(p);
  ASSERT_TRUE(c.completed) << c.stop;
  double last = hn + 1;
  for (int i = 1; i <= p.N; ++i) {
    const double depth = c.results.ZC[i] - (100 + 0.2 * i);
    EXPECT_LT(depth, last) << i;
    EXPECT_GT(depth, hn) << i;
    last = depth;
  }
  EXPECT_LT(last, hn + 0.5);
}

TEST(StepComputation, RiverDescribedFromItsBed) {
  // Every section's level 0 at its bed, no water below it: area 0 there. It computes, each
  // reach closes, and its pages are those of the same river with a tiny area below level 0.
  const Project bed = Rectangular(6, 200, 0.001, 20, 0.03f, 50, 2.0, 0.0);
  Project tiny = bed;
  for (int i = 0; i <= bed.N; ++i) {
    ASSERT_EQ(bed.Wy(i, 0), 0);
    tiny.Wy(i, 0) = 0.0001f;
  }
  const Computation c = Compute(bed);
  ASSERT_TRUE(c.completed) << c.refusal << c.stop;
  for (int i = 0; i < bed.N; ++i)
    EXPECT_LT(std::fabs(Imbalance(bed, c.results, i)), 0.0006) << "reach " << i + 1;
  const Computation t = Compute(tiny);
  ASSERT_TRUE(t.completed) << t.refusal << t.stop;
  EXPECT_EQ(c.pages.first.Utf8(), t.pages.first.Utf8());
  ASSERT_TRUE(c.pages.second && t.pages.second);
  EXPECT_EQ(c.pages.second->Utf8(), t.pages.second->Utf8());
  // Started at the bed of the mouth there is no water to step from: the search stops.
  Project dry = bed;
  dry.Z0 = dry.Z(0, 0);
  const Computation d = Compute(dry);
  EXPECT_TRUE(d.refusal.empty()) << d.refusal;
  EXPECT_FALSE(d.completed);
  EXPECT_NE(d.stop.find("第 1 段的水位试算中过水面积或流量模数为零"), std::string::npos) << d.stop;
}

// One reach from a wide section (40 m) up to a narrow one (20 m): the flow expands going
// downstream, so the loss C1·(v_down² − v_up²)/2g with C1 < 0 raises the upstream level.
Project Expansion(Real c1) {
  Project p = testing::Header("扩散段", 1, 8, 1, c1, 102, kNo);
  std::vector<testing::Level> wide, narrow;
  for (int j = 0; j <= 8; ++j) {
    wide.push_back({static_cast<Real>(100.5 + 0.5 * j), 40, 0});
    narrow.push_back({static_cast<Real>(100.5 + 0.5 * j), 20, 0});
  }
  SetSection(p, 0, wide, 20);
  SetSection(p, 1, narrow, 10);
  testing::SetReach(p, 1, "上", 50, 60, 0.02f);
  return p;
}

TEST(StepComputation, ExpansionLossRaisesTheUpstreamLevel) {
  const Computation plain = Compute(Expansion(0));
  const Computation lossy = Compute(Expansion(-0.5f));
  ASSERT_TRUE(plain.completed && lossy.completed);
  const Project p = Expansion(0);
  const double vd = 60 / At(p, 0, plain.results.ZC[0]).area;
  const double vu = 60 / At(p, 1, plain.results.ZC[1]).area;
  const double expected = 0.5 * (vu * vu - vd * vd) / 19.6;
  const double rise = lossy.results.ZC[1] - plain.results.ZC[1];
  EXPECT_GT(rise, 0);
  EXPECT_NEAR(rise, expected, 0.15 * expected + 0.001);
  EXPECT_EQ(lossy.results.XI[1], -0.5f);
}

TEST(StepComputation, ContractingReachIsComputedWithoutTheLoss) {
  Project p = Expansion(-0.5f);
  std::swap(p.BY, p.BL);  // keep the tables, then swap the widths of the two sections
  std::swap(p.BY, p.BL);
  for (int j = 0; j <= 8; ++j) std::swap(p.BY(0, j), p.BY(1, j));
  std::swap(p.Wy(0, 0), p.Wy(1, 0));
  const Computation lossy = Compute(p);
  p.C1 = 0;
  const Computation plain = Compute(p);
  ASSERT_TRUE(lossy.completed && plain.completed);
  EXPECT_EQ(lossy.results.XI[1], 0);
  EXPECT_EQ(lossy.results.ZC[1], plain.results.ZC[1]);
}

TEST(StepComputation, SearchThatHitsTheCapIsNamedInTheClosingMessage) {
  // A reach of immense length: the balance lies some 290 m above the first trial, nearly
  // three million steps of 0.0001 m.
  Project p = testing::Header("远", 1, 1, 1, 0, 100, kNo);
  SetSection(p, 0, {{99, 1e6f, 0}, {101, 1e6f, 0}}, 1e6f);
  SetSection(p, 1, {{99, 1000, 0}, {500, 1000, 0}}, 1000);
  testing::SetReach(p, 1, "上", 5.6e12f, 1000, 0.03f);
  const Computation c = Compute(p);
  ASSERT_TRUE(c.completed) << c.stop;
  EXPECT_EQ(c.capped, std::vector<int>{1});
  EXPECT_EQ(c.notices, std::vector<std::string>{"出现死循环！"});
  EXPECT_NE(c.Closing().find("第 1 断面的水位试算达到 1000000 次仍未满足能量平衡"), std::string::npos);
  EXPECT_EQ(Compute(Example1()).Closing(), "已运算完毕，可进行游览或打印");
}

TEST(StepComputation, StopsWithTheirMessages) {
  struct Case {
    const char* name;
    std::function<void(Project&)> change;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"mouth above section 0", [](Project& p) { p.Z0 = 37.5f; },
       "断面 0 号不够高,现退出,须提高或增加该断面最高级"},
      {"section 2 too low", [](Project& p) { p.Z(2, 3) = 38.5f; },
       "第1段的上游2号断面的最高级水位不够高！须提高该断面的最高级水位！"},
      {"section 1 level 0 too high",
       [](Project& p) {
         for (int j = 0; j <= 3; ++j) p.Z(1, j) += 6;
         p.Q[1] = 1;
       },
       "第 1 段的上游断面的 0 级水位太高,须降低。可在1段中间加断面,现退出运算！"},
  };
  for (const Case& k : cases) {
    Project p = Example1();
    k.change(p);
    const Computation c = Compute(p);
    EXPECT_FALSE(c.completed) << k.name;
    EXPECT_EQ(c.stop, k.message) << k.name;
    // Page 1 ends after the width table; nothing of the result table is written.
    EXPECT_EQ(c.pages.first.Utf8().find("计  算  成  果  表"), std::string::npos) << k.name;
    EXPECT_NE(c.pages.first.Utf8().find("┗━━┷"), std::string::npos) << k.name;
  }
}

TEST(StepComputation, BadDataIsRefusedBeforeComputing) {
  struct Case {
    const char* name;
    std::function<void(Project&)> change;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"no reach", [](Project& p) { p = testing::Header("空", 0, 1, 1, 0, 1, kNo); }, "至少要有一个河段"},
      {"one level", [](Project& p) { p.M[2] = 0; }, "第 2 断面的级数 M=0，须在 1 至 MN=3 之间"},
      {"count above MN", [](Project& p) { p.M[2] = 4; }, "第 2 断面的级数 M=4"},
      {"levels not rising", [](Project& p) { p.Z(3, 2) = p.Z(3, 1); }, "第 3 断面第 2 级的高程 38 不高于下一级的 38"},
      {"negative width", [](Project& p) { p.BY(1, 1) = -1; }, "第 1 断面第 1 级的主槽宽 -1 是负数"},
      {"negative side width", [](Project& p) { p.BL(1, 1) = -2; }, "第 1 断面第 1 级的边槽宽 -2 是负数"},
      {"negative area below level 0", [](Project& p) { p.Wy(4, 0) = -1; }, "第 4 断面起点水位以下的面积 -1 不能为负数"},
      {"main roughness 0", [](Project& p) { p.N0[3] = 0; }, "第 3 河段的主槽糙率 0 须大于 0"},
      {"side roughness 0", [](Project& p) { p.NL[2] = 0; }, "第 2 河段的边槽糙率 0 须大于 0"},
      {"start below a vanishing extension",
       [](Project& p) {
         p.Z0 = 20;
         for (int i = 0; i <= 4; ++i)
           for (int j = 0; j <= 3; ++j) p.BL(i, j) = 0;
       },
       "按 0、1 两级外延的槽宽或面积为零或负数"},
      {"negative reach length", [](Project& p) { p.L[2] = -300; }, "第 2 河段的长度 L=-300 不能为负数"},
      {"stations beyond single", [](Project& p) { p.L[1] = p.L[2] = 3e38f; }, "第 2 断面的桩号超出"},
  };
  for (const Case& k : cases) {
    Project p = Example1();
    k.change(p);
    const Computation c = Compute(p);
    EXPECT_FALSE(c.completed) << k.name;
    EXPECT_NE(c.refusal.find(k.says), std::string::npos) << k.name << ": " << c.refusal;
    EXPECT_EQ(c.pages.first.Utf8(), "") << k.name;
  }
}

TEST(StepComputation, SideRoughnessIsNotNeededWithoutSideWidths) {
  Project p = testing::TwoSections();
  const Computation c = Compute(p);
  EXPECT_TRUE(c.completed) << c.refusal << c.stop;
}

TEST(Results, StationsInKilometresAndMetres) {
  Project p = testing::TwoSections();
  p.L0 = 950;
  p.L[1] = 300.4f;
  const Results r = Results::For(p);
  EXPECT_EQ(r.KM[0], 0);
  EXPECT_EQ(r.MT[0], 950);
  EXPECT_FLOAT_EQ(r.SumL[1], 1250.4f);
  EXPECT_EQ(r.KM[1], 1);
  EXPECT_NEAR(r.MT[1], 250.4, 1e-3);
}

TEST(Results, SecondPageRule) {
  EXPECT_FALSE(HasSecondPage(10, 4));
  EXPECT_TRUE(HasSecondPage(10, 5));
  EXPECT_TRUE(HasSecondPage(11, 1));
  EXPECT_TRUE(HasSecondPage(9, 5));
  EXPECT_TRUE(HasSecondPage(300, 300));  // no 16-bit overflow
}

}  // namespace
}  // namespace backwater
