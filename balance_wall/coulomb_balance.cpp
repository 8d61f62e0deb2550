// Coulomb coefficient of the balance wall: the row of the wall-friction table by the sign of the
// project's backfill slope, then the active formula.
#include "balance_wall/coulomb_balance.h"

namespace wall {

Coefficient fqyrq(double phi, double alpha, double beta, double slopeDegrees) {
  const double delta = WallFriction(RowOf(slopeDegrees, beta, phi), phi, alpha);
  return CoulombActive(phi, alpha, beta, delta);
}

}  // namespace wall
