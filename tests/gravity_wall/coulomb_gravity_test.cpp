// The gravity wall's active and passive coefficients with the wall friction from the table.
#include <gtest/gtest.h>

#include <cmath>

#include "gravity_wall/coulomb_gravity.h"

namespace wall {
namespace {

double Round3(double v) { return std::floor(1000 * v + 0.5) / 1000; }

TEST(GravityCoulomb, WorkedCases) {
  struct Case {
    float phi, slope;
    double alpha;
    double deltaDeg, ka, kp;
  } cases[] = {
      {30, 0, 0, 15, 0.301, 4.977},
      {30, 0, std::atan(0.3), 20, 0.442, 3.811},
      {30, 10, 0, 20, 0.340, 10.904},
      {30, -10, 0, 7.5, 0.284, 2.611},
      // Back and backfill both inclined: the signs of α and β inside each formula show.
      {30, 10, std::atan(0.3), 22.5, 0.524, 6.499},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phi=" << c.phi << " slope=" << c.slope
                                    << " alpha=" << c.alpha);
    const Coefficient a = fqyrq1(c.phi, c.alpha, c.slope);
    const Coefficient p = fqyrq2(c.phi, c.alpha, c.slope);
    ASSERT_TRUE(a.ok);
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(a.delta * kDegPerRad, c.deltaDeg, 1e-5);
    EXPECT_EQ(p.delta, a.delta);
    EXPECT_DOUBLE_EQ(Round3(a.value), c.ka);
    EXPECT_DOUBLE_EQ(Round3(p.value), c.kp);
  }
}

TEST(GravityCoulomb, SlopeEqualToFrictionAngleTakesNoWallFriction) {
  const double alpha = std::atan(0.25);
  const Coefficient a = fqyrq1(30, alpha, 30);
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.delta, 0);
  // Root 0: Ka = cos²(φ − α) / (c · cos²α) with c = sin(1.5708 − α).
  const double phi = static_cast<float>(30 / kDegPerRad);
  const double c = std::sin(90 / kDegPerRad - alpha);
  EXPECT_NEAR(a.value, std::pow(std::cos(phi - alpha), 2) / (c * std::cos(alpha) * std::cos(alpha)),
              1e-12);
}

TEST(GravityCoulomb, SlopeAboveFrictionAngleIsUndefined) {
  EXPECT_FALSE(fqyrq1(30, 0, 31).ok);
}

}  // namespace
}  // namespace wall
