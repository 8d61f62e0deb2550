// Uniform flow in a trapezoidal channel: the section by Chezy with Pavlovsky's exponent
// (F2000) and the six scheme solvers F100..F600. Their searches give exactly what stepping
// on single-precision values gives, without trying every step (grid_search.h).
#pragma once
#include <string>
#include <vector>

#include "open_channel/model.h"

namespace open_channel {

// Why a scheme could not be solved. The texts are in SolveErrorText.
enum class SolveError {
  None,
  BadKind,          // kind not 1..6
  NotFinite,        // an input or a result outside the single-precision range
  Roughness,        // n <= 0
  Width,            // B <= 0
  Depth,            // H <= 0
  Discharge,        // Q <= 0 where the scheme searches for Q
  SlopeZero,        // J <= 0 where the scheme searches for Q
  SlopeNegative,    // J < 0 (discharge scheme)
  StepZero,         // range step 0 cm
  CounterRange,     // range counter outside a 16-bit count of centimetres
  RangeWidth,       // a bottom width of the range not above 0
  RangeDepth,       // a depth of the range not above 0
  Radius,           // hydraulic radius not above 0: no section
  DepthLimit,       // kind 1: the depth reached 2048 m, where 0.0001 m no longer adds
  CoarseDepthLimit, // kind 2: the depth reached 262144 m, where 0.01 m no longer adds
  WidthLimit,       // kind 3: the width reached 2048 m, where 0.0001 m no longer adds
  RoughnessLimit,   // kind 6: the roughness reached 256, where 0.00001 no longer adds
};

// The Chinese text of an error, ready for a message box.
std::string SolveErrorText(SolveError e);

// One printed row: the scheme's values when the row was written.
struct Row {
  Real Qc, J, n, B, H, W, V;
};

// Section of scheme s (W, X, R; for kinds 1 to 4 also Y, C, V, Qc). False when the
// hydraulic radius is not above 0 or a value left the single-precision range.
bool F2000(Project& p, int s);

// Solves scheme s by its kind, as F100..F600 do, and gives its printed rows (one for
// kinds 1, 4, 5, 6; one per step for kinds 2, 3). The inputs are checked first. The
// project is changed only on success; on failure rows is empty and nothing is changed.
SolveError SolveScheme(Project& p, int s, std::vector<Row>& rows);

}  // namespace open_channel
