// Plain stepping searches (see stepping_reference.h): each loop is the search as written,
// with no bound and no skipping; only a value that no longer moves ends it.
#include "tests/open_channel/stepping_reference.h"

#include <cmath>

#include "common/numtext.h"

namespace open_channel::testing {

namespace {

// Narrows to Real and checks the stored float, not the double, so a double beyond float range
// (1e39 becomes infinity) counts as a failure.
bool Store(Real& dst, double v) {
  dst = static_cast<Real>(v);
  return std::isfinite(dst);
}

// A negative argument gives NaN, which Store then reports as not finite.
double Sqrt(double v) { return std::pow(v, 0.5); }

// Adds a step; false when the value no longer moves (or leaves single precision).
bool Advance(Real& v, double step) {
  // At 2048.0f, adding 0.0001 rounds back to 2048, so v equals before and the search ends.
  const Real before = v;
  v = static_cast<Real>(static_cast<double>(v) + step);
  return v != before && std::isfinite(v);
}

// Holds the working project, the scheme number and the output rows; each F method runs one kind's
// search on p and pushes the rows it finds.
struct Stepper {
  Project& p;
  int s;
  std::vector<Row>& rows;

  // When F2000 fails, the error is Radius if W, X and R are finite but R is not positive, and
  // NotFinite otherwise.
  SolveError Evaluate() {
    if (F2000(p, s)) return SolveError::None;
    const bool noSection = std::isfinite(p.W[s]) && std::isfinite(p.X) && std::isfinite(p.R) &&
                           !(p.R > 0);
    return noSection ? SolveError::Radius : SolveError::NotFinite;
  }

  // Y comes from n and R, then C = R^Y / n; either value leaving float range fails the call.
  bool Chezy() {
    const double n = p.n[s], R = p.R;
    if (!Store(p.Y, (2.5 * Sqrt(n) - 0.13) - 0.75 * Sqrt(R) * (Sqrt(n) - 0.1))) return false;
    return Store(p.C, std::pow(R, static_cast<double>(p.Y)) * (1 / n));
  }

  // The fields are pushed in Row's order: Qc, J, n, B, H, W, V.
  void PutRow() { rows.push_back({p.Qc[s], p.J[s], p.n[s], p.B[s], p.H[s], p.W[s], p.V[s]}); }

  // Takes the starting depth from velocity V0 of 15 and sets the width as B = 2H(√(M²+1) − M). It
  // then raises H by 0.0001 until Qc reaches Q, giving one row.
  SolveError F100() {
    p.V0[s] = 15;
    const double M = p.M[s];
    // With M = 0 the start is √(Q / 15 / 2); for Q = 30 that gives H = 1.
    if (!Store(p.H[s], Sqrt((double(p.Q[s]) / double(p.V0[s])) / (2 * Sqrt(M * M + 1) - M))))
      return SolveError::NotFinite;
    for (;;) {
      if (!Store(p.B[s], (Sqrt(M * M + 1) - M) * 2 * double(p.H[s]))) return SolveError::NotFinite;
      if (auto e = Evaluate(); e != SolveError::None) return e;
      if (p.Qc[s] >= p.Q[s]) break;
      if (!Advance(p.H[s], 0.0001)) return SolveError::DepthLimit;
    }
    PutRow();
    return SolveError::None;
  }

  // Start, end and count of a centimetre range; false when the range is refused (the fast
  // solver's checks decide that, before any search: the reference runs only accepted ones).
  struct Range {
    int start, step, count, past;
  };
  // Scales both range ends and F to centimetres in place, rounding half to even, and counts grid
  // points from a toward b in steps of c. Example: 0.2 to 0.5 by 0.1 gives a = 20, b = 50, c = 10,
  // count 4 and past 60.
  Range Centimetres(Real& first, Real& last) {
    Store(first, double(first) * 100);
    Store(last, double(last) * 100);
    Store(p.F[s], double(p.F[s]) * 100);
    const int a = *common::RoundHalfEven16(first), b = *common::RoundHalfEven16(last);
    const int c = *common::RoundHalfEven16(p.F[s]);
    // The count is zero when the step points away from the end.
    const int count = (c > 0 ? a <= b : a >= b) ? (b - a) / c + 1 : 0;
    return {a, c, count, a + count * c};
  }
  // Undoes the scaling so the scheme keeps metres; only a search that completes reaches it.
  void Metres(Real& first, Real& last) {
    Store(first, double(first) / 100);
    Store(last, double(last) / 100);
    Store(p.F[s], double(p.F[s]) / 100);
  }

  SolveError F200() {
    const Range r = Centimetres(p.B1[s], p.B2[s]);
    p.V0[s] = 20;
    for (int i = 0; i < r.count; ++i) {
      const int k = r.start + i * r.step;
      p.K = static_cast<Int>(k);
      Store(p.B[s], k / 100.0);
      const double M = p.M[s], B = p.B[s], Q = p.Q[s], V0 = p.V0[s];
      // This is the root of M·H² + B·H = Q/V0, or Q/(B·V0) when M is 0.
      const double h = M != 0 ? 0.5 * (Sqrt(B * B / (M * M) + 4 * Q / (M * V0)) - B / M)
                              : Q / (B * V0);
      if (!Store(p.H[s], h)) return SolveError::NotFinite;
      // Climbs by 0.01 until Qc exceeds Q, then walks down by 0.0001 until it no longer does, so
      // the row holds the first fine step whose Qc is not above Q.
      for (;;) {
        if (auto e = Evaluate(); e != SolveError::None) return e;
        if (p.Qc[s] > p.Q[s]) break;
        if (!Advance(p.H[s], 0.01)) return SolveError::CoarseDepthLimit;
      }
      do {
        if (!Advance(p.H[s], -0.0001)) return SolveError::Radius;
        if (auto e = Evaluate(); e != SolveError::None) return e;
      } while (p.Qc[s] > p.Q[s]);
      PutRow();
    }
    // K is left one step past the last grid point, for example 60 for 20 to 50 by 10.
    p.K = static_cast<Int>(r.past);
    Metres(p.B1[s], p.B2[s]);
    return SolveError::None;
  }

  SolveError F300() {
    const Range r = Centimetres(p.H1[s], p.H2[s]);
    for (int i = 0; i < r.count; ++i) {
      const int k = r.start + i * r.step;
      p.K = static_cast<Int>(k);
      Store(p.H[s], k / 100.0);
      // Each depth restarts the width at 0.01 and widens by 0.0001, giving the narrowest width on
      // that walk that carries Q.
      p.B[s] = 0.01f;
      for (;;) {
        if (auto e = Evaluate(); e != SolveError::None) return e;
        if (p.Qc[s] >= p.Q[s]) break;
        if (!Advance(p.B[s], 0.0001)) return SolveError::WidthLimit;
      }
      PutRow();
    }
    p.K = static_cast<Int>(r.past);
    Metres(p.H1[s], p.H2[s]);
    return SolveError::None;
  }

  SolveError F600() {
    // Roughness starts at 0.0001 and rises by 0.00001 while Qc = W·C·√(R·J) exceeds Q; the row
    // holds the first n at which it no longer does.
    p.n[s] = 0.0001f;
    for (;;) {
      if (auto e = Evaluate(); e != SolveError::None) return e;
      if (!Chezy()) return SolveError::NotFinite;
      if (!Store(p.V[s], Sqrt(double(p.R) * double(p.J[s])) * double(p.C)))
        return SolveError::NotFinite;
      if (!Store(p.Qc[s], double(p.W[s]) * double(p.V[s]))) return SolveError::NotFinite;
      if (!(p.Qc[s] > p.Q[s])) break;
      if (!Advance(p.n[s], 0.00001)) return SolveError::RoughnessLimit;
    }
    PutRow();
    return SolveError::None;
  }
};

}  // namespace

SolveError SolveByStepping(Project& p, int s, std::vector<Row>& rows) {
  rows.clear();
  // Solves a copy, so p is replaced only on success and rows are emptied on failure. Other kinds
  // go straight to SolveScheme with p itself.
  Project work = p;
  Stepper st{work, s, rows};
  SolveError e = SolveError::BadKind;
  switch (work.E[s]) {
    case kBestSection: e = st.F100(); break;
    case kDepthsForWidths: e = st.F200(); break;
    case kWidthsForDepths: e = st.F300(); break;
    case kRoughness: e = st.F600(); break;
    default: return SolveScheme(p, s, rows);  // kinds 4 and 5 do not search
  }
  if (e != SolveError::None) {
    rows.clear();
    return e;
  }
  p = std::move(work);
  return SolveError::None;
}

}  // namespace open_channel::testing
