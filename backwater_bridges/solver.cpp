// Pellisk's step solver: section evaluation, the three-point first estimate, the secant
// refinement and, where the secant does not settle, a bracketed bisection.
#include "backwater_bridges/solver.h"

#include <algorithm>
#include <cmath>

namespace backwater_bridges {

namespace {

float F(double v) { return static_cast<float>(v); }
double Sq(double v) { return v * v; }

// |p1 − p2| < 0.01, the difference taken in single precision.
bool Close(Real p1, Real p2) { return F(std::fabs(double(p1) - double(p2))) < 0.01; }

bool Finite(const Elements& e) {
  for (Real v : {e.HH, e.bby, e.bbL, e.WWY, e.WWL, e.WW, e.RY, e.RL, e.kkY, e.kkL, e.KK})
    if (!std::isfinite(v)) return false;
  return true;
}

// Hydraulic radius (width plus twice the mean depth as the wetted perimeter) and Manning's
// conveyance of one channel.
void Channel(Real width, Real area, Real n, Real* radius, Real* conveyance) {
  *radius = width != 0 ? F(area / (width + 2.0 * area / width)) : 0;
  *conveyance = *radius != 0 ? F(std::pow(double(*radius), 2.0 / 3) * area / n) : 0;
}

std::string Num(int v) { return std::to_string(v); }

std::string NoFlowMessage(int section) {
  return "第 " + Num(section) +
         " 断面在试算水位处的槽宽或过水面积不大于 0（超出该断面各级水位的延伸范围），现退出运算！"
         "须增加或修改该断面的级。";
}

std::string NoConvergenceMessage(int section) {
  return "第 " + Num(section) + " 断面的水位试算不收敛，现退出运算！须检查该断面及其河段的资料。";
}

// Level at energy `hh` through three (energy, level) nodes by Lagrange's formula, term by
// term as stored values. Nothing when two nodes share an energy value.
std::optional<Real> Interpolate(Real hh, const Real phi[3], const Real z[3]) {
  const double a = phi[0], b = phi[1], c = phi[2];
  if (a == b || a == c || b == c) return std::nullopt;
  const Real f1 = F((hh - b) * z[0] * (hh - c) / (a - b) / (a - c));
  const Real f2 = F((hh - a) * z[1] * (hh - c) / (b - a) / (b - c));
  const Real f3 = F((hh - a) * z[2] * (hh - b) / (c - a) / (c - b));
  const Real ff = F(double(f1) + f2 + f3);
  if (!std::isfinite(ff)) return std::nullopt;
  return ff;
}

// One solution of reach I+1 with a fixed loss coefficient.
class LevelSearch {
 public:
  LevelSearch(const Reach& r, Real xi) : r_(r), t_(*r.up), xi_(xi) {}

  ReachResult Run();

 private:
  std::optional<Real> Upstream(Real z, Elements* e) const;
  ReachResult Done(Real z, const Elements& e) const;
  ReachResult Fail(std::string why) const;
  ReachResult Bisect(Real hint, bool noFlowSeen) const;
  void TableEnergies();
  void RangeCheck(Real z, std::vector<RangeWarning>* out) const;

  const Reach& r_;
  const SectionTable& t_;
  Real xi_;
  Real p1_ = 0;
  std::vector<Real> phi_;  // energy value of each table level (PHI, kept as PHI2)
};

// p2 of the upstream section at `z`, with its elements; nothing when it carries no flow.
std::optional<Real> LevelSearch::Upstream(Real z, Elements* e) const {
  auto got = Evaluate(t_, z, r_.n0, r_.nl);
  if (!got) return std::nullopt;
  *e = *got;
  const Real p2 = Energy(z, *e, r_.Q, r_.A, xi_, r_.L, -1);
  if (!std::isfinite(p2)) return std::nullopt;
  return p2;
}

ReachResult LevelSearch::Done(Real z, const Elements& e) const {
  ReachResult out;
  out.ok = true;
  out.ZC = z;
  out.up = e;
  out.XI = xi_;
  return out;
}

ReachResult LevelSearch::Fail(std::string why) const {
  ReachResult out;
  out.error = std::move(why);
  return out;
}

void LevelSearch::TableEnergies() {
  const int m = t_.Top();
  phi_.assign(m + 1, 0);
  for (int j = 0; j <= m; ++j) {
    if (t_.W[j] != 0)
      phi_[j] = F(t_.Z[j] + Sq(r_.Q) * ((double(r_.A) + xi_) / 19.6 / Sq(t_.W[j]) -
                                        double(r_.L) / Sq(t_.K[j]) / 2));
    else
      phi_[j] = t_.Z[j];
  }
}

void LevelSearch::RangeCheck(Real z, std::vector<RangeWarning>* out) const {
  const int m = t_.Top();
  if (z > t_.Z[m]) out->push_back({true, r_.I + 1, m});
  else if (z < t_.Z[0]) out->push_back({false, r_.I + 1, m});
}

ReachResult LevelSearch::Run() {
  const auto down = Evaluate(*r_.down, r_.zDown, r_.n0, r_.nl);
  if (!down) return Fail(NoFlowMessage(r_.I));
  p1_ = Energy(r_.zDown, *down, r_.Q, r_.A, xi_, r_.L, +1);
  if (!std::isfinite(p1_)) return Fail(NoFlowMessage(r_.I));
  TableEnergies();

  // Centre: the level whose energy lies nearest the target, the highest among equals,
  // kept one level inside the table.
  const int m = t_.Top();
  int ix = 0;
  Real gg = 0;
  for (int j = 0; j <= m; ++j) {
    const Real dp = F(std::fabs(double(phi_[j]) - p1_));
    if (j == 0 || dp <= gg) gg = dp, ix = j;
  }
  ix = std::clamp(ix, 1, m - 1);
  const Real phi[3] = {phi_[ix - 1], phi_[ix], phi_[ix + 1]};
  const Real zj[3] = {t_.Z[ix - 1], t_.Z[ix], t_.Z[ix + 1]};
  const auto first = Interpolate(p1_, phi, zj);
  if (!first) return Bisect(p1_, false);

  std::vector<RangeWarning> warnings;
  RangeCheck(*first, &warnings);
  auto withWarnings = [&](ReachResult res) {
    res.warnings.insert(res.warnings.begin(), warnings.begin(), warnings.end());
    return res;
  };

  Real z = *first;
  Elements e;
  auto p2 = Upstream(z, &e);
  if (!p2) return withWarnings(Bisect(*first, true));
  if (Close(p1_, *p2)) return withWarnings(Done(z, e));

  // Move the trial off a table elevation, then interpolate again through the bracket.
  Real r1 = z, l1 = *p2;
  int i1 = Bracket(t_, z);
  const Real nudge = z == t_.Z[i1] ? 0.001f : z == t_.Z[i1 + 1] ? -0.001f : 0.0f;
  if (nudge != 0) {
    z = F(double(z) + nudge);
    p2 = Upstream(z, &e);
    if (!p2) return withWarnings(Bisect(*first, true));
    r1 = z, l1 = *p2;
    i1 = e.I1;
  }
  const Real phi2[3] = {phi_[i1], *p2, phi_[i1 + 1]};
  const Real zj2[3] = {t_.Z[i1], z, t_.Z[i1 + 1]};
  const auto second = Interpolate(p1_, phi2, zj2);
  if (!second) return withWarnings(Bisect(*first, false));
  z = *second;

  for (int k = 0; k < kSecantCap; ++k) {
    p2 = Upstream(z, &e);
    if (!p2) return withWarnings(Bisect(*first, true));
    if (Close(p1_, *p2)) return withWarnings(Done(z, e));
    const Real r2 = z, l2 = *p2;
    if (l2 == l1) break;
    z = F((double(p1_) - l1) * (double(r2) - r1) / (double(l2) - l1) + r1);
    if (!std::isfinite(z)) break;
    r1 = r2, l1 = l2;
  }
  return withWarnings(Bisect(*first, false));
}

// The fallback: the table levels (and the trial) evaluated, the pair around a change of
// sign of p2 − p1 nearest the first estimate taken, and halved until the balance closes.
ReachResult LevelSearch::Bisect(Real hint, bool noFlowSeen) const {
  struct Point { Real z, g; Elements e; };
  std::vector<Point> pts;
  for (int j = 0; j <= t_.Top(); ++j) {
    Elements e;
    if (auto p2 = Upstream(t_.Z[j], &e)) pts.push_back({t_.Z[j], F(double(*p2) - p1_), e});
  }
  const std::string why = noFlowSeen ? NoFlowMessage(r_.I + 1) : NoConvergenceMessage(r_.I + 1);
  // A table level that already closes the balance, nearest the estimate.
  const Point* best = nullptr;
  for (const auto& p : pts)
    if (std::fabs(p.g) < 0.01 &&
        (!best || std::fabs(double(p.z) - hint) < std::fabs(double(best->z) - hint)))
      best = &p;
  if (best) return Done(best->z, best->e);

  const Point* lo = nullptr;
  const Point* hi = nullptr;
  double dist = 0;
  for (size_t k = 0; k + 1 < pts.size(); ++k) {
    const Point &a = pts[k], &b = pts[k + 1];
    if ((a.g < 0) == (b.g < 0)) continue;
    const double d = hint < a.z ? a.z - hint : hint > b.z ? hint - double(b.z) : 0;
    if (!lo || d < dist) lo = &a, hi = &b, dist = d;
  }
  if (!lo) return Fail(why);

  Real zl = lo->z, zh = hi->z, gl = lo->g;
  for (int k = 0; k < 200; ++k) {
    const Real mid = F((double(zl) + zh) / 2);
    if (mid == zl || mid == zh) break;
    Elements e;
    const auto p2 = Upstream(mid, &e);
    if (!p2) return Fail(NoFlowMessage(r_.I + 1));
    if (Close(p1_, *p2)) return Done(mid, e);
    const Real g = F(double(*p2) - p1_);
    if ((g < 0) == (gl < 0)) zl = mid, gl = g;
    else zh = mid;
  }
  return Fail(NoConvergenceMessage(r_.I + 1));
}

}  // namespace

SectionTable MakeTable(const std::vector<Real>& Z, const std::vector<Real>& BY,
                       const std::vector<Real>& BL, Real Wy0, Real n0, Real nl) {
  SectionTable t;
  t.Z = Z, t.BY = BY, t.BL = BL;
  const size_t n = Z.size();
  t.Wy.assign(n, 0), t.WL.assign(n, 0), t.W.assign(n, 0), t.K.assign(n, 0);
  if (n > 0) t.Wy[0] = Wy0;
  for (size_t j = 1; j < n; ++j) {
    const double dz = double(Z[j]) - Z[j - 1];
    t.Wy[j] = F(dz * (double(BY[j - 1]) + BY[j]) / 2 + t.Wy[j - 1]);
    t.WL[j] = F((double(BL[j - 1]) + BL[j]) * dz / 2 + t.WL[j - 1]);
    t.W[j] = F(double(t.WL[j]) + t.Wy[j]);
  }
  for (size_t j = 0; j < n; ++j) {
    Real ry, rl, ky, kl;
    Channel(BY[j], t.Wy[j], n0, &ry, &ky);
    Channel(BL[j], t.WL[j], nl, &rl, &kl);
    t.K[j] = F(double(kl) + ky);
  }
  return t;
}

int Bracket(const SectionTable& t, Real hh) {
  const int m = t.Top();
  if (hh < t.Z[0]) return 0;
  if (hh > t.Z[m]) return m - 1;
  int i1 = 0;
  while (i1 + 1 < m && !(t.Z[i1] <= hh && hh <= t.Z[i1 + 1])) ++i1;
  return i1;
}

std::optional<Elements> Evaluate(const SectionTable& t, Real hh, Real n0, Real nl) {
  if (t.Top() < 1 || !std::isfinite(hh)) return std::nullopt;
  Elements e;
  e.HH = hh;
  e.I1 = Bracket(t, hh);
  const int a = e.I1, b = e.I1 + 1;
  const double dz = double(t.Z[b]) - t.Z[a], h = double(hh) - t.Z[a];
  e.bby = F(t.BY[a] + (double(t.BY[b]) - t.BY[a]) * h / dz);
  e.bbL = F(t.BL[a] + (double(t.BL[b]) - t.BL[a]) * h / dz);
  e.WWY = F(h * (double(t.BY[a]) + e.bby) / 2 + t.Wy[a]);
  e.WWL = F(h * (double(t.BL[a]) + e.bbL) / 2 + t.WL[a]);
  e.WW = F(double(e.WWY) + e.WWL);
  Channel(e.bby, e.WWY, n0, &e.RY, &e.kkY);
  Channel(e.bbL, e.WWL, nl, &e.RL, &e.kkL);
  e.KK = F(double(e.kkY) + e.kkL);
  if (!Finite(e) || e.bby < 0 || e.bbL < 0 || e.WWY < 0 || e.WWL < 0 || !(e.WW > 0) ||
      !(e.KK > 0))
    return std::nullopt;
  return e;
}

Real Energy(Real level, const Elements& e, Real Q, Real A, Real xi, Real L, int sign) {
  return F(level + Sq(Q) * ((double(A) + xi) / 19.6 / Sq(e.WW) +
                            sign * (double(L) / Sq(e.KK) / 2)));
}

ReachResult StepReach(const Reach& r) {
  const auto down = Evaluate(*r.down, r.zDown, r.n0, r.nl);
  if (!down) {
    ReachResult out;
    out.error = NoFlowMessage(r.I);
    return out;
  }
  const Real vDown = F(double(r.Q) / down->WW);
  ReachResult res = LevelSearch(r, r.C1).Run();
  if (res.ok && r.C1 != 0 && F(double(r.Q) / res.up.WW) <= vDown) {
    // The flow does not slow down going downstream: no expansion loss.
    ReachResult again = LevelSearch(r, 0).Run();
    again.warnings.insert(again.warnings.begin(), res.warnings.begin(), res.warnings.end());
    res = std::move(again);
  }
  res.vDown = vDown;
  if (res.ok) res.V = F(double(r.Q) / res.up.WW);
  return res;
}

}  // namespace backwater_bridges
