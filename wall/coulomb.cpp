// Coulomb coefficients of the retaining walls: the wall-friction table and the active and
// passive formulas, with the right angle entered as 90 / R = 1.5708 as the programs always did.
#include "wall/coulomb.h"

#include <cmath>

namespace wall {

SlopeRow RowOf(double slopeDegrees, double beta, double phi) {
  if (slopeDegrees < 0) return SlopeRow::Falling;
  if (slopeDegrees == 0) return SlopeRow::Level;
  if (slopeDegrees > 0 && beta < phi) return SlopeRow::Rising;
  return SlopeRow::Steep;  // no row applies: δ = 0
}

double WallFriction(SlopeRow row, double phi, double alpha) {
  const double R = kDegPerRad;
  const double S = 90 + alpha * R;
  const double T1 = 90 - phi * R;
  const double T2 = 90 - phi * R / 2;
  const double T3 = 90 + phi * R / 2;
  const double T4 = 90 + phi * R;
  int column;
  if (S <= T1) column = 0;
  else if (S <= T2) column = 1;
  else if (S <= T3) column = 2;
  else if (S <= T4) column = 3;
  else column = 4;

  static const double kFractions[4][5] = {
      {0, 0, 1.0 / 4.0, 1.0 / 3.0, 1.0 / 2.0},          // β < 0
      {0, 1.0 / 4.0, 1.0 / 2.0, 2.0 / 3.0, 3.0 / 4.0},  // β = 0
      {0, 1.0 / 2.0, 2.0 / 3.0, 3.0 / 4.0, 1.0},        // 0 < β < φ
      {0, 0, 0, 0, 0},                                  // β ≥ φ
  };
  return kFractions[static_cast<int>(row)][column] * phi;
}

namespace {

bool Finite(double v) { return std::isfinite(v); }

// Shared body of the two formulas; `sign` is +1 for the active, −1 for the passive case.
Coefficient Coulomb(double phi, double alpha, double beta, double delta, int sign) {
  Coefficient out;
  out.delta = delta;
  const double right = 90 / kDegPerRad;  // 1.5708
  const double c = std::sin(right - alpha - sign * delta);
  const double under = std::cos(alpha - beta) * c;
  if (!Finite(under) || under == 0) return out;
  const double top = std::sin(phi + delta) * std::sin(phi - sign * beta);
  const double arg = top / under;
  if (!Finite(arg) || arg < 0) return out;
  const double Q = std::sqrt(arg);
  const double cosA = std::cos(alpha);
  const double onePlusQ = sign > 0 ? 1 + Q : 1 - Q;
  const double denominator = std::pow(onePlusQ, 2) * c * cosA * cosA;
  if (!Finite(denominator) || denominator == 0) return out;
  const double value = std::pow(std::cos(phi - sign * alpha), 2) / denominator;
  if (!Finite(value)) return out;
  out.value = value;
  out.ok = true;
  return out;
}

}  // namespace

Coefficient CoulombActive(double phi, double alpha, double beta, double delta) {
  return Coulomb(phi, alpha, beta, delta, +1);
}

Coefficient CoulombPassive(double phi, double alpha, double beta, double delta) {
  return Coulomb(phi, alpha, beta, delta, -1);
}

}  // namespace wall
