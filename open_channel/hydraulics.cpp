// Section hydraulics and the six scheme solvers. Every right-hand side is evaluated in
// double from single-precision operands and rounded to single precision when stored.
#include "open_channel/hydraulics.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "open_channel/grid_search.h"
#include "open_channel/section_range.h"

namespace open_channel {

namespace {

bool Finite(double v) { return std::isfinite(v); }

// Stores a double into a single-precision variable; false when the result is not finite.
bool Store(Real& dst, double v) {
  dst = static_cast<Real>(v);
  return Finite(dst);
}

double Sqrt(double v) { return std::pow(v, 0.5); }

// The square roots the section formula takes of the scheme's fixed values, (M² + 1)^½ and
// n^½: the same numbers at every trial of a search, so a search works them out once.
struct Roots {
  double slope, n;
};

Roots RootsOf(const Project& p, int s) {
  const double M = p.M[s];
  return {Sqrt(M * M + 1), Sqrt(p.n[s])};
}

// Pavlovsky's exponent and the Chezy coefficient of the section evaluated last.
bool Chezy(Project& p, int s, double rootN) {
  const double n = p.n[s];
  const double R = p.R;
  if (!Store(p.Y, (2.5 * rootN - 0.13) - 0.75 * Sqrt(R) * (rootN - 0.1))) return false;
  return Store(p.C, std::pow(R, static_cast<double>(p.Y)) * (1 / n));
}

// F2000 with the roots of the fixed values given.
bool Section(Project& p, int s, const Roots& roots) {
  const double M = p.M[s], B = p.B[s], H = p.H[s];
  if (!Store(p.W[s], H * (H * M + B))) return false;
  if (!Store(p.X, roots.slope * (2 * H) + B)) return false;
  if (!Store(p.R, double(p.W[s]) / double(p.X)) || !(p.R > 0)) return false;
  if (p.E[s] == kSlope || p.E[s] == kRoughness) return true;
  if (!Chezy(p, s, roots.n)) return false;
  if (!Store(p.V[s], Sqrt(double(p.R) * double(p.J[s])) * double(p.C))) return false;
  return Store(p.Qc[s], double(p.V[s]) * double(p.W[s]));
}

// The stopping tests of the searches, as the stepping searches write them.
enum class Test { AtLeast, Above, AtMost };  // Qc ≥ Q, Qc > Q, Qc ≤ Q

bool Holds(Test t, Real qc, Real Q) {
  switch (t) {
    case Test::AtLeast: return qc >= Q;
    case Test::Above: return qc > Q;
    case Test::AtMost: return qc <= Q;
  }
  return false;
}

// Whether a range of discharges over the values a..b can meet the test, and where along it
// the test most likely starts to hold: the discharge rises along the searches for Qc ≥ Q and
// Qc > Q and falls along those for Qc ≤ Q, taken as a power of the value.
Probe::Chance ChanceOf(Test t, const QcRange& r, double Q, double a, double b) {
  if (!r.usable) return {};
  const bool may = t == Test::AtMost ? r.lo <= Q : t == Test::Above ? r.hi > Q : r.hi >= Q;
  const double span = std::log(r.hi) - std::log(r.lo);
  if (!(span > 0) || !(a > 0 && b > 0)) return {may, 0.5};
  const double share = t == Test::AtMost ? (std::log(r.hi) - std::log(Q)) / span
                                         : (std::log(Q) - std::log(r.lo)) / span;
  const double x = a * std::pow(b / a, std::clamp(share, 0.0, 1.0));
  return {may, (x - a) / (b - a)};
}

// One search of a solver: the value it steps, how each value is tried, how a range of
// values is bounded.
class SectionProbe : public Probe {
 public:
  SectionProbe(Project& p, int s, Test test, Real& x, std::function<SolveError()> evaluate,
               std::function<QcRange(double, double)> bound)
      : p_(p), s_(s), test_(test), x_(x), evaluate_(std::move(evaluate)),
        bound_(std::move(bound)) {}

  Trial At(float x) override {
    x_ = x;
    tried = true;
    error = evaluate_();
    if (error != SolveError::None) return Trial::Fail;
    return Holds(test_, p_.Qc[s_], p_.Q[s_]) ? Trial::Stop : Trial::Go;
  }
  Chance Between(double a, double b) override {
    return ChanceOf(test_, bound_(a, b), p_.Q[s_], a, b);
  }

  // Whether the scheme holds the values of x as evaluated: At(x) was the last trial.
  bool LastTried(float x) const {
    return tried && std::bit_cast<std::uint32_t>(x_) == std::bit_cast<std::uint32_t>(x);
  }

  SolveError error = SolveError::None;
  bool tried = false;

 private:
  Project& p_;
  int s_;
  Test test_;
  Real& x_;
  std::function<SolveError()> evaluate_;
  std::function<QcRange(double, double)> bound_;
};

struct Solver {
  Project& p;
  int s;
  std::vector<Row>& rows;

  // F2000 at the current values, with the reason when the section cannot be computed.
  SolveError Evaluate() {
    if (Section(p, s, roots)) return SolveError::None;
    const bool noSection = Finite(p.W[s]) && Finite(p.X) && Finite(p.R) && !(p.R > 0);
    return noSection ? SolveError::Radius : SolveError::NotFinite;
  }

  // M, n and J as the bounds read them; the same for every search of the scheme.
  const SectionInputs& Inputs() {
    if (!inputs) inputs.emplace(p.M[s], p.n[s], p.J[s]);
    return *inputs;
  }
  std::optional<SectionInputs> inputs = std::nullopt;
  Roots roots = RootsOf(p, s);

  // Runs a search from `start`; on success the scheme holds the values of the value found,
  // evaluated last, as after the stepping search. `limit` is the answer when the value
  // stops moving in single precision before the test holds.
  SolveError Search(SectionProbe& probe, float start, double step, bool skipStart,
                    SolveError limit, double hint = std::numeric_limits<double>::quiet_NaN()) {
    const SearchEnd end = FirstEnd(start, step, skipStart, probe, hint);
    if (end.how == Trial::Go) return limit;
    if (!probe.LastTried(end.x)) probe.At(end.x);
    return end.how == Trial::Stop ? SolveError::None : probe.error;
  }

  void PutRow() { rows.push_back({p.Qc[s], p.J[s], p.n[s], p.B[s], p.H[s], p.W[s], p.V[s]}); }

  // Where the answer of the next row of a range likely lies, from the rows before it (only
  // a shortcut for the search: any value would give the same answer).
  double NextHint(bool widths) const {
    const size_t k = rows.size();
    auto answer = [&](size_t i) { return static_cast<double>(widths ? rows[i].B : rows[i].H); };
    if (k == 0) return std::numeric_limits<double>::quiet_NaN();
    if (k == 1) return answer(0);
    return 2 * answer(k - 1) - answer(k - 2);
  }

  // F100: the first depth on the 0.0001 m grid whose best section carries at least Q.
  SolveError F100() {
    p.V0[s] = 15;
    const double M = p.M[s];
    if (!Store(p.H[s], Sqrt((double(p.Q[s]) / double(p.V0[s])) / (2 * Sqrt(M * M + 1) - M))))
      return SolveError::NotFinite;
    const SectionInputs* in = &Inputs();  // kept by the solver: the bounds hold a pointer
    SectionProbe probe(
        p, s, Test::AtLeast, p.H[s],
        [this, M] {
          if (!Store(p.B[s], (roots.slope - M) * 2 * double(p.H[s])))
            return SolveError::NotFinite;
          return Evaluate();
        },
        [in](double a, double b) { return BestSectionRange(*in, a, b); });
    if (auto e = Search(probe, p.H[s], 0.0001, false, SolveError::DepthLimit);
        e != SolveError::None)
      return e;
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
    rows.reserve(static_cast<size_t>(r.count));
    p.V0[s] = 20;
    for (int i = 0; i < r.count; ++i) {
      const int k = r.start + i * r.step;
      p.K = static_cast<Int>(k);
      Store(p.B[s], k / 100.0);
      if (auto e = DepthForWidth(); e != SolveError::None) return e;
      PutRow();
    }
    p.K = static_cast<Int>(r.past);
    RestoreMetres(p.B1[s], p.B2[s]);
    return SolveError::None;
  }

  // One row of F200: up by 0.01 m from the first guess until the section carries more than
  // Q, then down by 0.0001 m until it no longer does.
  SolveError DepthForWidth() {
    const double M = p.M[s], B = p.B[s], Q = p.Q[s], V0 = p.V0[s];
    const double h = M != 0 ? 0.5 * (Sqrt(B * B / (M * M) + 4 * Q / (M * V0)) - B / M)
                            : Q / (B * V0);
    if (!Store(p.H[s], h)) return SolveError::NotFinite;
    const SectionInputs* in = &Inputs();  // kept by the solver: the bounds hold a pointer
    auto evaluate = [this] { return Evaluate(); };
    auto bound = [in, B](double a, double b) { return DepthRange(*in, B, a, b); };
    const double hint = NextHint(false);
    SectionProbe coarse(p, s, Test::Above, p.H[s], evaluate, bound);
    if (auto e = Search(coarse, p.H[s], 0.01, false, SolveError::CoarseDepthLimit, hint);
        e != SolveError::None)
      return e;
    // Going down, the depth reaches a section of no area long before it could stall.
    SectionProbe fine(p, s, Test::AtMost, p.H[s], evaluate, bound);
    return Search(fine, p.H[s], -0.0001, true, SolveError::Radius, hint);
  }

  // F300: for each depth of the range, the first width on the grid 0.01 + k * 0.0001 m
  // that carries at least Q.
  SolveError F300() {
    Range r;
    if (auto e = CentimetreRange(p.H1[s], p.H2[s], false, r); e != SolveError::None) return e;
    rows.reserve(static_cast<size_t>(r.count));
    for (int i = 0; i < r.count; ++i) {
      const int k = r.start + i * r.step;
      p.K = static_cast<Int>(k);
      Store(p.H[s], k / 100.0);
      if (auto e = WidthForDepth(); e != SolveError::None) return e;
      PutRow();
    }
    p.K = static_cast<Int>(r.past);
    RestoreMetres(p.H1[s], p.H2[s]);
    return SolveError::None;
  }

  SolveError WidthForDepth() {
    const SectionInputs* in = &Inputs();  // kept by the solver: the bounds hold a pointer
    const double H = p.H[s];
    SectionProbe probe(
        p, s, Test::AtLeast, p.B[s], [this] { return Evaluate(); },
        [in, H](double a, double b) { return WidthRange(*in, H, a, b); });
    return Search(probe, 0.01f, 0.0001, false, SolveError::WidthLimit, NextHint(true));
  }

  // F400: the discharge of the given section.
  SolveError F400() {
    if (auto e = Evaluate(); e != SolveError::None) return e;
    PutRow();
    return SolveError::None;
  }

  // F500: the slope at which the given section carries Q.
  SolveError F500() {
    if (auto e = Evaluate(); e != SolveError::None) return e;
    if (!Chezy(p, s, roots.n)) return SolveError::NotFinite;
    const double Q = p.Q[s], C = p.C, W = p.W[s], R = p.R;
    if (!Store(p.J[s], Q * Q / (C * (W * W * C) * R))) return SolveError::NotFinite;
    if (!Store(p.V[s], Sqrt(R * double(p.J[s])) * C)) return SolveError::NotFinite;
    p.Qc[s] = p.Q[s];
    PutRow();
    return SolveError::None;
  }

  // F600 at one roughness: the geometry, then the Chezy coefficient, V and Qc.
  SolveError RoughnessTrial() {
    if (auto e = Evaluate(); e != SolveError::None) return e;
    if (!Chezy(p, s, Sqrt(p.n[s]))) return SolveError::NotFinite;
    if (!Store(p.V[s], Sqrt(double(p.R) * double(p.J[s])) * double(p.C)))
      return SolveError::NotFinite;
    if (!Store(p.Qc[s], double(p.W[s]) * double(p.V[s]))) return SolveError::NotFinite;
    return SolveError::None;
  }

  // F600: the first roughness on the grid 0.0001 + k * 0.00001 at which the section
  // carries no more than Q.
  SolveError F600() {
    // The geometry does not depend on the roughness: its values bound the whole search.
    if (auto e = Evaluate(); e != SolveError::None) return e;
    const double W = p.W[s], R = p.R, J = p.J[s];
    SectionProbe probe(
        p, s, Test::AtMost, p.n[s], [this] { return RoughnessTrial(); },
        [W, R, J](double a, double b) { return RoughnessRange(W, R, J, a, b); });
    if (auto e = Search(probe, 0.0001f, 0.00001, false, SolveError::RoughnessLimit);
        e != SolveError::None)
      return e;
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
    case SolveError::DepthLimit:
      return "水深增至 2048 米(单精度下再加 0.0001 米已不变)断面仍达不到所需的流量";
    case SolveError::CoarseDepthLimit:
      return "水深增至 262144 米(单精度下再加 0.01 米已不变)断面仍达不到所需的流量";
    case SolveError::WidthLimit:
      return "底宽增至 2048 米(单精度下再加 0.0001 米已不变)断面仍达不到所需的流量";
    case SolveError::RoughnessLimit:
      return "粗率增至 256(单精度下再加 0.00001 已不变)断面的流量仍大于所需的流量";
  }
  return "";
}

bool F2000(Project& p, int s) { return Section(p, s, RootsOf(p, s)); }

SolveError SolveScheme(Project& p, int s, std::vector<Row>& rows) {
  rows.clear();
  if (s < 1 || s > kMaxSchemes) return SolveError::BadKind;
  if (auto e = CheckInputs(p, s); e != SolveError::None) return e;
  Project work = p;
  Solver solver{work, s, rows};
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
