// The culvert analysis: a closed frame of slabs and walls computed by the iteration method
// without joint translation: relative stiffnesses, distribution factors, 21 passes of the
// rotation moments, then end moments, midspan moments, shears, reactions and axial forces.
#pragma once
#include <string>

#include "culvert/model.h"
#include "frame/engine.h"

namespace culvert {

using frame::ComputeOutcome;

// What the iteration leaves besides the result tables.
struct Analysis {
  NodeEnds<Real> Stiffness;  // relative linear stiffness of each member end
  NodeEnds<Real> Factor;     // distribution factor of each member end
  NodeEnds<Real> MR;         // rotation moment of each member end after the last pass
};

// The passes every computation makes: the rotation moments of a closed frame with its
// joints held against translation settle by at least half at every pass, so after 21
// passes what is left is below a millionth of the moments.
inline constexpr int kPasses = 21;

// Checks that the culvert in `p` can be computed: a project is there, its cells, spans,
// axis height and bottom slab are positive numbers, every wall and top slab is either that
// thick or missing (thickness 0), at least one wall carries (an edge wall without its top
// slab does not), its loads are numbers. The message names what is wrong.
ComputeOutcome CheckCulvert(const Project& p);

// Computes the culvert: on success fills `a` and the result tables (M, MM, Q, NA, MG, QG,
// VG) and sets Rounds to 21. On failure the project is left as it was, except that results
// beyond the range of a real are cleared and Rounds set to 0.
ComputeOutcome Analyse(Project& p, Analysis& a);

}  // namespace culvert
