// The balance wall's Coulomb coefficient: worked cases of fqyrq, the row by the sign of the
// slope and a slope steeper than the friction angle.
#include <gtest/gtest.h>

#include <cmath>

#include "balance_wall/coulomb_balance.h"

namespace wall {
namespace {

TEST(Fqyrq, WorkedCases) {
  struct Case {
    double phiDeg, alpha, slopeDeg;
    double deltaDeg, ka;
  } cases[] = {
      {30, 0, 0, 15, 0.301},
      {30, 0, 10, 20, 0.340},
      {30, 0, -10, 7.5, 0.284},
      {35, -std::atan(0.35), 0, 8.75, 0.142},
      {35, std::atan(0.25), -10, 8.75, 0.324},
      {30, 0, 30, 0, 0.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phi=" << c.phiDeg << " slope=" << c.slopeDeg);
    const double phi = c.phiDeg / kDegPerRad, beta = c.slopeDeg / kDegPerRad;
    const Coefficient k = fqyrq(phi, c.alpha, beta, c.slopeDeg);
    ASSERT_TRUE(k.ok);
    EXPECT_NEAR(k.delta * kDegPerRad, c.deltaDeg, 1e-9);
    EXPECT_NEAR(std::floor(1000 * k.value + 0.5) / 1000, c.ka, 1e-12);
  }
}

TEST(Fqyrq, TinyNegativeSlopeTakesTheFirstRow) {
  const double phi = 30 / kDegPerRad;
  EXPECT_NEAR(fqyrq(phi, 0, -1e-6 / kDegPerRad, -1e-6).delta, phi / 4, 1e-15);
  EXPECT_NEAR(fqyrq(phi, 0, 0, 0).delta, phi / 2, 1e-15);
}

TEST(Fqyrq, SlopeAboveFrictionAngleIsUndefined) {
  EXPECT_FALSE(fqyrq(30 / kDegPerRad, 0, 35 / kDegPerRad, 35).ok);
}

}  // namespace
}  // namespace wall
