// The wall data block: copying the project values between blocks.
#include "wall/wall_data.h"

namespace wall {

void CopyProjectValues(const WallData& from, WallData& to) {
  to.C = from.C;
  to.B0 = from.B0; to.B1 = from.B1; to.B2 = from.B2; to.B3 = from.B3; to.B4 = from.B4;
  to.B5 = from.B5; to.BD = from.BD;
  to.H0 = from.H0; to.H1 = from.H1; to.H2 = from.H2; to.H3 = from.H3; to.H4 = from.H4;
  to.C0 = from.C0; to.C1 = from.C1; to.C2 = from.C2; to.C3 = from.C3;
  to.f = from.f; to.F1 = from.F1; to.F2 = from.F2; to.B = from.B;
}

}  // namespace wall
