// Fuzz target of Ostrake's project file "*.dat" (the balance-weight wall).
#include "balance_wall/balance_core.h"
#include "balance_wall/balance_geometry.h"
#include "tests/fuzz/wall_check.h"

FUZZ_TARGET(input) {
  wall_fuzz::CheckWallInput(input, {wall::WallProgram::Balance, wall::RunBalance,
                                    {wall::kBalancePage1, wall::kBalancePage2},
                                    wall::BalanceSectionDrawing});
}

FUZZ_FOREIGN(own, other) { wall_fuzz::CheckForeign(own, other, wall::WallProgram::Balance); }
