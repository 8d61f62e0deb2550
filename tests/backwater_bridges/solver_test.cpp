// Pellisk's step solver: section elements at table levels and beyond, the energy balance of
// a solved reach checked by an independent evaluation, the expansion loss, warnings and
// refusals.
#include "backwater_bridges/solver.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace backwater_bridges;

namespace {

// A section of rectangular main channel `b` wide (side channel `s` wide from level 1 up),
// levels every `step` metres from `z0`, with `area0` below level 0.
SectionTable Box(Real z0, int levels, Real step, Real b, Real area0, Real n = 0.03f,
                 Real s = 0, Real nl = 0.04f) {
  std::vector<Real> Z, BY, BL;
  for (int j = 0; j < levels; ++j) {
    Z.push_back(z0 + j * step);
    BY.push_back(b);
    BL.push_back(j == 0 ? 0 : s);
  }
  return MakeTable(Z, BY, BL, area0, n, nl);
}

// Independent evaluation of a section (double precision, straight from the level table):
// area and conveyance at level h.
struct Hydraulics { double area, conveyance; };

Hydraulics Independent(const SectionTable& t, double h, double n0, double nl) {
  const int m = t.Top();
  int j = 0;
  if (h > t.Z[m]) j = m - 1;
  else if (h >= t.Z[0])
    while (j + 1 < m && h > t.Z[j + 1]) ++j;
  double ay = t.Wy[0], al = 0;
  for (int k = 1; k <= j; ++k) {
    ay += (double(t.Z[k]) - t.Z[k - 1]) * (double(t.BY[k]) + t.BY[k - 1]) / 2;
    al += (double(t.Z[k]) - t.Z[k - 1]) * (double(t.BL[k]) + t.BL[k - 1]) / 2;
  }
  const double f = (h - t.Z[j]) / (double(t.Z[j + 1]) - t.Z[j]);
  const double by = t.BY[j] + f * (t.BY[j + 1] - t.BY[j]);
  const double bl = t.BL[j] + f * (t.BL[j + 1] - t.BL[j]);
  ay += (h - t.Z[j]) * (t.BY[j] + by) / 2;
  al += (h - t.Z[j]) * (t.BL[j] + bl) / 2;
  auto conv = [](double b, double a, double n) {
    if (b == 0) return 0.0;
    const double r = a / (b + 2 * a / b);
    return std::pow(r, 2.0 / 3) * a / n;
  };
  return {ay + al, conv(by, ay, n0) + conv(bl, al, nl)};
}

// Energy balance of a solved reach: upstream level plus velocity head less half the friction
// loss against downstream level plus velocity head plus the other half.
double Imbalance(const Reach& r, const ReachResult& res) {
  const double q2 = double(r.Q) * r.Q;
  const Hydraulics d = Independent(*r.down, r.zDown, r.n0, r.nl);
  const Hydraulics u = Independent(*r.up, res.ZC, r.n0, r.nl);
  const double a = double(r.A) + res.XI;
  const double down = r.zDown + q2 * (a / 19.6 / (d.area * d.area) +
                                      r.L / (d.conveyance * d.conveyance) / 2);
  const double up = res.ZC + q2 * (a / 19.6 / (u.area * u.area) -
                                   r.L / (u.conveyance * u.conveyance) / 2);
  return up - down;
}

Reach MakeReach(const SectionTable& down, const SectionTable& up, Real zDown, Real Q, Real L,
                Real C1 = 0) {
  Reach r;
  r.down = &down;
  r.up = &up;
  r.I = 3;
  r.zDown = zDown;
  r.Q = Q;
  r.n0 = 0.03f;
  r.nl = 0.04f;
  r.L = L;
  r.A = 1.1f;
  r.C1 = C1;
  return r;
}

}  // namespace

TEST(Evaluate, TableLevelsAndTheStraightLineBeyond) {
  const SectionTable t =
      MakeTable({34, 35, 36, 37}, {45, 50, 55, 60}, {10, 12, 14, 16}, 5, 0.033f, 0.04f);
  struct Case { Real h; int bracket; double by, bl, wwy, wwl; };
  const Case cases[] = {
      {34, 0, 45, 10, 5, 0},                  // level 0: the area below it
      {35, 0, 50, 12, 5 + 47.5, 11},          // a table level: the bracket below it
      {37, 2, 60, 16, 5 + 47.5 + 52.5 + 57.5, 11 + 13 + 15},
      {35.5, 1, 52.5, 13, 5 + 47.5 + 25.625, 11 + 6.25},
      {33.8f, 0, 44, 9.6, 5 - 0.2 * 44.5, -0.2 * 9.8},  // below level 0: extended
      {37.5f, 2, 62.5, 17, 5 + 47.5 + 52.5 + 57.5 + 30.625, 39 + 8.25},
  };
  for (const auto& c : cases) {
    if (c.wwl < 0) {  // a side channel extended below its bottom has no flow there
      EXPECT_FALSE(Evaluate(t, c.h, 0.033f, 0.04f)) << c.h;
      continue;
    }
    const auto e = Evaluate(t, c.h, 0.033f, 0.04f);
    ASSERT_TRUE(e) << c.h;
    EXPECT_EQ(e->I1, c.bracket) << c.h;
    EXPECT_NEAR(e->bby, c.by, 1e-4) << c.h;
    EXPECT_NEAR(e->bbL, c.bl, 1e-4) << c.h;
    EXPECT_NEAR(e->WWY, c.wwy, 1e-3) << c.h;
    EXPECT_NEAR(e->WWL, c.wwl, 1e-3) << c.h;
    const Hydraulics ref = Independent(t, c.h, 0.033, 0.04);
    EXPECT_NEAR(e->WW, ref.area, 1e-3) << c.h;
    EXPECT_NEAR(e->KK, ref.conveyance, ref.conveyance * 1e-6) << c.h;
  }
  // An unsplit section (no side widths) never divides by the side roughness.
  const SectionTable plain = Box(10, 3, 1, 20, 30, 0.03f, 0, 0);
  const auto e = Evaluate(plain, 11.5f, 0.03f, 0);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->kkL, 0);
  EXPECT_EQ(e->KK, e->kkY);
}

TEST(StepReach, ClosesTheEnergyBalanceOfTheReach) {
  struct Case { const char* what; Real zDown, Q, L, C1; Real s; };
  const Case cases[] = {
      {"gentle", 11.0f, 40, 300, 0, 0},
      {"steeper, split channel", 11.4f, 120, 400, -0.33f, 15},
      {"long reach", 10.6f, 60, 1500, 0, 0},
  };
  for (const auto& c : cases) {
    const SectionTable down = Box(9.5f, 6, 0.5f, 20, 15, 0.03f, c.s);
    const SectionTable up = Box(9.8f, 8, 0.5f, 18, 12, 0.03f, c.s);
    const Reach r = MakeReach(down, up, c.zDown, c.Q, c.L, c.C1);
    const ReachResult res = StepReach(r);
    ASSERT_TRUE(res.ok) << c.what << ": " << res.error;
    EXPECT_TRUE(res.warnings.empty()) << c.what;
    EXPECT_LT(std::fabs(Imbalance(r, res)), 0.0101) << c.what;
    EXPECT_NEAR(res.V, c.Q / Independent(up, res.ZC, 0.03, 0.04).area, 1e-4) << c.what;
  }
}

TEST(StepReach, ExpansionLossRaisesTheUpstreamLevel) {
  // A narrow fast reach opening into a wide slow one: the flow expands going downstream.
  const SectionTable down = Box(10, 6, 1, 40, 80);
  const SectionTable up = Box(10.2f, 8, 1, 10, 20);
  const Reach plain = MakeReach(down, up, 13, 160, 200, 0);
  const Reach lossy = MakeReach(down, up, 13, 160, 200, -0.5f);
  const ReachResult a = StepReach(plain), b = StepReach(lossy);
  ASSERT_TRUE(a.ok && b.ok);
  EXPECT_EQ(b.XI, -0.5f);
  EXPECT_GT(a.V, a.vDown);
  const double expected = 0.5 * (double(a.V) * a.V - double(a.vDown) * a.vDown) / 19.6;
  EXPECT_GT(expected, 0.2);
  EXPECT_NEAR(b.ZC - a.ZC, expected, 0.25 * expected);
  EXPECT_LT(std::fabs(Imbalance(lossy, b)), 0.0101);
}

TEST(StepReach, ContractingReachDropsTheLossAndSolvesAgain) {
  // Wide upstream, narrow downstream: the flow speeds up going downstream, no expansion.
  const SectionTable down = Box(10, 6, 1, 12, 20);
  const SectionTable up = Box(10.2f, 8, 1, 40, 60);
  const ReachResult with = StepReach(MakeReach(down, up, 13, 100, 300, -0.5f));
  const ReachResult without = StepReach(MakeReach(down, up, 13, 100, 300, 0));
  ASSERT_TRUE(with.ok && without.ok);
  EXPECT_EQ(with.XI, 0);
  EXPECT_EQ(with.ZC, without.ZC);
}

TEST(StepReach, FirstEstimateOutsideTheTableIsReportedAndTheRunGoesOn) {
  // A wide upstream table (energy close to level) that stops below the downstream water:
  // the estimate lies above it.
  const SectionTable down = Box(9, 6, 1, 20, 15);
  const SectionTable high = Box(9.2f, 3, 0.5f, 200, 2000);
  const ReachResult above = StepReach(MakeReach(down, high, 11, 40, 300));
  ASSERT_TRUE(above.ok) << above.error;
  ASSERT_EQ(above.warnings.size(), 1u);
  EXPECT_TRUE(above.warnings[0].above);
  EXPECT_EQ(above.warnings[0].section, 4);
  EXPECT_EQ(above.warnings[0].top, 2);
  // Level 0 of the upstream section above the water: the estimate lies below it.
  const SectionTable low = Box(11.5f, 5, 0.5f, 20, 60);
  const ReachResult below = StepReach(MakeReach(down, low, 11, 40, 300));
  ASSERT_TRUE(below.ok) << below.error;
  ASSERT_EQ(below.warnings.size(), 1u);
  EXPECT_FALSE(below.warnings[0].above);
}

TEST(StepReach, ExtensionWithoutWidthStopsNamingTheSection) {
  // The balance lies below level 0, where widths that grow fast with height, extended
  // downwards, fall under zero.
  const SectionTable down = Box(9, 6, 1, 20, 15);
  const SectionTable funnel =
      MakeTable({12, 12.5f, 13}, {2, 60, 120}, {0, 0, 0}, 500, 0.03f, 0.04f);
  const ReachResult res = StepReach(MakeReach(down, funnel, 10, 40, 300));
  EXPECT_FALSE(res.ok);
  EXPECT_NE(res.error.find("第 4 断面"), std::string::npos) << res.error;
}

TEST(StepReach, AnEstimateWhereTheSectionCarriesNoFlowIsHalvedInsideTheTable) {
  // The first estimate falls below level 0, where the widths extended downwards vanish; the
  // balance lies inside the table, and halving finds it there.
  const SectionTable down =
      MakeTable({10, 11.5961742f, 12.2907858f, 13.733161f, 14.833003f, 15.1156149f},
                {7.69261742f, 16.7392197f, 12.4691925f, 8.36129665f, 18.312294f, 29.2125092f},
                std::vector<Real>(6, 0), 25.1969128f, 0.03f, 0.04f);
  const SectionTable up =
      MakeTable({10.6038704f, 11.2859945f, 12.6432762f, 13.7279015f, 15.1416006f},
                {32.4053993f, 37.1756172f, 37.7526474f, 37.6423607f, 49.3553123f},
                std::vector<Real>(5, 0), 8.40205765f, 0.03f, 0.04f);
  Reach r = MakeReach(down, up, 10.7219753f, 36.3704338f, 1378.39856f);
  r.A = 1.10504174f;
  const ReachResult res = StepReach(r);
  ASSERT_TRUE(res.ok) << res.error;
  ASSERT_EQ(res.warnings.size(), 1u);
  EXPECT_FALSE(res.warnings[0].above);
  EXPECT_GT(res.ZC, up.Z[0]);
  EXPECT_LT(res.ZC, up.Z[up.Top()]);
  EXPECT_LT(std::fabs(Imbalance(r, res)), 0.0101);
}

TEST(StepReach, TwoTrialsWithOneEnergyFallBackToHalving) {
  // Narrow upstream levels: two secant trials meet the same energy value; halving between the
  // table levels closes the balance.
  const SectionTable down = MakeTable({10, 10.6700277f, 11.5905876f},
                                      {35.0775223f, 40.9842491f, 54.7061157f}, std::vector<Real>(3, 0),
                                      22.7187996f, 0.03f, 0.04f);
  const SectionTable up = MakeTable(
      {10.6290598f, 10.7618027f, 10.8940525f, 12.4767675f, 14.0352507f, 14.8763905f},
      {15.8258085f, 8.47682381f, 0.5f, 0.845828772f, 0.5f, 16.8198547f}, std::vector<Real>(6, 0),
      18.3433018f, 0.03f, 0.04f);
  Reach r = MakeReach(down, up, 12.2221107f, 19.0232716f, 910.644104f, -0.5f);
  r.A = 1.15358436f;
  const ReachResult res = StepReach(r);
  ASSERT_TRUE(res.ok) << res.error;
  EXPECT_LT(std::fabs(Imbalance(r, res)), 0.0101);
}

TEST(StepReach, ASectionWhoseBalanceCannotBeFoundIsNamed) {
  // The upstream section narrows to half a metre above its middle levels: its energy value
  // stays metres below the target at every level, so no level balances the reach. The secant
  // steps do not settle, no pair of levels brackets the target, and the search stops naming
  // section 4.
  const SectionTable down = MakeTable(
      {10, 11.1785021f, 11.8365469f, 13.1339226f, 14.6314459f, 15.6018372f},
      {30.0981045f, 36.4416733f, 46.3316879f, 61.5594025f, 59.6103401f, 62.8793755f},
      std::vector<Real>(6, 0), 2.17154932f, 0.03f, 0.04f);
  const SectionTable up =
      MakeTable({10.9136438f, 11.3992958f, 12.0497704f, 12.541832f, 13.6268167f},
                {12.2797947f, 13.7499018f, 11.5997944f, 0.70104146f, 0.5f}, std::vector<Real>(5, 0),
                3.84179401f, 0.03f, 0.04f);
  Reach r = MakeReach(down, up, 12.0568237f, 99.8724289f, 1422.60986f, -0.5f);
  r.A = 1.17197716f;
  const ReachResult res = StepReach(r);
  EXPECT_FALSE(res.ok);
  EXPECT_NE(res.error.find("第 4 断面的水位试算不收敛"), std::string::npos) << res.error;
}
