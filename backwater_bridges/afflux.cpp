// The afflux at a bridge or weir-bridge: the submergence tables, one pass over the spans at
// a rise of head, the step search with its bracket and halving, and the spans' page values.
#include "backwater_bridges/afflux.h"

#include <cmath>
#include <optional>
#include <vector>
#include <algorithm>

namespace backwater_bridges {

namespace {

float F(double v) { return static_cast<float>(v); }

constexpr int kNodes = 18;
// Ratio H/H0 at the nodes and σ there: bridges, then weirs.
constexpr float kBridgeHR[kNodes] = {0.75f, 0.8f,  0.83f, 0.85f,  0.87f,  0.9f,
                                     0.92f, 0.94f, 0.95f, 0.96f,  0.97f,  0.98f,
                                     0.99f, 0.995f, 0.997f, 0.998f, 0.999f, 1.0f};
constexpr float kBridgeSR[kNodes] = {0.974f, 0.928f, 0.889f, 0.855f, 0.815f, 0.739f,
                                     0.676f, 0.598f, 0.552f, 0.499f, 0.436f, 0.36f,
                                     0.257f, 0.183f, 0.142f, 0.116f, 0.082f, 0.0f};
constexpr float kWeirHR[kNodes] = {0.4f,  0.45f, 0.5f,  0.55f, 0.6f,  0.65f, 0.7f,  0.75f, 0.8f,
                                   0.82f, 0.85f, 0.86f, 0.88f, 0.9f,  0.92f, 0.94f, 0.95f, 1.0f};
constexpr float kWeirSR[kNodes] = {0.99f,  0.986f, 0.98f,  0.97f,  0.96f,  0.94f,
                                   0.906f, 0.858f, 0.79f,  0.756f, 0.699f, 0.677f,
                                   0.629f, 0.575f, 0.515f, 0.449f, 0.412f, 0.0f};

constexpr float kTolerance = 0.01f;  // m³/s, held in single precision
constexpr double kStep = 0.00001;    // m of rise per step
constexpr double kMaxRise = 10000;   // m: beyond this no structure passes anything sensible

class Search {
 public:
  Search(const AffluxInput& in, Walk walk)
      : in_(in), walk_(walk), bridge_(in.Kind == kBridgeKind), v1_(F(double(in.QB) / in.WW)) {}

  Afflux Run();

 private:
  Real Pass(Real dz, std::vector<SpanResult>* spans) const;
  bool Within(Real sum) const { return F(std::fabs(double(sum) - in_.QB)) <= kTolerance; }
  int Direction(Real sum) const { return in_.QB > sum ? 1 : -1; }
  std::optional<Real> Steps(Real dz);
  bool Stops(Real dz, int dir) const;
  bool Monotone() const;
  std::optional<Real> Widen(Real dz, int dir);
  std::optional<Real> Halve(Real a, Real b);
  Afflux Finish(Real dz) const;
  Afflux Fail() const;

  const AffluxInput& in_;
  Walk walk_;
  bool bridge_;
  Real v1_;
};

// The span discharges at the rise `dz`; their sum (single precision, span by span).
Real Search::Pass(Real dz, std::vector<SpanResult>* spans) const {
  Real sum = 0;
  if (spans) spans->clear();
  for (const Span& s : in_.spans) {
    SpanResult r;
    r.H = F(double(in_.H1) - s.D);
    r.H0 = F(double(dz) + r.H);
    if (r.H0 > 0) {
      r.SIG = Sigma(bridge_, F(double(r.H) / r.H0));
      r.QC = F(std::pow(double(r.H0), 1.5) * in_.EE1 * r.SIG * in_.MM * 4.429 * s.B);
    }  // a span whose bottom or crest stands above the water upstream passes nothing
    sum = F(double(sum) + r.QC);
    if (spans) spans->push_back(r);
  }
  return sum;
}

// Where the walk in steps of 0.00001 m stops: the sum within the tolerance, or on the other
// side of the discharge than where the walk set out.
bool Search::Stops(Real dz, int dir) const {
  const Real sum = Pass(dz, nullptr);
  return !std::isfinite(sum) || Within(sum) || Direction(sum) != dir;
}

// Every span's discharge grows with the rise when no width or coefficient is negative.
bool Search::Monotone() const {
  if (in_.MM < 0 || in_.EE1 < 0) return false;
  for (const Span& s : in_.spans)
    if (s.B < 0) return false;
  return true;
}

// The rises after each step of 0.00001 m from the start, each step added in single precision,
// made as far as they are asked for: up to the step cap, or to the step that no longer moves
// the single.
class StepRises {
 public:
  StepRises(Real start, int dir) : dir_(dir), at_{start} {}
  // Whether step n exists (making the rises up to it).
  bool Has(long n) {
    while (static_cast<long>(at_.size()) <= n && !ended_) {
      const Real next = F(double(at_.back()) + dir_ * kStep);
      if (next == at_.back() || static_cast<long>(at_.size()) > kAffluxStepCap) ended_ = true;
      else at_.push_back(next);
    }
    return n < static_cast<long>(at_.size());
  }
  Real operator[](long n) const { return at_[n]; }
  long Last() const { return static_cast<long>(at_.size()) - 1; }

 private:
  int dir_;
  std::vector<Real> at_;
  bool ended_ = false;
};

// The walk in steps of 0.00001 m from the start; a step that passes the discharge brackets
// it. The steps are tried one after another, or, where the discharge grows with the rise, by
// doubling and then halving the step count.
std::optional<Real> Search::Steps(Real dz) {
  const Real first = Pass(dz, nullptr);
  if (!std::isfinite(first)) return std::nullopt;
  if (Within(first)) return dz;
  const int dir = Direction(first);
  StepRises at(dz, dir);
  long stop = -1;
  if (walk_ == Walk::Halving && Monotone()) {
    long lo = 0, hi = 1;  // the walk goes on at lo; find the first step where it stops
    while (at.Has(hi) && !Stops(at[hi], dir)) lo = hi, hi *= 2;
    if (!at.Has(hi)) hi = at.Last();
    if (hi > lo && Stops(at[hi], dir)) {
      while (hi - lo > 1) {
        const long mid = (lo + hi) / 2;
        (Stops(at[mid], dir) ? hi : lo) = mid;
      }
      stop = hi;
    }
  } else {
    for (long k = 1; stop < 0 && at.Has(k); ++k)
      if (Stops(at[k], dir)) stop = k;
  }
  if (stop < 0) return Widen(at[at.Last()], dir);
  const Real sum = Pass(at[stop], nullptr);
  if (!std::isfinite(sum)) return std::nullopt;
  if (Within(sum)) return at[stop];
  return Halve(at[stop - 1], at[stop]);
}

// Steps that double until the discharge is passed, then halving.
std::optional<Real> Search::Widen(Real dz, int dir) {
  double step = 0.01;
  for (int k = 0; k < 64; ++k, step *= 2) {
    const Real next = F(double(dz) + dir * step);
    if (!std::isfinite(next) || std::fabs(next) > kMaxRise) return std::nullopt;
    const Real sum = Pass(next, nullptr);
    if (!std::isfinite(sum)) return std::nullopt;
    if (Within(sum)) return next;
    if (Direction(sum) != dir) return Halve(dz, next);
    dz = next;
  }
  return std::nullopt;
}

// Halves the rise between `a` and `b`, whose sums lie on either side of the discharge, until
// the sum is within the tolerance; two neighbouring singles give the nearer of the two.
std::optional<Real> Search::Halve(Real a, Real b) {
  Real sa = Pass(a, nullptr);
  const Real sb = Pass(b, nullptr);
  for (int k = 0; k < 200; ++k) {
    const Real mid = F((double(a) + b) / 2);
    if (mid == a || mid == b) break;
    const Real sm = Pass(mid, nullptr);
    if (Within(sm)) return mid;
    if (Direction(sm) == Direction(sa)) a = mid, sa = sm;
    else b = mid;
  }
  return std::fabs(double(sa) - in_.QB) <= std::fabs(double(sb) - in_.QB) ? a : b;
}

Afflux Search::Finish(Real dz) const {
  Afflux out;
  out.ok = true;
  out.bridge = bridge_;
  out.DZ = dz;
  out.V1 = v1_;
  out.SumQ = Pass(dz, &out.spans);
  const double hv = double(v1_) * v1_ / 19.62;
  for (size_t c = 0; c < out.spans.size(); ++c) {
    SpanResult& r = out.spans[c];
    const Span& s = in_.spans[c];
    const double depth = bridge_ ? double(in_.H1) - s.D : r.H0 - hv;
    if (!bridge_) r.H = F(depth);
    r.AC = F(depth * s.B);
    r.VC = depth * s.B > 0 ? F(r.QC / (depth * s.B)) : 0;  // a dry span: no velocity
    out.SumA = F(double(out.SumA) + r.AC);
  }
  out.H2 = F(double(in_.H1) + dz - hv);
  return out;
}

Afflux Search::Fail() const {
  Afflux out;
  out.bridge = bridge_;
  out.error = "第 " + std::to_string(in_.IX) +
              " 座栏河建筑物的各跨无法通过该处的流量，现退出运算！须检查该建筑物的跨数、跨宽、"
              "底高程和各系数。";
  return out;
}

Afflux Search::Run() {
  if (in_.spans.empty() || !(in_.WW > 0) || !std::isfinite(v1_)) return Fail();
  const Real d1 = in_.spans.front().D;
  const Real start = in_.H1 > d1 ? 0.1f : F(double(d1) - in_.H1 + 0.1);
  if (!std::isfinite(start)) return Fail();
  const auto dz = Steps(start);
  if (!dz) return Fail();
  return Finish(*dz);
}

}  // namespace

Real Sigma(bool bridge, Real r) {
  const float* hr = bridge ? kBridgeHR : kWeirHR;
  const float* sr = bridge ? kBridgeSR : kWeirSR;
  if (!(r >= hr[0])) return 1;  // free flow
  if (r >= 1) return 0;
  for (int k = 0; k + 1 < kNodes; ++k) {
    if (r == hr[k]) return sr[k];
    if (hr[k] < r && r < hr[k + 1])
      return F(sr[k] + (double(sr[k + 1]) - sr[k]) * (double(r) - hr[k]) /
                           (double(hr[k + 1]) - hr[k]));
  }
  return 0;
}

Afflux ComputeAfflux(const AffluxInput& in, Walk walk) { return Search(in, walk).Run(); }

}  // namespace backwater_bridges
