// Coulomb earth-pressure coefficients of the retaining-wall programs: the wall-friction
// table and the active and passive formulas both programs use.
#pragma once
#include "wall/wall_data.h"

namespace wall {

// Degrees per radian as the wall programs use it: 180 / 3.1416, not from π. The right
// angle inside the formulas is 90 / kDegPerRad = 1.5708.
inline constexpr double kDegPerRad = 180.0 / 3.1416;

// The factors the reports turn a computed angle into printed degrees with: 57.296, and 57.295
// for the gravity wall's wall-friction angle a2, exactly as the engineers' reports of these walls
// always have. They are rounded, not kDegPerRad, and the third decimal of a printed angle follows
// them: keep them as they are.
inline constexpr double kPrintedDegPerRad = 57.296;
inline constexpr double kPrintedFrictionDegPerRad = 57.295;

// Which row of the wall-friction table a backfill slope selects.
enum class SlopeRow { Falling, Level, Rising, Steep };  // β<0, β=0, 0<β<φ, β>0 and β≥φ

// Row by the slope in degrees (its sign) and by β against φ (radians).
SlopeRow RowOf(double slopeDegrees, double beta, double phi);

// Wall-friction angle δ in radians: a fraction of φ chosen by the row and by the back figure
// S = 90 + α·R against 90 ∓ φ·R and 90 ∓ φ·R/2 (a band holds its upper threshold).
double WallFriction(SlopeRow row, double phi, double alpha);

// A coefficient, or not defined (negative root, zero denominator, not finite).
struct Coefficient {
  bool ok = false;
  double value = 0;  // the coefficient
  double delta = 0;  // the wall-friction angle used, radians
};

// Coulomb's active and passive coefficients for a given wall-friction angle δ, all angles in
// radians (φ soil friction, α back inclination from the vertical, β backfill slope).
Coefficient CoulombActive(double phi, double alpha, double beta, double delta);
Coefficient CoulombPassive(double phi, double alpha, double beta, double delta);

}  // namespace wall
