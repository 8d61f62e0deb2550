// Coulomb coefficients of the retaining walls: the formulas with the wall friction fixed
// against textbook values and the wall-friction table.
#include <gtest/gtest.h>

#include <cmath>

#include "wall/coulomb.h"

namespace wall {
namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) { return deg * kPi / 180.0; }
// Degrees the way the programs turn them into radians.
double WallRad(double deg) { return deg / kDegPerRad; }

TEST(CoulombFormula, TextbookValuesWithFixedWallFriction) {
  struct Case {
    double phi, delta, ka, kp;
  } cases[] = {
      {30, 0, 1.0 / 3.0, 3.0},
      {30, 15, 0.3014, 4.977},
      {35, 0, 0.2710, 3.690},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phi=" << c.phi << " delta=" << c.delta);
    const Coefficient a = CoulombActive(Rad(c.phi), 0, 0, Rad(c.delta));
    const Coefficient p = CoulombPassive(Rad(c.phi), 0, 0, Rad(c.delta));
    ASSERT_TRUE(a.ok);
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(a.value, c.ka, 5e-4);
    EXPECT_NEAR(p.value, c.kp, 5e-3);
  }
}

TEST(CoulombFormula, UndefinedCasesAreRefused) {
  // Backfill steeper than the friction angle: negative root.
  EXPECT_FALSE(CoulombActive(Rad(30), 0, Rad(35), 0).ok);
  // Passive case with sin(φ + β) < 0.
  EXPECT_FALSE(CoulombPassive(Rad(30), 0, Rad(-40), 0).ok);
  // Not-a-number angle.
  EXPECT_FALSE(CoulombActive(std::nan(""), 0, 0, 0).ok);
}

TEST(WallFrictionTable, RowsAndBands) {
  const double phi = WallRad(30);
  // S = 90 + α·R against 60 / 75 / 105 / 120 degrees; α given as the back figure in degrees.
  struct Case {
    SlopeRow row;
    double sDegrees;
    double fraction;
  } cases[] = {
      {SlopeRow::Level, 50, 0},          {SlopeRow::Level, 70, 1.0 / 4},
      {SlopeRow::Level, 90, 1.0 / 2},    {SlopeRow::Level, 110, 2.0 / 3},
      {SlopeRow::Level, 130, 3.0 / 4},   {SlopeRow::Falling, 70, 0},
      {SlopeRow::Falling, 90, 1.0 / 4},  {SlopeRow::Falling, 110, 1.0 / 3},
      {SlopeRow::Falling, 130, 1.0 / 2}, {SlopeRow::Rising, 70, 1.0 / 2},
      {SlopeRow::Rising, 90, 2.0 / 3},   {SlopeRow::Rising, 110, 3.0 / 4},
      {SlopeRow::Rising, 130, 1},        {SlopeRow::Steep, 90, 0},
      {SlopeRow::Steep, 130, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row=" << static_cast<int>(c.row) << " S=" << c.sDegrees);
    const double alpha = (c.sDegrees - 90) / kDegPerRad;
    EXPECT_DOUBLE_EQ(WallFriction(c.row, phi, alpha), c.fraction * phi);
  }
}

TEST(WallFrictionTable, ThresholdFallsIntoTheBandBelow) {
  const double phi = WallRad(30);
  // S exactly T3 = 90 + φ·R/2: still the T2 < S ≤ T3 band (φ/2), not 2φ/3.
  EXPECT_DOUBLE_EQ(WallFriction(SlopeRow::Level, phi, phi / 2), phi / 2);
  EXPECT_DOUBLE_EQ(WallFriction(SlopeRow::Level, phi, phi / 2 + 1e-9), 2.0 / 3.0 * phi);
}

TEST(WallFrictionTable, RowFollowsTheSignOfTheSlope) {
  const double phi = WallRad(30);
  EXPECT_EQ(RowOf(-1e-6, WallRad(-1e-6), phi), SlopeRow::Falling);
  EXPECT_EQ(RowOf(0, 0, phi), SlopeRow::Level);
  EXPECT_EQ(RowOf(10, WallRad(10), phi), SlopeRow::Rising);
  EXPECT_EQ(RowOf(30, WallRad(30), phi), SlopeRow::Steep);
}

}  // namespace
}  // namespace wall
