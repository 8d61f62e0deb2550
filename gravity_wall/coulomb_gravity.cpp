// Coulomb coefficients of the gravity wall. φ and β are turned into radians held in single
// precision on local copies; the table and the formulas see those values.
#include "gravity_wall/coulomb_gravity.h"

namespace wall {

namespace {

struct Angles {
  double phi, beta, delta;
};

Angles Prepare(Real phiDegrees, double alpha, Real betaDegrees) {
  const float phi = static_cast<float>(phiDegrees / kDegPerRad);
  const float beta = static_cast<float>(betaDegrees / kDegPerRad);
  // Row by the radian slope itself: β < 0, β = 0, 0 < β < φ (else no row, δ = 0).
  const double delta = WallFriction(RowOf(beta, beta, phi), phi, alpha);
  return {phi, beta, delta};
}

}  // namespace

Coefficient fqyrq1(Real phiDegrees, double alpha, Real betaDegrees) {
  const Angles a = Prepare(phiDegrees, alpha, betaDegrees);
  return CoulombActive(a.phi, alpha, a.beta, a.delta);
}

Coefficient fqyrq2(Real phiDegrees, double alpha, Real betaDegrees) {
  const Angles a = Prepare(phiDegrees, alpha, betaDegrees);
  return CoulombPassive(a.phi, alpha, a.beta, a.delta);
}

}  // namespace wall
