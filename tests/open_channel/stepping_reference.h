// The solvers' searches as plain stepping: every value of every search tried in turn, as the
// old programs did. Kept beside the tests to check the fast searches against, row for row.
#pragma once
#include <vector>

#include "open_channel/hydraulics.h"
#include "open_channel/model.h"

namespace open_channel::testing {

// Solves scheme s of p like SolveScheme, trying every step; a search whose value stops
// moving in single precision ends with the same limit error. On failure p is unchanged.
SolveError SolveByStepping(Project& p, int s, std::vector<Row>& rows);

}  // namespace open_channel::testing
