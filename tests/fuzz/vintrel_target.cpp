// Fuzz target of Vintrel's project file "*.tl" (the gravity wall).
#include "gravity_wall/gravity_core.h"
#include "gravity_wall/gravity_geometry.h"
#include "tests/fuzz/wall_check.h"

FUZZ_TARGET(input) {
  wall_fuzz::CheckWallInput(input, {wall::WallProgram::Gravity, wall::RunGravity,
                                    {wall::kGravityPage}, wall::GravitySectionDrawing});
}

FUZZ_FOREIGN(own, other) { wall_fuzz::CheckForeign(own, other, wall::WallProgram::Gravity); }
