// The culvert's shape, level heights and section table, set from its header values.
#include "culvert/model.h"

namespace culvert {

void SetShape(Project& p) {
  p.N = 2;
  p.NC = 0;
  p.P = static_cast<Int>(p.P3 + 1);
}

void SetLevels(Project& p) {
  p.H1(kTop) = p.HHH1;
  p.H1(kBottom) = static_cast<Real>(1e-05 * static_cast<double>(p.H1(kTop)));
}

void FillSections(Project& p) {
  const int P = p.P;
  for (int I = kBottom; I <= kTop; ++I)
    for (int J = 1; J <= P; ++J) {
      const int K = J + (I - 1) * P;
      auto set = [&](int d, Real b, Real h) {
        p.B2(K, d) = b;
        p.H2(K, d) = h;
      };
      if (I == kBottom) {
        p.B2(K, kUp) = 1;  // the wall thickness H2(K, up) was asked
        set(kDown, 0, 0);
      } else {
        set(kUp, 0, 0);
        set(kDown, p.B2(K - P, kUp), p.H2(K - P, kUp));
      }
      if (J < P) set(kRight, 1, I == kBottom ? p.HHH3 : p.HHH2);
      else set(kRight, 0, 0);
      if (J > 1) set(kLeft, p.B2(K - 1, kRight), p.H2(K - 1, kRight));
      else set(kLeft, 0, 0);
    }
}

}  // namespace culvert
