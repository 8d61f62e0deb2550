// The results of a computation: sizing and the stations.
#include "backwater/results.h"

#include <cmath>

namespace backwater {

Results Results::For(const Project& p) {
  Results r;
  r.N = p.N;
  r.MN = p.MN;
  r.Z0 = p.Z0;
  r.L = p.L;
  const size_t n = static_cast<size_t>(p.N) + 1;
  for (auto* v : {&r.ZC, &r.XI, &r.WW, &r.KK, &r.V, &r.SumL, &r.KM, &r.MT}) v->assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    r.SumL[i] = i == 0 ? p.L0 : static_cast<Real>(static_cast<double>(r.SumL[i - 1]) + p.L[i]);
    // A station of 2350 m gives KM = floor(2350 / 1000) = 2 and MT = 2350 − 2000 = 350.
    r.KM[i] = static_cast<Real>(std::floor(r.SumL[i] / 1000.0));
    r.MT[i] = static_cast<Real>(r.SumL[i] - 1000.0 * r.KM[i]);
  }
  return r;
}

// The product is taken in long so that it cannot overflow int; N = 5 with MN = 9 gives 45 > 40, so
// page 2, and N = 11 needs page 2 whatever MN is.
bool HasSecondPage(int n, int mn) { return static_cast<long>(n) * mn > 40 || n > 10; }

}  // namespace backwater
