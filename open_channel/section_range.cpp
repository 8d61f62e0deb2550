// Bounds on the section discharge over a range of the stepped quantity (see section_range.h).
//
// The bound works on logarithms. For a section of area W and hydraulic radius R,
//   ln Qc = ln W + ½ ln J − ln n + (Y + ½)·ln R,   Y = α − β·√R,
//   α = 2.5·√n − 0.13,  β = 0.75·(√n − 0.1),
// and W and R are bounded over the range from the exact formulas of the single-precision
// inputs. The stepping computation stores W, X, R, Y, C, V and Qc in single precision, each
// rounding moving its value by at most 2⁻²⁴ of itself while the values stay normal; followed
// through the formula this moves ln Qc by at most
//   ε·(5.5 + |Y|·(3 + |ln R|) + 1.5·|β|·√R·|ln R|),   ε = 2⁻²⁴,
// which is doubled here (and a little more for double rounding) as the margin of the bound.
#include "open_channel/section_range.h"

#include <algorithm>
#include <cmath>

namespace open_channel {

namespace {

constexpr double kEps = 0x1p-24;      // unit rounding of single precision
constexpr double kRel = 1e-14;        // double rounding of a short formula, generously
constexpr double kLogSlack = 1e-12;   // the same on a logarithm
constexpr double kTiny = 1e-37, kHuge = 3e38;  // W, X and R stay normal singles within

struct Span {
  double lo, hi;
  Span Widened(double rel) const {
    return {lo - std::fabs(lo) * rel, hi + std::fabs(hi) * rel};
  }
};

Span Of(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

double Root(double v) { return std::sqrt(v); }

// (Y + ½)·ln R with t = √R is 2·(α + ½ − β·t)·ln t, whose slope has the sign of
// q(t) = α + ½ − β·t·(1 + ln t). For β > 0, q falls from positive values past t = e⁻² and
// crosses zero once, at the peak; for β ≤ 0 it stays positive and the function only rises.
double Y(const SectionInputs& in, double R) { return in.alpha - in.beta * Root(R); }
double Exponent(const SectionInputs& in, double R) { return (Y(in, R) + 0.5) * std::log(R); }

// (Y + ½)·ln R over [r1, r2].
Span ExponentOver(const SectionInputs& in, double r1, double r2) {
  Span s = Of(Exponent(in, r1), Exponent(in, r2));
  const double t1 = Root(r1), t2 = Root(r2), peak = in.peakRootR;
  if (t1 < peak * (1 + 1e-12) && t2 > peak * (1 - 1e-12))
    s.hi = std::max(s.hi, Exponent(in, peak * peak) + 1e-9);
  return {s.lo - kLogSlack * (1 + std::fabs(s.lo)), s.hi + kLogSlack * (1 + std::fabs(s.hi))};
}

// The bound from the spans of the exact ln C, ln V and ln Qc, the margin that covers the
// roundings while the stored values are normal singles, and the largest √(R·J) and W. Values
// of C, V or Qc below the normal range are bounded from above only, each rounding then adding
// at most 2⁻¹⁴⁹; any of them that could overflow makes the range unusable (it may fail).
QcRange FromLogs(Span lnC, Span lnV, Span lnQ, double margin, double rootRJ, double W) {
  constexpr double kLogHuge = 88;     // e^88 ≈ 1.7e38, below the largest single
  constexpr double kLogNormal = -85;  // e^-85 ≈ 1.2e-37, above the smallest normal single
  if (!(lnC.hi + margin < kLogHuge && lnV.hi + margin < kLogHuge && lnQ.hi + margin < kLogHuge))
    return {};
  if (lnC.lo - margin > kLogNormal && lnV.lo - margin > kLogNormal && lnQ.lo - margin > kLogNormal)
    return {true, std::exp(lnQ.lo - margin), std::exp(lnQ.hi + margin)};
  constexpr double kSub = 0x1p-149;
  const double C = std::exp(lnC.hi + margin) + kSub;
  const double V = C * rootRJ * (1 + 8 * kEps) + kSub;
  return {true, 0, V * W * (1 + 4 * kEps) + kSub};
}

// The discharge bound of kinds 1 to 4 from the spans of the exact area and hydraulic radius.
QcRange FromAreaAndRadius(const SectionInputs& in, Span W, Span R) {
  if (!(W.lo > kTiny && R.lo > kTiny && W.hi < kHuge && R.hi < kHuge)) return {};
  if (!(W.lo / R.hi > kTiny && W.hi / R.lo < kHuge)) return {};  // the wetted perimeter
  const double yMax = std::max(std::fabs(Y(in, R.lo)), std::fabs(Y(in, R.hi)));
  const double lnR = std::max(std::fabs(std::log(R.lo)), std::fabs(std::log(R.hi)));
  if (!(yMax < 1e30)) return {};
  const double margin =
      2 * kEps * (5.5 + yMax * (3 + lnR) + 1.5 * std::fabs(in.beta) * Root(R.hi) * lnR) + kLogSlack;
  // ln V = (Y + ½)·ln R + ½·ln J − ln n, ln C = ln V − ½·ln R − ½·ln J, ln Qc = ln V + ln W.
  const Span e = ExponentOver(in, R.lo, R.hi);
  const double fixed = 0.5 * std::log(in.J) - std::log(in.n);
  const Span lnV{e.lo + fixed, e.hi + fixed};
  const Span lnC{lnV.lo - 0.5 * std::log(R.hi * in.J), lnV.hi - 0.5 * std::log(R.lo * in.J)};
  const Span lnQ{lnV.lo + std::log(W.lo), lnV.hi + std::log(W.hi)};
  return FromLogs(lnC, lnV, lnQ, margin, Root(R.hi * in.J), W.hi);
}

}  // namespace

SectionInputs::SectionInputs(double M_, double n_, double J_) : M(M_), n(n_), J(J_) {
  const double rn = Root(n);
  alpha = 2.5 * rn - 0.13;
  beta = 0.75 * (rn - 0.1);
  peakRootR = HUGE_VAL;
  if (!(beta > 0)) return;
  auto q = [&](double t) { return alpha + 0.5 - beta * t * (1 + std::log(t)); };
  double lo = std::exp(-2.0), hi = 1;
  while (q(hi) > 0 && hi < 1e150) hi *= 2;
  for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    (q(mid) > 0 ? lo : hi) = mid;
  }
  peakRootR = 0.5 * (lo + hi);
}

QcRange BestSectionRange(const SectionInputs& in, double h1, double h2) {
  if (h1 > h2) std::swap(h1, h2);
  if (!(h1 > 0)) return {};
  const double s = Root(in.M * in.M + 1);
  // The stored width is the single nearest c·H: c·H·(1 + δ), |δ| ≤ 2⁻²⁴ (and double rounding).
  const double c = (s - in.M) * 2;
  const double k1 = c * (1 - kEps - kRel), k2 = c * (1 + kEps + kRel);
  // W = H²·(M + κ), R = H·(M + κ)/(2s + κ), both rising with H and with κ.
  const Span W = Span{h1 * h1 * (in.M + k1), h2 * h2 * (in.M + k2)}.Widened(kRel);
  const Span R = Span{h1 * (in.M + k1) / (2 * s + k1), h2 * (in.M + k2) / (2 * s + k2)}.Widened(kRel);
  return FromAreaAndRadius(in, W, R);
}

QcRange DepthRange(const SectionInputs& in, double B, double h1, double h2) {
  if (h1 > h2) std::swap(h1, h2);
  if (!(h1 > 0)) return {};
  const double M = in.M, s = Root(M * M + 1);
  const double m1 = M * h1 + B, m2 = M * h2 + B;  // top width less the one slope: W = H·(M·H + B)
  if (!(m1 > 0 && m2 > 0)) return {};
  auto area = [&](double h) { return h * (M * h + B); };
  Span W = Of(area(h1), area(h2));
  if (M < 0 && -B / (2 * M) > h1 && -B / (2 * M) < h2) W.hi = area(-B / (2 * M));
  // X / W = 1/H + (2s − M)/(M·H + B): each term runs one way over the range.
  const Span t = Of((2 * s - M) / m1, (2 * s - M) / m2);
  const Span inverse{1 / h2 + t.lo, 1 / h1 + t.hi};
  return FromAreaAndRadius(in, W.Widened(kRel), Span{1 / inverse.hi, 1 / inverse.lo}.Widened(kRel));
}

QcRange WidthRange(const SectionInputs& in, double H, double b1, double b2) {
  if (b1 > b2) std::swap(b1, b2);
  if (!(H > 0)) return {};
  const double M = in.M, s = Root(M * M + 1);
  auto area = [&](double b) { return H * (H * M + b); };
  auto perimeter = [&](double b) { return s * (2 * H) + b; };
  if (!(area(b1) > 0 && perimeter(b1) > 0)) return {};
  // Both the area and the hydraulic radius rise with the width (dR/dB = H²·(2s − M)/X²).
  const Span W{area(b1), area(b2)};
  const Span R{area(b1) / perimeter(b1), area(b2) / perimeter(b2)};
  return FromAreaAndRadius(in, W.Widened(kRel), R.Widened(kRel));
}

QcRange RoughnessRange(double W, double R, double J, double n1, double n2) {
  if (n1 > n2) std::swap(n1, n2);
  if (!(n1 > 0 && W > kTiny && R > kTiny && W < kHuge && R < kHuge)) return {};
  // ln C = Y·ln R − ln n = A·t + B − 2·ln t with t = √n: convex in t.
  const double lnR = std::log(R), rR = Root(R);
  const double A = (2.5 - 0.75 * rR) * lnR, B = (-0.13 + 0.075 * rR) * lnR;
  auto lnCAt = [&](double t) { return A * t + B - 2 * std::log(t); };
  const double t1 = Root(n1), t2 = Root(n2);
  Span c = Of(lnCAt(t1), lnCAt(t2));
  if (A > 0 && 2 / A > t1 && 2 / A < t2) c.lo = lnCAt(2 / A);
  const Span lnC{c.lo - kLogSlack * (1 + std::fabs(c.lo)), c.hi + kLogSlack * (1 + std::fabs(c.hi))};
  auto Y = [&](double t) { return (2.5 * t - 0.13) - 0.75 * rR * (t - 0.1); };
  const double yMax = std::max(std::fabs(Y(t1)), std::fabs(Y(t2)));
  const double margin = 2 * kEps * (3 + yMax * std::fabs(lnR)) + kLogSlack;
  const double lnRootRJ = 0.5 * std::log(R * J);
  const Span lnV{lnC.lo + lnRootRJ, lnC.hi + lnRootRJ};
  const Span lnQ{lnV.lo + std::log(W), lnV.hi + std::log(W)};
  return FromLogs(lnC, lnV, lnQ, margin, Root(R * J), W);
}

}  // namespace open_channel
