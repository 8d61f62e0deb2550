// Section hydraulics and the six scheme solvers. Every right-hand side is evaluated in
// double from single-precision operands and rounded to single precision when stored.
#include "open_channel/hydraulics.h"

#include <cmath>
#include <optional>

namespace open_channel {

namespace {

bool Finite(double v) { return std::isfinite(v); }

// Stores a double into a single-precision variable; false when the result is not finite.
bool Store(Real& dst, double v) {
  dst = static_cast<Real>(v);
  return Finite(dst);
}

double Sqrt(double v) { return std::pow(v, 0.5); }

// Pavlovsky's exponent and the Chezy coefficient of the section evaluated last.
bool Chezy(Project& p, int s) {
  const double n = p.n[s];
  const double R = p.R;
  if (!Store(p.Y, (2.5 * Sqrt(n) - 0.13) - 0.75 * Sqrt(R) * (Sqrt(n) - 0.1))) return false;
  return Store(p.C, std::pow(R, static_cast<double>(p.Y)) * (1 / n));
}

// Counts section evaluations against the bounds of one search and of the whole scheme.
class Steps {
 public:
  Steps(long perSearch, long* schemeLeft) : left_(perSearch), schemeLeft_(schemeLeft) {}
  bool Take() {
    if (left_ <= 0 || *schemeLeft_ <= 0) return false;
    --left_;
    --*schemeLeft_;
    return true;
  }

 private:
  long left_;
  long* schemeLeft_;
};

// Adds a step to a grid value; false when the single-precision value no longer moves.
bool Advance(Real& v, double step) {
  const Real before = v;
  v = static_cast<Real>(static_cast<double>(v) + step);
  return v != before && Finite(v);
}

struct Solver {
  Project& p;
  int s;
  std::vector<Row>& rows;
  const SearchLimits& limits;
  long schemeLeft;

  SolveError Evaluate(Steps& steps) {
    if (!steps.Take()) return SolveError::NoEnd;
    if (!F2000(p, s)) {
      const bool noSection = Finite(p.W[s]) && Finite(p.X) && Finite(p.R) && !(p.R > 0);
      return noSection ? SolveError::Radius : SolveError::NotFinite;
    }
    return SolveError::None;
  }

  void PutRow() { rows.push_back({p.Qc[s], p.J[s], p.n[s], p.B[s], p.H[s], p.W[s], p.V[s]}); }

  // F100: the first depth on the 0.0001 m grid whose best section carries at least Q.
  SolveError F100() {
    p.V0[s] = 15;
    const double M = p.M[s];
    if (!Store(p.H[s], Sqrt((double(p.Q[s]) / double(p.V0[s])) / (2 * Sqrt(M * M + 1) - M))))
      return SolveError::NotFinite;
    Steps steps(limits.perSearch, &schemeLeft);
    for (;;) {
      if (!Store(p.B[s], (Sqrt(M * M + 1) - M) * 2 * double(p.H[s]))) return SolveError::NotFinite;
      if (auto e = Evaluate(steps); e != SolveError::None) return e;
      if (p.Qc[s] >= p.Q[s]) break;
      if (!Advance(p.H[s], 0.0001)) return SolveError::NoEnd;
    }
    PutRow();
    return SolveError::None;
  }

  // The range of kinds 2 and 3 in whole centimetres: start, end and step, each stored
  // back multiplied by 100 and rounded half to even.
  struct Range {
    int start = 0, end = 0, step = 0, count = 0, past = 0;
  };

  SolveError CentimetreRange(Real& first, Real& last, bool widths, Range& r) {
    Store(first, double(first) * 100);
    Store(last, double(last) * 100);
    Store(p.F[s], double(p.F[s]) * 100);
    const auto a = common::RoundHalfEven16(first);
    const auto b = common::RoundHalfEven16(last);
    const auto c = common::RoundHalfEven16(p.F[s]);
    if (!a || !b || !c) return SolveError::CounterRange;
    if (*c == 0) return SolveError::StepZero;
    r.start = *a;
    r.end = *b;
    r.step = *c;
    if (r.step > 0 ? r.start <= r.end : r.start >= r.end)
      r.count = (r.end - r.start) / r.step + 1;
    r.past = r.start + r.count * r.step;
    if (r.past < -32768 || r.past > 32767) return SolveError::CounterRange;
    if (r.count > 0) {
      const int lowest = r.step > 0 ? r.start : r.start + (r.count - 1) * r.step;
      if (lowest <= 0) return widths ? SolveError::RangeWidth : SolveError::RangeDepth;
    }
    return SolveError::None;
  }

  void RestoreMetres(Real& first, Real& last) {
    Store(first, double(first) / 100);
    Store(last, double(last) / 100);
    Store(p.F[s], double(p.F[s]) / 100);
  }

  // F200: for each width of the range, the largest depth on the 0.0001 m grid below the
  // coarse point whose section carries at most Q.
  SolveError F200() {
    Range r;
    if (auto e = CentimetreRange(p.B1[s], p.B2[s], true, r); e != SolveError::None) return e;
    p.V0[s] = 20;
    for (int i = 0; i < r.count; ++i) {
      const int k = r.start + i * r.step;
      p.K = static_cast<Int>(k);
      Store(p.B[s], k / 100.0);
      const double M = p.M[s], B = p.B[s], Q = p.Q[s], V0 = p.V0[s];
      const double h = M != 0 ? 0.5 * (Sqrt(B * B / (M * M) + 4 * Q / (M * V0)) - B / M)
                              : Q / (B * V0);
      if (!Store(p.H[s], h)) return SolveError::NotFinite;
      Steps steps(limits.perSearch, &schemeLeft);
      for (;;) {
        if (auto e = Evaluate(steps); e != SolveError::None) return e;
        if (p.Qc[s] > p.Q[s]) break;
        if (!Advance(p.H[s], 0.01)) return SolveError::NoEnd;
      }
      do {
        if (!Advance(p.H[s], -0.0001)) return SolveError::NoEnd;
        if (auto e = Evaluate(steps); e != SolveError::None) return e;
      } while (p.Qc[s] > p.Q[s]);
      PutRow();
    }
    p.K = static_cast<Int>(r.past);
    RestoreMetres(p.B1[s], p.B2[s]);
    return SolveError::None;
  }

  // F300: for each depth of the range, the first width on the grid 0.01 + k * 0.0001 m
  // that carries at least Q.
  SolveError F300() {
    Range r;
    if (auto e = CentimetreRange(p.H1[s], p.H2[s], false, r); e != SolveError::None) return e;
    for (int i = 0; i < r.count; ++i) {
      const int k = r.start + i * r.step;
      p.K = static_cast<Int>(k);
      Store(p.H[s], k / 100.0);
      p.B[s] = 0.01f;
      Steps steps(limits.perSearch, &schemeLeft);
      for (;;) {
        if (auto e = Evaluate(steps); e != SolveError::None) return e;
        if (p.Qc[s] >= p.Q[s]) break;
        if (!Advance(p.B[s], 0.0001)) return SolveError::NoEnd;
      }
      PutRow();
    }
    p.K = static_cast<Int>(r.past);
    RestoreMetres(p.H1[s], p.H2[s]);
    return SolveError::None;
  }

  // F400: the discharge of the given section.
  SolveError F400() {
    Steps steps(limits.perSearch, &schemeLeft);
    if (auto e = Evaluate(steps); e != SolveError::None) return e;
    PutRow();
    return SolveError::None;
  }

  // F500: the slope at which the given section carries Q.
  SolveError F500() {
    Steps steps(limits.perSearch, &schemeLeft);
    if (auto e = Evaluate(steps); e != SolveError::None) return e;
    if (!Chezy(p, s)) return SolveError::NotFinite;
    const double Q = p.Q[s], C = p.C, W = p.W[s], R = p.R;
    if (!Store(p.J[s], Q * Q / (C * (W * W * C) * R))) return SolveError::NotFinite;
    if (!Store(p.V[s], Sqrt(R * double(p.J[s])) * C)) return SolveError::NotFinite;
    p.Qc[s] = p.Q[s];
    PutRow();
    return SolveError::None;
  }

  // F600: the first roughness on the grid 0.0001 + k * 0.00001 at which the section
  // carries no more than Q.
  SolveError F600() {
    p.n[s] = 0.0001f;
    Steps steps(limits.perSearch, &schemeLeft);
    for (;;) {
      if (auto e = Evaluate(steps); e != SolveError::None) return e;
      if (!Chezy(p, s)) return SolveError::NotFinite;
      if (!Store(p.V[s], Sqrt(double(p.R) * double(p.J[s])) * double(p.C)))
        return SolveError::NotFinite;
      if (!Store(p.Qc[s], double(p.W[s]) * double(p.V[s]))) return SolveError::NotFinite;
      if (!(p.Qc[s] > p.Q[s])) break;
      if (!Advance(p.n[s], 0.00001)) return SolveError::NoEnd;
    }
    PutRow();
    return SolveError::None;
  }
};

// The inputs each kind reads, checked before any arithmetic.
SolveError CheckInputs(const Project& p, int s) {
  const int kind = p.E[s];
  if (kind < 1 || kind > 6) return SolveError::BadKind;
  const Real vals[] = {p.M[s], p.Q[s], p.J[s], p.n[s], p.B[s], p.H[s],
                       p.B1[s], p.B2[s], p.H1[s], p.H2[s], p.F[s]};
  for (Real v : vals)
    if (!Finite(v)) return SolveError::NotFinite;
  const bool readsN = kind != kRoughness;
  const bool readsB = kind >= kDischarge;
  const bool readsH = kind >= kDischarge;
  const bool searchesQ = kind <= kWidthsForDepths || kind == kRoughness;
  if (readsN && !(p.n[s] > 0)) return SolveError::Roughness;
  if (readsB && !(p.B[s] > 0)) return SolveError::Width;
  if (readsH && !(p.H[s] > 0)) return SolveError::Depth;
  if (searchesQ && !(p.Q[s] > 0)) return SolveError::Discharge;
  if (searchesQ && !(p.J[s] > 0)) return SolveError::SlopeZero;
  if (kind == kDischarge && p.J[s] < 0) return SolveError::SlopeNegative;
  return SolveError::None;
}

}  // namespace

std::string SolveErrorText(SolveError e) {
  switch (e) {
    case SolveError::None: return "";
    case SolveError::BadKind: return "方案类型不是 1～6";
    case SolveError::NotFinite: return "数值超出单精度数的范围";
    case SolveError::Roughness: return "粗率 n 必须大于 0";
    case SolveError::Width: return "底宽 B 必须大于 0";
    case SolveError::Depth: return "水深 H 必须大于 0";
    case SolveError::Discharge: return "流量 Q 必须大于 0";
    case SolveError::SlopeZero: return "比降 J 必须大于 0";
    case SolveError::SlopeNegative: return "比降 J 不能小于 0";
    case SolveError::StepZero: return "步长 F 按厘米取整后为 0";
    case SolveError::CounterRange: return "起点、终点或步长超出 -327.68～327.67 米的范围";
    case SolveError::RangeWidth: return "底宽范围内有不大于 0 的底宽";
    case SolveError::RangeDepth: return "水深范围内有不大于 0 的水深";
    case SolveError::Radius: return "水力半径不大于 0, 断面不成立";
    case SolveError::NoEnd: return "在限定的步数内求不出结果, 断面达不到所需的流量";
  }
  return "";
}

bool F2000(Project& p, int s) {
  const double M = p.M[s], B = p.B[s], H = p.H[s];
  if (!Store(p.W[s], H * (H * M + B))) return false;
  if (!Store(p.X, Sqrt(M * M + 1) * (2 * H) + B)) return false;
  if (!Store(p.R, double(p.W[s]) / double(p.X)) || !(p.R > 0)) return false;
  if (p.E[s] == kSlope || p.E[s] == kRoughness) return true;
  if (!Chezy(p, s)) return false;
  if (!Store(p.V[s], Sqrt(double(p.R) * double(p.J[s])) * double(p.C))) return false;
  return Store(p.Qc[s], double(p.V[s]) * double(p.W[s]));
}

SolveError SolveScheme(Project& p, int s, std::vector<Row>& rows, const SearchLimits& limits) {
  rows.clear();
  if (s < 1 || s > kMaxSchemes) return SolveError::BadKind;
  if (auto e = CheckInputs(p, s); e != SolveError::None) return e;
  Project work = p;
  Solver solver{work, s, rows, limits, limits.perScheme};
  SolveError e = SolveError::BadKind;
  switch (work.E[s]) {
    case kBestSection: e = solver.F100(); break;
    case kDepthsForWidths: e = solver.F200(); break;
    case kWidthsForDepths: e = solver.F300(); break;
    case kDischarge: e = solver.F400(); break;
    case kSlope: e = solver.F500(); break;
    case kRoughness: e = solver.F600(); break;
  }
  if (e != SolveError::None) {
    rows.clear();
    return e;
  }
  p = std::move(work);
  return SolveError::None;
}

}  // namespace open_channel
