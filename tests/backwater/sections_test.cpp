// Level tables and hydraulic elements: the tabulated levels, the interpolation between them,
// the extension below level 0 and the refusal above the top level.
#include "backwater/sections.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/backwater/fixtures.h"

namespace backwater {
namespace {

using testing::Example1;
using testing::TwoSections;

TEST(AreaTables, TrapezoidsBetweenLevels) {
  const Project p = Example1();
  const AreaTables t = BuildAreaTables(p);
  // Section 1: levels 35, 36, 37, 39.5 with main widths 35, 40, 45, 57.5 and side 12..18.
  EXPECT_FLOAT_EQ(t.Wy(1, 0), 6);
  EXPECT_FLOAT_EQ(t.Wy(1, 1), 6 + 37.5f);
  EXPECT_FLOAT_EQ(t.Wy(1, 2), 6 + 37.5f + 42.5f);
  EXPECT_FLOAT_EQ(t.Wy(1, 3), 86 + 2.5f * (45 + 57.5f) / 2);
  EXPECT_FLOAT_EQ(t.WL(1, 0), 0);
  EXPECT_FLOAT_EQ(t.WL(1, 3), 13 + 15 + 2.5f * 17);
}

TEST(Evaluate, TabulatedLevelsGiveTheTableValues) {
  const Project p = Example1();
  const AreaTables t = BuildAreaTables(p);
  for (int j = 0; j <= 3; ++j) {
    const Elements e = *Evaluate(p, t, 2, p.Z(2, j));
    EXPECT_FLOAT_EQ(e.bby, p.BY(2, j)) << j;
    EXPECT_FLOAT_EQ(e.bbL, p.BL(2, j)) << j;
    EXPECT_FLOAT_EQ(e.WWY, t.Wy(2, j)) << j;
    EXPECT_FLOAT_EQ(e.WWL, t.WL(2, j)) << j;
  }
}

TEST(Evaluate, BetweenLevelsByHand) {
  // Section 0 of example 1 at 34.8: widths 49 and 11.6, areas 5 + 0.8·(45 + 49)/2 and
  // 0.8·(10 + 11.6)/2; radius A / (b + 2A/b); conveyance R^(2/3)·A/n with reach 1's n.
  const Project p = Example1();
  const Elements e = *Evaluate(p, BuildAreaTables(p), 0, 34.8f);
  EXPECT_NEAR(e.bby, 49, 1e-4);
  EXPECT_NEAR(e.bbL, 11.6, 1e-4);
  EXPECT_NEAR(e.WWY, 42.6, 1e-4);
  EXPECT_NEAR(e.WWL, 8.64, 1e-4);
  EXPECT_NEAR(e.WW, 51.24, 1e-4);
  const double ry = 42.6 / (49 + 2 * 42.6 / 49);
  const double rl = 8.64 / (11.6 + 2 * 8.64 / 11.6);
  EXPECT_NEAR(e.RY, ry, 1e-5);
  EXPECT_NEAR(e.RL, rl, 1e-5);
  EXPECT_NEAR(e.KK, std::cbrt(ry * ry) * 42.6 / 0.033 + std::cbrt(rl * rl) * 8.64 / 0.040, 0.01);
}

TEST(Evaluate, TopLevelIsEvaluatedAndAboveIsRefused) {
  const Project p = Example1();
  const AreaTables t = BuildAreaTables(p);
  EXPECT_TRUE(Evaluate(p, t, 3, 40.0f));
  EXPECT_FALSE(Evaluate(p, t, 3, std::nextafter(40.0f, 41.0f)));
}

TEST(Evaluate, BelowLevelZeroFollowsTheFirstLayer) {
  const Project p = TwoSections();  // section 0: 34 → 45 m wide, 36 → 55 m, area 5 below 34
  const Elements e = *Evaluate(p, BuildAreaTables(p), 0, 33.9f);
  EXPECT_NEAR(e.bby, 44.5, 1e-4);
  EXPECT_NEAR(e.WWY, 5 - 0.1 * (45 + 44.5) / 2, 1e-4);
  EXPECT_EQ(e.WWL, 0);
  EXPECT_EQ(e.KK, e.kkY);  // one channel: the side channel adds nothing
  EXPECT_EQ(e.WW, e.WWY);
}

TEST(Evaluate, ZeroWidthHasNoRadiusAndNoConveyance) {
  Project p = TwoSections();
  p.BY(1, 0) = 0;
  const Elements e = *Evaluate(p, BuildAreaTables(p), 1, p.Z(1, 0));
  EXPECT_EQ(e.RY, 0);
  EXPECT_EQ(e.kkY, 0);
  EXPECT_EQ(e.WWY, 6);
}

TEST(Evaluate, SectionZeroTakesTheRoughnessOfReachOne) {
  Project p = TwoSections();
  const Real before = Evaluate(p, BuildAreaTables(p), 0, 35)->KK;
  p.N0[1] *= 2;
  EXPECT_NEAR(Evaluate(p, BuildAreaTables(p), 0, 35)->KK, before / 2, 1e-3);
}

}  // namespace
}  // namespace backwater
