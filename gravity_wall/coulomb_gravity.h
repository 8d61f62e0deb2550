// Coulomb coefficients of the gravity wall: active (fqyrq1) and passive (fqyrq2), with the
// wall friction chosen from the shared table. Works on copies: the caller's angles never change.
#pragma once
#include "wall/coulomb.h"

namespace wall {

// φ and β in degrees (the block's F1 and B), α in radians. Both are turned into radians held in
// single precision, as the program always did, before the table and the formula see them.
Coefficient fqyrq1(Real phiDegrees, double alpha, Real betaDegrees);
Coefficient fqyrq2(Real phiDegrees, double alpha, Real betaDegrees);

}  // namespace wall
