// The shared steps of the iteration method: stiffness, distribution factors, the member
// pattern, the rotation pass, the settling test and the end forces.
#include "frame/engine_steps.h"

#include <algorithm>
#include <cmath>

namespace frame {

Members MembersOf(const Project& p) {
  return Members{p.N, p.P, p.L1, p.H1, p.B2, p.H2, p.MF, p.QF, p.M0, p.MFG, p.QFG};
}

Forces ForcesOf(Project& p) { return Forces{p.M, p.MM, p.Q, p.NA, p.MG, p.QG, p.VG}; }

bool Layout::InnerBeam(int n) const {
  if (Row(n) == 1) return Exists(n, kRight);
  if (Row(n) == r_) return Exists(n, kLeft);
  return true;
}

bool Layout::PassThrough(int n) const {
  return Storey(n) < n_ && Edge(n) && !InnerBeam(n) && Exists(n + r_, kDown);
}

bool Layout::FreeTop(int n) const {
  const bool above = Storey(n) < n_ && Exists(n + r_, kDown);
  const bool right = Row(n) < r_ && Exists(n, kRight);
  const bool left = Row(n) > 1 && Exists(n, kLeft);
  return Exists(n, kDown) && !above && !right && !left;
}

Real MemberStiffness(Real b, Real h, double length) {
  return static_cast<Real>(static_cast<double>(b) * std::pow(static_cast<double>(h), 3.0) /
                           (12.0 * length));
}

NodeEnds<Real> DistributionFactors(const NodeEnds<Real>& k) {
  NodeEnds<Real> f;
  const int nodes = k.Last();
  f.Resize(nodes);
  for (int n = 1; n <= nodes; ++n) {
    const double skn = static_cast<double>(k(n, 1)) + k(n, 0) + k(n, 2) + k(n, 3);
    for (int e = 0; e < 4; ++e)
      f(n, e) = skn == 0 ? Real(0) : static_cast<Real>(k(n, e) / skn);
  }
  return f;
}

Pattern MemberPattern(const Members& m) {
  const int N = m.N, P = m.P, K = m.Nodes();
  const Layout g(m);
  Pattern t;
  t.far.assign(Slot(K + 1, 0), -1);
  t.carry.assign(Slot(K + 1, 0), 0.5);
  t.sway.assign(Slot(K + 1, 0), {-1, -1});
  t.swayShare.assign(Slot(K + 1, 0), 1.0);
  t.joint.assign(K + 1, 1);
  t.baseCarry.assign(P + 1, 0.5);
  t.baseSway.assign(P + 1, 1.0);
  auto at = [](int n, int e) { return static_cast<long>(Slot(n, e)); };
  for (int n = 1; n <= K; ++n) {
    const int i = g.Storey(n), j = g.Row(n);
    t.joint[n] = g.PassThrough(n) ? 0 : 1;
    if (j < P) t.far[Slot(n, kRight)] = at(n + 1, kLeft);
    if (j > 1) t.far[Slot(n, kLeft)] = at(n - 1, kRight);
    if (i < N) {  // upper column
      if (g.PassThrough(n + P) && i + 2 <= N) {
        t.far[Slot(n, kUp)] = at(n + 2 * P, kDown);
        t.sway[Slot(n, kUp)] = {n + 2 * P, n + P};
      } else {
        t.far[Slot(n, kUp)] = at(n + P, kDown);
        t.sway[Slot(n, kUp)] = {n + P, -1};
      }
    }
    if (g.UpperPart(n)) {  // lower column is a compound column's upper part
      if (i >= 3) t.far[Slot(n, kDown)] = at(n - 2 * P, kUp);
      t.sway[Slot(n, kDown)] = {n, n - P};
    } else {
      if (i >= 2) t.far[Slot(n, kDown)] = at(n - P, kUp);
      t.sway[Slot(n, kDown)] = {n, -1};
    }
  }
  return t;
}

void PassChange::Saw(double before, double after) {
  change = std::max(change, std::fabs(after - before));
  largest = std::max(largest, std::fabs(after));
}

double MomentScale(const Members& m) {
  double scale = 0;
  for (int n = 1; n <= m.Nodes(); ++n)
    for (int e = 0; e < 4; ++e) scale = std::max(scale, std::fabs(static_cast<double>(m.MF(n, e))));
  return scale;
}

void RotationPass(const Members& m, const Pattern& t, const NodeEnds<Real>& f, PassState& s,
                  PassChange& c) {
  const int K = m.Nodes();
  for (int n = 1; n <= K; ++n) {
    if (!t.joint[n]) continue;  // no joint: its rotation moments stay 0
    double smr = 0, ssm = 0, smf = 0;
    for (int e = 0; e < 4; ++e) {
      const std::size_t at = Slot(n, e);
      smf += m.MF(n, e);
      if (f(n, e) == 0) continue;
      if (t.far[at] >= 0) smr += t.carry[at] * s.mr[t.far[at]];
      for (long sw : t.sway[at])
        if (sw >= 0) ssm += t.swayShare[at] * s.smc[sw];
    }
    const double sum = smr + smf + ssm;
    for (int e = 0; e < 4; ++e) {
      const std::size_t at = Slot(n, e);
      const double v = f(n, e) == 0 ? 0.0 : sum * (-static_cast<double>(f(n, e)));
      c.Saw(s.mr[at], v);
      s.mr[at] = v;
    }
  }
}

bool Settling::Settled(int passes, const PassChange& c) {
  const double rho = previous_ > 0 ? c.change / previous_ : 0.0;
  previous_ = c.change;
  const bool small = rho < 1 && c.change / (1 - rho) < 1e-6 * c.largest;
  Window(passes, c);
  return passes >= kMinPasses && (c.change == 0 || small || c.change < 1e-12 * c.largest);
}

// The change is followed by its largest value in each window of 64 passes, which looks
// through changes that swing from pass to pass. When the passes made reach 1024, 2048, ...
// the window just ended is set against the one that ended at half as many passes: the
// contraction per pass between them gives the passes still needed to bring what is left to
// change below 1e-6 of the largest moment. Some frames that settle in the end first let the
// change grow or stay for several hundred passes, which no check can tell from a frame that
// never settles: hence no check before the 1024th pass, and two in a row.
void Settling::Window(int passes, const PassChange& c) {
  constexpr int kWindow = 64;
  peak_ = std::max(peak_, c.change);
  if (passes % kWindow != 0) return;
  peaks_.push_back(peak_);
  peak_ = 0;
  const std::size_t windows = peaks_.size();
  if (windows < 16 || (windows & (windows - 1)) != 0) return;  // 16, 32, 64 ... windows
  const double now = peaks_.back(), then = peaks_[windows / 2 - 1];
  if (!(now > 0) || !(then > 0)) return;
  const double rho = std::pow(now / then, 1.0 / (passes / 2));
  bool hopeless = !(rho < 1);
  if (!hopeless) {
    const double left = c.change / (1 - rho), wanted = 1e-6 * c.largest;
    const double more = left > wanted ? std::log(wanted / left) / std::log(rho) : 0.0;
    hopeless = passes + more > 4.0 * maxPasses_;
  }
  hopeless_ = hopeless ? hopeless_ + 1 : 0;
}

namespace {

// The end forces step by step; end moments and base moments are kept in double for the
// statics that follow them.
class Statics {
 public:
  Statics(const Members& m, const Pattern& t, const NodeEnds<Real>& f, const PassState& s,
          Forces& out)
      : m_(m), t_(t), f_(f), s_(s), out_(out), g_(m), P_(m.P), K_(m.Nodes()),
        end_(Slot(K_ + 1, 0), 0.0), mg_(P_ + 1, 0.0) {}

  void Run() {
    BaseMoments();
    EndMoments();
    Midspan();
    Shears();
    ColumnAxial();
    BeamAxial();
  }

 private:
  double MF(int n, int e) const { return m_.MF(n, e); }
  double QF(int n, int e) const { return m_.QF(n, e); }
  double H(int i) const { return m_.H1(i); }
  // An end moment less its fixed-end moment, and the same at the foot of row j.
  double dM(int n, int e) const { return end_[Slot(n, e)] - MF(n, e); }
  double dMG(int j) const { return mg_[j] - m_.MFG(j); }

  void BaseMoments();
  void EndMoments();
  void Midspan();
  void Shears();
  void ColumnShear(int n);
  void ColumnAxial();
  void BeamAxial();

  const Members& m_;
  const Pattern& t_;
  const NodeEnds<Real>& f_;
  const PassState& s_;
  Forces& out_;
  const Layout g_;
  const int P_, K_;
  std::vector<double> end_, mg_;
};

void Statics::BaseMoments() {
  for (int j = 1; j <= P_; ++j) {
    const double c = t_.baseCarry[j], w = t_.baseSway[j];
    if (g_.PassThrough(j))
      mg_[j] = c * s_.mr[Slot(j + P_, kDown)] + m_.MFG(j) + w * s_.smc[j] + w * s_.smc[j + P_];
    else
      mg_[j] = c * s_.mr[Slot(j, kDown)] + m_.MFG(j) + w * s_.smc[j];
    out_.MG(j) = static_cast<Real>(mg_[j]);
  }
}

// An end moment is its fixed-end moment plus its own rotation moment, the far end's share
// (half) and the sway moments of its column; a pass-through node and a missing member keep
// the fixed-end moment.
void Statics::EndMoments() {
  for (int n = 1; n <= K_; ++n) {
    const bool frozen = !t_.joint[n];
    for (int e = 0; e < 4; ++e) {
      const std::size_t at = Slot(n, e);
      double v = MF(n, e);
      if (!frozen && f_(n, e) != 0) {
        v += s_.mr[at];
        if (t_.far[at] >= 0) v += t_.carry[at] * s_.mr[t_.far[at]];
        for (long c : t_.sway[at])
          if (c >= 0) v += t_.swayShare[at] * s_.smc[c];
      }
      end_[at] = v;
      out_.M(n, e) = static_cast<Real>(v);
    }
  }
}

void Statics::Midspan() {
  for (int n = 1; n <= K_; ++n) {
    const int i = g_.Storey(n), j = g_.Row(n);
    if (j < P_)
      out_.MM(n, kRight) = static_cast<Real>(
          m_.M0(n, kRight) - (end_[Slot(n + 1, kLeft)] - end_[Slot(n, kRight)]) / 2);
    if (g_.LowerPart(n)) continue;  // a point inside a compound column: no midspan of its own
    double lower;
    if (g_.UpperPart(n))
      lower = i >= 3 ? end_[Slot(n - 2 * P_, kUp)] : mg_[j];
    else
      lower = i >= 2 ? end_[Slot(n - P_, kUp)] : mg_[j];
    out_.MM(n, kDown) = static_cast<Real>(m_.M0(n, kDown) - (end_[Slot(n, kDown)] - lower) / 2);
  }
}

// End shears: the fixed-end shear plus the share of the end moments beyond the fixed-end
// moments; a compound column has one shear over its whole length.
void Statics::Shears() {
  for (int n = 1; n <= K_; ++n) {
    const int j = g_.Row(n);
    if (j < P_) {
      const double d = (dM(n, kRight) + dM(n + 1, kLeft)) / static_cast<double>(m_.L1(j));
      out_.Q(n, kRight) = static_cast<Real>(QF(n, kRight) - d);
      out_.Q(n + 1, kLeft) = static_cast<Real>(QF(n + 1, kLeft) - d);
    }
    if (j == P_ && g_.Present(n, kRight)) out_.Q(n, kRight) = m_.QF(n, kRight);
    if (j == 1 && g_.Present(n, kLeft)) out_.Q(n, kLeft) = m_.QF(n, kLeft);
    if (!g_.LowerPart(n)) ColumnShear(n);  // a lower part is taken with its upper part
  }
}

// The column below n, seen from its top node.
void Statics::ColumnShear(int n) {
  const int i = g_.Storey(n), j = g_.Row(n);
  double d;
  if (g_.UpperPart(n)) {
    const double foot = i >= 3 ? dM(n - 2 * P_, kUp) : dMG(j);
    d = (dM(n, kDown) + foot) / (H(i - 1) + H(i));
    const int pass = n - P_;
    out_.Q(pass, kUp) = static_cast<Real>(QF(pass, kUp) - d);
    out_.Q(pass, kDown) = static_cast<Real>(QF(pass, kDown) - d);
    if (i >= 3) out_.Q(n - 2 * P_, kUp) = static_cast<Real>(QF(n - 2 * P_, kUp) - d);
    else out_.QG(j) = static_cast<Real>(m_.QFG(j) - d);
  } else {
    const double foot = i >= 2 ? dM(n - P_, kUp) : dMG(j);
    d = (dM(n, kDown) + foot) / H(i);
    if (i >= 2) out_.Q(n - P_, kUp) = static_cast<Real>(QF(n - P_, kUp) - d);
    else out_.QG(j) = static_cast<Real>(m_.QFG(j) - d);
  }
  out_.Q(n, kDown) = static_cast<Real>(QF(n, kDown) - d);
}

// Column axial forces: the beam shears summed from the top storey down.
void Statics::ColumnAxial() {
  for (int j = 1; j <= P_; ++j) {
    double vg = 0;
    for (int i = m_.N; i >= 1; --i) {
      const int n = j + (i - 1) * P_;
      vg = vg - out_.Q(n, kRight) + out_.Q(n, kLeft);
      out_.NA(n, kDown) = static_cast<Real>(vg);
      if (i >= 2) out_.NA(n - P_, kUp) = static_cast<Real>(vg);
    }
    out_.VG(j) = static_cast<Real>(vg);
  }
}

// Beam axial forces: the column shears summed along the storey.
void Statics::BeamAxial() {
  for (int i = 1; i <= m_.N; ++i) {
    double nsb = 0;
    for (int j = 1; j < P_; ++j) {
      const int n = j + (i - 1) * P_;
      if (m_.B2(n, kRight) != 0) {
        nsb = nsb - out_.Q(n, kUp) + out_.Q(n, kDown);
        out_.NA(n, kRight) = static_cast<Real>(nsb);
        out_.NA(n + 1, kLeft) = static_cast<Real>(nsb);
      }
    }
  }
}

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

void EndForces(const Members& m, const Pattern& pattern, const NodeEnds<Real>& factor,
               const PassState& s, Forces& out) {
  Statics(m, pattern, factor, s, out).Run();
}

bool FiniteForces(const Members& m, const PassState& s, const Forces& out) {
  for (int n = 1; n <= m.Nodes(); ++n)
    for (int e = 0; e < 4; ++e)
      if (!Finite(out.M(n, e)) || !Finite(out.MM(n, e)) || !Finite(out.Q(n, e)) ||
          !Finite(out.NA(n, e)) || !Finite(static_cast<Real>(s.mr[Slot(n, e)])))
        return false;
  for (int j = 1; j <= m.P; ++j)
    if (!Finite(out.MG(j)) || !Finite(out.QG(j)) || !Finite(out.VG(j))) return false;
  return true;
}

}  // namespace frame
