// The searches over single-precision grids (see grid_search.h).
#include "open_channel/grid_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace open_channel {

namespace {

// Values a leaf of the search tries one by one.
constexpr std::int64_t kLeaf = 4;
// Values tried one by one after leaping to just before a hint, and how many steps before
// it the leap stops.
constexpr int kNearHint = 6;
constexpr double kHintSteps = 1;

// One stretch of the grid: v + j·d for j = 1..length, every one of them exactly the sum the
// stepping search would have reached (v itself has been tried).
struct Run {
  double v = 0, d = 0;
  std::int64_t length = 0;
  float At(std::int64_t j) const { return static_cast<float>(v + static_cast<double>(j) * d); }
};

// The stretch that follows v. Within [2^e, 2^(e+1)) single-precision values are multiples of
// one unit u, so adding the step always rounds to the same multiple d of u while the exact sum
// stays inside: below 2^(e+1) going up, at or above 2^e going down. Elsewhere (zero,
// subnormal or negative values, or a sum leaving the binade) the run is a single step.
// 2^k, for the exponents of normal singles.
double PowerOfTwo(int k) { return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

Run RunAfter(float v, double step, float next) {
  Run r{v, static_cast<double>(next) - static_cast<double>(v), 1};
  if (!(v >= std::numeric_limits<float>::min())) return r;
  // The binade [2^k, 2^(k+1)) of the normal single v, whose unit is 2^(k-23).
  const int k = static_cast<int>((std::bit_cast<std::uint32_t>(v) >> 23) & 0xFF) - 127;
  const double low = PowerOfTwo(k), high = 2 * low;
  // A step of an odd number of half units would round half to even: every sum on its own.
  const double halves = std::fabs(step) * PowerOfTwo(24 - k);  // exact: a power of two
  if (halves == std::trunc(halves) && std::fmod(halves, 2) == 1) return r;
  double count = 0;
  if (step > 0 && r.d > 0)
    count = std::ceil((high - double(v) - step) / r.d);
  else if (step < 0 && r.d < 0 && double(v) + step >= low)
    count = std::floor((double(v) + step - low) / -r.d) + 1;
  r.length = std::max<std::int64_t>(1, static_cast<std::int64_t>(count));
  return r;
}

class RunSearch {
 public:
  RunSearch(const Run& run, Probe& probe) : run_(run), probe_(probe) {}

  // The first j in [a, b] whose trial is not Go, with that trial. The stretch is cut in
  // three around the likely place: before it (ruled out whole when the bound is right), a
  // few values around it, and after it. Once the likely place has proved wrong (`trusted`
  // false), none of the three is longer than 15/16 of the stretch, so the search stays
  // logarithmic whatever the bound says.
  std::optional<std::int64_t> First(std::int64_t a, std::int64_t b, bool trusted = true) {
    if (b - a < kLeaf) return Leaf(a, b);
    const Probe::Chance c = probe_.Between(run_.At(a), run_.At(b));
    if (!c.may) return std::nullopt;
    const std::int64_t span = b - a;
    const double where = std::isfinite(c.where) ? std::clamp(c.where, 0.0, 1.0) : 0.5;
    const auto likely = a + static_cast<std::int64_t>(where * static_cast<double>(span));
    const std::int64_t margin = std::max<std::int64_t>(2, span / 1024);
    const std::int64_t least = trusted ? 0 : span / 16;
    const std::int64_t cut1 = std::clamp(likely - margin, a - 1, b - least - 1);
    const std::int64_t cut2 = std::clamp(likely + margin, std::max(cut1 + 1, a + least), b);
    if (cut1 >= a)
      if (auto j = First(a, cut1, false)) return j;
    if (auto j = First(cut1 + 1, cut2, true)) return j;
    if (cut2 < b) return First(cut2 + 1, b, false);
    return std::nullopt;
  }

  Trial trial = Trial::Go;

 private:
  std::optional<std::int64_t> Leaf(std::int64_t a, std::int64_t b) {
    for (std::int64_t j = a; j <= b; ++j) {
      trial = probe_.At(run_.At(j));
      if (trial != Trial::Go) return j;
    }
    return std::nullopt;
  }

  const Run& run_;
  Probe& probe_;
};

// The value where adding the step stops moving a value going up: the power of two whose unit
// is more than twice the step (2048 for 0.0001, 262144 for 0.01, 256 for 0.00001).
double StallValue(double step) {
  return std::ldexp(1.0, static_cast<int>(std::floor(std::log2(step))) + 25);
}

// The last value of the search from v that does not go past `until` (v itself when none);
// false when the search stalls first.
bool WalkTo(float& v, double step, double until) {
  for (;;) {
    const float next = static_cast<float>(static_cast<double>(v) + step);
    if (next == v || !std::isfinite(next)) return false;
    if ((static_cast<double>(next) - until) * step > 0) return true;
    const Run run = RunAfter(v, step, next);
    const float last = run.At(run.length);
    if ((static_cast<double>(last) - until) * step <= 0) {  // the whole stretch lies before
      v = last;
      continue;
    }
    const double reach = std::floor((until - run.v) / run.d);
    auto j = std::clamp<std::int64_t>(static_cast<std::int64_t>(reach), 1, run.length);
    while (j > 1 && (static_cast<double>(run.At(j)) - until) * step > 0) --j;  // never past it
    v = run.At(j);
    if (j < run.length) return true;
  }
}

// Rules out, with a few bounds, the values from v to just before the likely answer and moves v
// there. The likely answer is the hint, else an estimate from the bound over everything up to
// the stall; a bound that does not rule out the stretch before it says where else to look.
void Leap(float& v, double step, Probe& probe, double hint) {
  const double far = step > 0 ? StallValue(step) : 0;
  double from = v, target = hint;
  for (int round = 0; round < 8; ++round) {
    if (!std::isfinite(target)) {
      if (step < 0 || std::isfinite(hint)) break;  // near zero nothing can be bounded
      const Probe::Chance all = probe.Between(from, far);
      if (!all.may) {
        WalkTo(v, step, far);
        return;
      }
      target = from + std::clamp(all.where, 0.0, 1.0) * (far - from);
    }
    const double before = target - (target - from) * 1e-4 - kHintSteps * step;
    // A bound costs a few trials: not worth it over a short stretch, and when not aimed by a
    // hint, not over a short stretch of many.
    const double worth = std::isfinite(hint) ? kNearHint : 64;
    if (!std::isfinite(before) || (before - from) / step <= worth) break;
    const Probe::Chance c = probe.Between(from, before);
    if (c.may) {
      target = from + std::clamp(c.where, 0.0, 1.0) * (before - from);
    } else {
      from = before;
      target = std::numeric_limits<double>::quiet_NaN();
    }
  }
  if (from != static_cast<double>(v)) WalkTo(v, step, from);
}

}  // namespace

SearchEnd FirstEnd(float start, double step, bool skipStart, Probe& probe, double hint) {
  float v = start;
  if (!skipStart) {
    if (Trial t = probe.At(v); t != Trial::Go) return {t, v};
  }
  Leap(v, step, probe, hint);
  // Past a hint the answer is most often one of the next few values: they are tried in turn
  // before any bound.
  for (int i = 0; i < kNearHint && std::isfinite(hint); ++i) {
    const float next = static_cast<float>(static_cast<double>(v) + step);
    if (next == v || !std::isfinite(next)) return {Trial::Go, v};
    if (Trial t = probe.At(next); t != Trial::Go) return {t, next};
    v = next;
  }
  for (;;) {
    const float next = static_cast<float>(static_cast<double>(v) + step);
    if (next == v || !std::isfinite(next)) return {Trial::Go, v};
    const Run run = RunAfter(v, step, next);
    RunSearch search(run, probe);
    if (auto j = search.First(1, run.length)) return {search.trial, run.At(*j)};
    v = run.At(run.length);
  }
}

}  // namespace open_channel
