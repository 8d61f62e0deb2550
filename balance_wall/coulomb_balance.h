// Coulomb coefficient of the balance wall (fqyrq), with the wall friction chosen from the shared
// table.
#pragma once
#include "wall/coulomb.h"

namespace wall {

// The balance wall's coefficient of one wall back: φ, α, β in radians; the row follows the sign
// of the project's backfill slope `slopeDegrees` (the field B). Arguments are not changed.
Coefficient fqyrq(double phi, double alpha, double beta, double slopeDegrees);

}  // namespace wall
