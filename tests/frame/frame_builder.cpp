// Test frames turned into projects (textbook fixed-end values) and reference models, and
// the comparison of the frame analysis with the exact solution.
#include "tests/frame/frame_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "frame/engine.h"

namespace frametest {
namespace {

using frame::kDown;
using frame::kLeft;
using frame::kRight;
using frame::kUp;

// Fixed-end moments (clockwise on the member), fixed-end shears (clockwise positive) and
// the simply supported midspan moment of one load on a member of length L.
struct Fixed {
  double Ma = 0, Mb = 0, Va = 0, Vb = 0, M0 = 0;
};

// Fixed-end moments of a uniform load q over [0, c]. With c = L the bracket is 6L² − 8L² + 3L² =
// L², so *ma = −qL²/12 and *mb = qL²/12, the full-span values.
void PartialFromLeft(double q, double c, double L, double* ma, double* mb) {
  *ma = -q * c * c * (6 * L * L - 8 * L * c + 3 * c * c) / (12 * L * L);
  *mb = q * c * c * c * (4 * L - 3 * c) / (12 * L * L);
}

// Picks a textbook formula by load shape for the end moments only, then derives the end shears
// from equilibrium and M0 from the simply supported reactions, so those steps are shared by every
// shape.
Fixed FixedEnd(const ref::Load& l, double L) {
  Fixed f;
  // W and xbar are the resultant and its distance from the start; C is the applied couple,
  // non-zero only for a moment load.
  double W = 0, xbar = 0, C = 0;
  const double half = L / 2;
  double leftOfMid = 0;  // moment about midspan of the loads left of it (sagging negative)
  if (l.kind == ref::Load::Distributed) {
    const double q1 = l.q1, q2 = l.q2, x1 = l.x1, x2 = l.x2;
    if (q1 == q2 && x1 == 0) {
      PartialFromLeft(q1, x2, L, &f.Ma, &f.Mb);
    } else if (q1 == q2 && std::fabs(x2 - L) < 1e-12) {
      double ma, mb;
      PartialFromLeft(q1, L - x1, L, &ma, &mb);
      f.Ma = -mb;
      f.Mb = -ma;
    } else if (x1 == 0 && std::fabs(x2 - L) < 1e-12 && q1 == 0) {
      // Full-span triangle rising from zero at the start to q2 at the end: the heavier end takes
      // the larger moment, L²/20 against L²/30.
      f.Ma = -q2 * L * L / 30;
      f.Mb = q2 * L * L / 20;
    } else if (x1 == 0 && std::fabs(x2 - L) < 1e-12 && q2 == 0) {
      f.Ma = -q1 * L * L / 20;
      f.Mb = q1 * L * L / 30;
    } else {
      // Any other shape fails the test but goes on with zero end moments, while the shears and M0
      // below still use its resultant.
      ADD_FAILURE() << "load shape without a textbook formula";
    }
    // Trapezoid resultant and centroid from x1: a uniform load puts xbar at the middle of [x1,
    // x2], a triangle with q1 = 0 puts it two thirds along.
    W = (q1 + q2) / 2 * (x2 - x1);
    xbar = x1 + (x2 - x1) * (q1 + 2 * q2) / (3 * (q1 + q2));
    // e clips the load at midspan; the integrand q(s)·(half − s) is quadratic, so Simpson's rule
    // over [x1, e] is exact. Full-span q: e = L/2, m = L/4, leftOfMid = (L/12)(qL/2 + qL) = qL²/8.
    const double e = std::min(x2, half);
    if (e > x1) {
      auto q = [&](double s) { return q1 + (q2 - q1) * (s - x1) / (x2 - x1); };
      const double m = (x1 + e) / 2;
      leftOfMid = (e - x1) / 6 * (q(x1) * (half - x1) + 4 * q(m) * (half - m) + q(e) * (half - e));
    }
  } else if (l.kind == ref::Load::Point) {
    const double a = l.a, b = L - a, P = l.value;
    // With a = L/2 these are −PL/8 and +PL/8.
    f.Ma = -P * a * b * b / (L * L);
    f.Mb = P * a * a * b / (L * L);
    W = P;
    xbar = a;
    if (a < half) leftOfMid = P * (half - a);
  } else {
    const double a = l.a, b = L - a;
    C = l.value;
    f.Ma = C * b * (2 * a - b) / (L * L);
    f.Mb = C * a * (2 * b - a) / (L * L);
    // A couple left of midspan adds its whole value to the moment about midspan; one at or right
    // of midspan adds nothing.
    if (a < half) leftOfMid = -C;
  }
  // Moment equilibrium about the start gives Vb, vertical equilibrium gives Va. Full-span q: Ma +
  // Mb = 0 and W·xbar = qL²/2, so Vb = −qL/2 and Va = qL/2.
  f.Vb = -(f.Ma + f.Mb + W * xbar + C) / L;
  f.Va = f.Vb + W;
  // rb and ra are the reactions of the same span simply supported. Full-span q: ra = qL/2, so M0 =
  // qL²/4 − qL²/8 = qL²/8.
  const double rb = (W * xbar + C) / L, ra = W - rb;
  f.M0 = ra * half - leftOfMid;
  return f;
}

// Resultant and its lever about the left end of a cantilever's loads.
void Resultant(const std::vector<ref::Load>& loads, double* W, double* Wx) {
  *W = 0;
  *Wx = 0;
  // Only distributed and point loads enter; a moment load adds nothing to either sum.
  for (const ref::Load& l : loads) {
    if (l.kind == ref::Load::Distributed) {
      const double w = (l.q1 + l.q2) / 2 * (l.x2 - l.x1);
      *W += w;
      *Wx += w * (l.x1 + (l.x2 - l.x1) * (l.q1 + 2 * l.q2) / (3 * (l.q1 + l.q2)));
    } else if (l.kind == ref::Load::Point) {
      *W += l.value;
      *Wx += l.value * l.a;
    }
  }
}

// A section counts as present only when both dimensions are non-zero; {0, 0} marks a missing
// member throughout.
bool Has(const Section& s) { return s.first != 0 && s.second != 0; }

// Rectangle second moment, first times the cube of second over twelve: {0.4, 0.6} gives
// 0.4·0.216/12 = 0.0072.
double Inertia(const Section& s) { return s.first * std::pow(s.second, 3) / 12; }

// The loads of a member cut at x = at: those below, and those above measured from the cut.
void SplitAt(const std::vector<ref::Load>& loads, double at, std::vector<ref::Load>* below,
             std::vector<ref::Load>* above) {
  // Taken by value so shifting l.a below leaves the caller's loads untouched.
  for (ref::Load l : loads) {
    if (l.kind == ref::Load::Distributed) {
      auto q = [&](double s) { return l.q1 + (l.q2 - l.q1) * (s - l.x1) / (l.x2 - l.x1); };
      // The lower piece keeps its position and ends at the cut with the intensity interpolated
      // there: a load over [0, 4] rising 0 to 2, cut at 3, gives [0, 3] from 0 to 1.5 below and
      // [0, 1] from 1.5 to 2 above.
      if (l.x1 < at) below->push_back({l.kind, l.x1, std::min(l.x2, at), l.q1, q(std::min(l.x2, at)), 0, 0});
      if (l.x2 > at) {
        const double s1 = std::max(l.x1, at);
        above->push_back({l.kind, s1 - at, l.x2 - at, q(s1), l.q2, 0, 0});
      }
    } else if (l.a <= at) {
      below->push_back(l);
    } else {
      l.a -= at;
      above->push_back(l);
    }
  }
}

// The fixed-end values of a column of two parts (lower part of length hl), held at both ends,
// from the exact solution of the two parts joined at the cut.
Fixed TwoPartFixedEnd(const std::vector<ref::Load>& loads, double hl, double hu,
                      const Section& lowerPart, const Section& upperPart) {
  std::vector<ref::Load> below, above;
  SplitAt(loads, hl, &below, &above);
  ref::Model m;
  // Both outer nodes are fixed and the joint at the cut is free, so the two parts act as one held
  // column with different sections.
  m.nodes = {{0, 0, true}, {0, hl, false}, {0, hl + hu, true}};
  m.members = {{0, 1, Inertia(lowerPart), below}, {1, 2, Inertia(upperPart), above}};
  const ref::Solution s = ref::Solve(m);
  EXPECT_TRUE(s.ok);
  Fixed x;
  // Member 0 is the lower part and member 1 the upper, in the order listed; M0 stays zero here.
  x.Ma = s.ends[0].Ma;
  x.Va = s.ends[0].Va;
  x.Mb = s.ends[1].Mb;
  x.Vb = s.ends[1].Vb;
  return x;
}

// Nodes are numbered storey by storey from 1, P to a storey: with P = 3, node 5 is storey 2, row
// 2, and node n − P lies directly below n.
struct Topology {
  const TestFrame& f;
  int Storey(int n) const { return (n - 1) / f.P + 1; }
  int Row(int n) const { return (n - 1) % f.P + 1; }
  // Whether an edge node has the beam on its inner side; beam[n] runs from n to n + 1, so the last
  // row looks at beam[n − 1]. Inner rows always count as having one.
  bool InnerBeam(int n) const {
    if (Row(n) == 1) return Has(f.beam[n]);
    if (Row(n) == f.P) return Has(f.beam[n - 1]);
    return true;
  }
  // A pass node is an edge node below the top storey with no inner beam and a column above, so one
  // column runs on through it.
  bool Pass(int n) const {
    return Storey(n) < f.N && (Row(n) == 1 || Row(n) == f.P) && !InnerBeam(n) &&
           Has(f.column[n + f.P]);
  }
  // t is the top of a column running through a pass node, two storeys long down to the node below
  // that one.
  bool Upper(int t) const { return Storey(t) >= 2 && Pass(t - f.P); }
};

}  // namespace

// Arrays are 1-based with entry 0 unused; every node gets the column section below it and every
// node but the last of its storey a beam to its right.
TestFrame Regular(int n, int p, std::vector<double> spans, std::vector<double> heights,
                  Section beam, Section column) {
  TestFrame f;
  f.N = n;
  f.P = p;
  f.L1 = {0};
  f.L1.insert(f.L1.end(), spans.begin(), spans.end());
  // L1 gets P + 1 entries; spans not given, and the unused L1[p], are zero.
  f.L1.resize(p + 1, 0);
  f.H1 = {0};
  f.H1.insert(f.H1.end(), heights.begin(), heights.end());
  const int k = n * p;
  f.beam.assign(k + 1, Section{0, 0});
  f.column.assign(k + 1, column);
  f.column[0] = {0, 0};
  for (int node = 1; node <= k; ++node)
    if ((node - 1) % p + 1 < p) f.beam[node] = beam;
  f.beamLoads.assign(k + 1, {});
  f.columnLoads.assign(k + 1, {});
  return f;
}

// Loads are {kind, x1, x2, q1, q2, a, value}: distributed loads fill x1 to q2, point loads and
// couples fill a and value.
ref::Load Uniform(double q, double len) { return {ref::Load::Distributed, 0, len, q, q, 0, 0}; }
ref::Load Partial(double q, double from, double to) {
  return {ref::Load::Distributed, from, to, q, q, 0, 0};
}
ref::Load Triangle(double qStart, double qEnd, double len) {
  return {ref::Load::Distributed, 0, len, qStart, qEnd, 0, 0};
}
ref::Load Point(double p, double a) { return {ref::Load::Point, 0, 0, 0, 0, a, p}; }
ref::Load Moment(double m, double a) { return {ref::Load::Moment, 0, 0, 0, 0, a, m}; }

// Writes geometry, sections and the summed fixed-end values of every load into the project cells
// the engine reads.
frame::Project MakeProject(const TestFrame& f) {
  frame::Project p;
  const int P = f.P, N = f.N, K = N * P;
  Topology g{f};
  p.ProjectName = f.name;
  p.Resize(N, P, static_cast<int>(f.cantilevers.size()));
  for (int j = 1; j < P; ++j) p.L1(j) = static_cast<float>(f.L1[j]);
  for (int i = 1; i <= N; ++i) p.H1(i) = static_cast<float>(f.H1[i]);
  for (int n = 1; n <= K; ++n) {
    if (g.Row(n) < P) {
      // A beam's section goes to both ends it joins: the right side of n and the left side of n +
      // 1.
      p.B2(n, kRight) = p.B2(n + 1, kLeft) = static_cast<float>(f.beam[n].first);
      p.H2(n, kRight) = p.H2(n + 1, kLeft) = static_cast<float>(f.beam[n].second);
    }
    p.B2(n, kDown) = static_cast<float>(f.column[n].first);
    p.H2(n, kDown) = static_cast<float>(f.column[n].second);
    // The column below n is also the one above node n − P, so its section is copied to that node's
    // upper side.
    if (g.Storey(n) >= 2) {
      p.B2(n - P, kUp) = p.B2(n, kDown);
      p.H2(n - P, kUp) = p.H2(n, kDown);
    }
  }
  // xt[i] sums the horizontal reactions at column tops of storey i, xb[i] those at column feet,
  // both by storey.
  std::vector<double> xt(N + 2, 0.0), xb(N + 2, 0.0);
  // Cells accumulate, so several loads on one member add up.
  auto add = [](float& cell, double v) { cell = static_cast<float>(cell + v); };
  for (int n = 1; n <= K; ++n) {
    for (const ref::Load& l : f.beamLoads[n]) {
      const Fixed x = FixedEnd(l, f.L1[g.Row(n)]);
      add(p.MF(n, kRight), x.Ma);
      add(p.QF(n, kRight), x.Va);
      add(p.M0(n, kRight), x.M0);
      add(p.MF(n + 1, kLeft), x.Mb);
      add(p.QF(n + 1, kLeft), x.Vb);
      if (l.kind == ref::Load::Distributed) p.KQ(n, kRight) = p.KQ(n + 1, kLeft) = 1;
    }
    const int i = g.Storey(n), j = g.Row(n);
    const bool compound = g.Upper(n);
    // A compound column is two storeys long with its foot two storeys down. With P = 3 and n = 6
    // in storey 2: compound, foot is 0 (foundation, row 3); otherwise foot = 6 − 3 = 3.
    const double H = compound ? f.H1[i - 1] + f.H1[i] : f.H1[i];
    const int footStorey = compound ? i - 2 : i - 1;  // storey of the foot node, 0 = foundation
    const int foot = footStorey >= 1 ? n - (i - footStorey) * P : 0;
    // A compound column of two sections takes the fixed-end values of its two parts; its
    // midspan moment is that of the loads on the whole length all the same.
    const bool twoParts = compound && f.column[n] != f.column[n - P];
    for (const ref::Load& l : f.columnLoads[n]) {
      Fixed x = FixedEnd(l, H);
      if (twoParts) {
        // Only the end values are replaced; M0 keeps the whole-length value from FixedEnd.
        const Fixed t = TwoPartFixedEnd({l}, f.H1[i - 1], f.H1[i], f.column[n - P], f.column[n]);
        x.Ma = t.Ma;
        x.Mb = t.Mb;
        x.Va = t.Va;
        x.Vb = t.Vb;
      }
      // The column's far end (Mb, Vb) is its top at node n; its start (Ma, Va) is the foot.
      add(p.MF(n, kDown), x.Mb);
      add(p.QF(n, kDown), x.Vb);
      add(p.M0(n, kDown), x.M0);
      // A distributed load flags both ends of the column; the foundation has no flag.
      if (l.kind == ref::Load::Distributed) {
        p.KQ(n, kDown) = 1;
        if (foot) p.KQ(foot, kUp) = 1;
      }
      if (foot) {
        add(p.MF(foot, kUp), x.Ma);
        add(p.QF(foot, kUp), x.Va);
      } else {
        add(p.MFG(j), x.Ma);
        add(p.QFG(j), x.Va);
      }
      xt[i] += -x.Vb;
      // A compound column's foot reaction is booked to the lower of its two storeys.
      xb[compound ? i - 1 : i] += x.Va;
    }
  }
  int c = 0;
  for (const Cantilever& ct : f.cantilevers) {
    ++c;
    p.No(c) = static_cast<frame::Int>(ct.node);
    const int e = ct.left ? kLeft : kRight;
    p.B2(ct.node, e) = static_cast<float>(ct.section.first);
    p.H2(ct.node, e) = static_cast<float>(ct.section.second);
    p.L(ct.node, e) = static_cast<float>(ct.length);
    for (const ref::Load& l : ct.loads)
      if (l.kind == ref::Load::Distributed) p.KQ(ct.node, e) = 1;
    double W, Wx;
    Resultant(ct.loads, &W, &Wx);
    if (ct.left) {  // node at the right end: M = W·(L − x̄), Q = −W
      // Left cantilever of length L under uniform q: W = qL, Wx = qL²/2, so M = qL²/2 and Q = −qL.
      add(p.MF(ct.node, e), W * ct.length - Wx);
      add(p.QF(ct.node, e), -W);
    } else {  // node at the left end: M = −W·x̄, Q = +W
      add(p.MF(ct.node, e), -Wx);
      add(p.QF(ct.node, e), W);
    }
  }
  // Storey moments from the columns' horizontal fixed-end reactions.
  double above = 0;
  // Walking down from the top storey, above holds the sum of xt and xb of all higher storeys when
  // MS(i) is written; at i = N it is zero.
  for (int i = N; i >= 1; --i) {
    p.MS(i) = static_cast<float>((xt[i] + above) * (2.0 / 3.0) * f.H1[i]);
    above += xt[i] + xb[i];
  }
  return p;
}

// Analyses the built project, models the same frame as a general plane frame, solves it, and
// compares end moments, shears, axial forces and midspan moments, each within a tolerance scaled
// to the largest exact value of its kind.
void ExpectMatchesReference(const TestFrame& f, double tolerance) {
  frame::Project p = MakeProject(f);
  frame::Analysis a;
  const frame::ComputeOutcome r = frame::Analyse(p, a);
  ASSERT_TRUE(r.ok) << r.message;

  const int P = f.P, N = f.N, K = N * P;
  Topology g{f};
  ref::Model m;
  std::vector<double> X(P + 1, 0), Y(N + 1, 0);
  // X[1] = 0 and each row adds the span to its left; Y[i] is the level of storey i, 0 being the
  // foundation.
  for (int j = 2; j <= P; ++j) X[j] = X[j - 1] + f.L1[j - 1];
  for (int i = 1; i <= N; ++i) Y[i] = Y[i - 1] + f.H1[i];
  // at maps a frame node to its model node; ground[j] is a fixed foot node under row j, appended
  // after all frame nodes.
  std::vector<int> at(K + 1), ground(P + 1);
  for (int n = 1; n <= K; ++n) {
    at[n] = static_cast<int>(m.nodes.size());
    m.nodes.push_back({X[g.Row(n)], Y[g.Storey(n)], false});
  }
  for (int j = 1; j <= P; ++j) {
    ground[j] = static_cast<int>(m.nodes.size());
    m.nodes.push_back({X[j], 0, true});
  }
  auto I = [](const Section& s) { return Inertia(s); };

  struct Check {
    std::string what;
    double engine, exact;
    int kind;  // 0 moment, 1 shear, 2 axial
  };
  std::vector<Check> checks;
  // Checks are queued as closures because the solution exists only after every member is added;
  // each captures its member index by value and checks, p and m by reference.
  std::vector<std::function<void(const ref::Solution&)>> collect;
  auto member = [&](int a, int b, double inertia, std::vector<ref::Load> loads) {
    m.members.push_back({a, b, inertia, std::move(loads)});
    return static_cast<int>(m.members.size()) - 1;
  };
  // Labels read like "M(4,1)": quantity, node or row, and a side number, which the beam and column
  // checks give as 0 up, 1 right, 2 down, 3 left.
  auto name = [](const char* q, int n, int e) {
    std::ostringstream s;
    s << q << "(" << n << "," << e << ")";
    return s.str();
  };

  for (int n = 1; n <= K; ++n) {
    const int j = g.Row(n), i = g.Storey(n);
    if (j < P && Has(f.beam[n])) {
      const int e = member(at[n], at[n + 1], I(f.beam[n]), f.beamLoads[n]);
      const double L = f.L1[j];
      collect.push_back([&, e, n, L](const ref::Solution& s) {
        const ref::EndForces& r = s.ends[e];
        checks.push_back({name("M", n, 1), p.M(n, kRight), r.Ma, 0});
        checks.push_back({name("M", n + 1, 3), p.M(n + 1, kLeft), r.Mb, 0});
        checks.push_back({name("MM", n, 1), p.MM(n, kRight), ref::MomentAt(m, s, e, L / 2), 0});
        checks.push_back({name("Q", n, 1), p.Q(n, kRight), r.Va, 1});
        checks.push_back({name("Q", n + 1, 3), p.Q(n + 1, kLeft), r.Vb, 1});
        // Axial force is a single value along the member, so both ends compare with r.N.
        checks.push_back({name("NA", n, 1), p.NA(n, kRight), r.N, 2});
        checks.push_back({name("NA", n + 1, 3), p.NA(n + 1, kLeft), r.N, 2});
      });
    }
    if (!Has(f.column[n]) || g.Pass(n)) continue;  // a compound column is taken at its top
    {
      const bool compound = g.Upper(n);
      const int footStorey = compound ? i - 2 : i - 1;
      const int footNode = footStorey >= 1 ? n - (i - footStorey) * P : 0;
      const int footRef = footNode ? at[footNode] : ground[j];
      if (!compound) {
        const int e = member(footRef, at[n], I(f.column[n]), f.columnLoads[n]);
        const double H = f.H1[i];
        collect.push_back([&, e, n, j, footNode, H](const ref::Solution& s) {
          const ref::EndForces& r = s.ends[e];
          checks.push_back({name("M", n, 2), p.M(n, kDown), r.Mb, 0});
          checks.push_back({name("Q", n, 2), p.Q(n, kDown), r.Vb, 1});
          checks.push_back({name("NA", n, 2), p.NA(n, kDown), r.N, 2});
          checks.push_back({name("MM", n, 2), p.MM(n, kDown), ref::MomentAt(m, s, e, H / 2), 0});
          if (footNode) {
            checks.push_back({name("M", footNode, 0), p.M(footNode, kUp), r.Ma, 0});
            checks.push_back({name("Q", footNode, 0), p.Q(footNode, kUp), r.Va, 1});
            checks.push_back({name("NA", footNode, 0), p.NA(footNode, kUp), r.N, 2});
          } else {
            checks.push_back({name("MG", j, 0), p.MG(j), r.Ma, 0});
            checks.push_back({name("QG", j, 0), p.QG(j), r.Va, 1});
            checks.push_back({name("VG", j, 0), p.VG(j), r.N, 2});
          }
        });
      } else {
        // The compound column is modelled as two members joined at the pass node, each with its
        // own section and its share of the loads.
        const int pass = n - P;
        const double hl = f.H1[i - 1], hu = f.H1[i];
        std::vector<ref::Load> lower, upper;
        SplitAt(f.columnLoads[n], hl, &lower, &upper);
        const int el = member(footRef, at[pass], I(f.column[pass]), lower);
        const int eu = member(at[pass], at[n], I(f.column[n]), upper);
        collect.push_back([&, el, eu, n, j, footNode, hl, hu](const ref::Solution& s) {
          const ref::EndForces& ru = s.ends[eu];
          const ref::EndForces& rl = s.ends[el];
          checks.push_back({name("M", n, 2), p.M(n, kDown), ru.Mb, 0});
          checks.push_back({name("Q", n, 2), p.Q(n, kDown), ru.Vb, 1});
          checks.push_back({name("NA", n, 2), p.NA(n, kDown), ru.N, 2});
          const double mid = (hl + hu) / 2;
          // Midspan of the whole height: with hl = 3.6 and hu = 3.3, mid = 3.45 ≤ hl, so it is
          // read on the lower member at 3.45.
          const double mm = mid <= hl ? ref::MomentAt(m, s, el, mid) : ref::MomentAt(m, s, eu, mid - hl);
          checks.push_back({name("MM", n, 2), p.MM(n, kDown), mm, 0});
          if (footNode) {
            checks.push_back({name("M", footNode, 0), p.M(footNode, kUp), rl.Ma, 0});
            checks.push_back({name("Q", footNode, 0), p.Q(footNode, kUp), rl.Va, 1});
            checks.push_back({name("NA", footNode, 0), p.NA(footNode, kUp), rl.N, 2});
          } else {
            checks.push_back({name("MG", j, 0), p.MG(j), rl.Ma, 0});
            checks.push_back({name("QG", j, 0), p.QG(j), rl.Va, 1});
            checks.push_back({name("VG", j, 0), p.VG(j), rl.N, 2});
          }
        });
      }
    }
  }
  for (const Cantilever& c : f.cantilevers) {
    const int tip = static_cast<int>(m.nodes.size());
    const ref::Node& base = m.nodes[at[c.node]];
    // The tip lies at its node's level, the cantilever's length to the left or right.
    m.nodes.push_back({base.x + (c.left ? -c.length : c.length), base.y, false});
    // A left cantilever runs from tip to node, so the node is the far end and compares with Mb and
    // Vb; a right one starts at the node.
    const int e = c.left ? member(tip, at[c.node], I(c.section), c.loads)
                         : member(at[c.node], tip, I(c.section), c.loads);
    const int node = c.node, end = c.left ? kLeft : kRight;
    const bool left = c.left;
    collect.push_back([&, e, node, end, left](const ref::Solution& s) {
      const ref::EndForces& r = s.ends[e];
      checks.push_back({name("M", node, end), p.M(node, end), left ? r.Mb : r.Ma, 0});
      checks.push_back({name("Q", node, end), p.Q(node, end), left ? r.Vb : r.Va, 1});
    });
  }
  // A node with no member at all (an empty place in the frame) is held still.
  std::vector<bool> used(m.nodes.size(), false);
  // Ground nodes under rows without a column and frame nodes with no member would otherwise be
  // free with no stiffness.
  for (const ref::Member& e : m.members) used[e.a] = used[e.b] = true;
  for (size_t i = 0; i < m.nodes.size(); ++i)
    if (!used[i]) m.nodes[i].fixed = true;
  const ref::Solution s = ref::Solve(m);
  ASSERT_TRUE(s.ok) << "reference model is singular";
  // Every queued check reads the one solution and fills checks.
  for (auto& c : collect) c(s);

  double scale[3] = {0, 0, 0};
  // With tolerance 0.01 and a largest exact moment of 20, each moment may differ by 0.2 + 1e-6;
  // the absolute term keeps near-zero values from needing exact agreement.
  for (const Check& c : checks) scale[c.kind] = std::max(scale[c.kind], std::fabs(c.exact));
  for (const Check& c : checks) {
    const double tol = tolerance * scale[c.kind] + 1e-6;
    EXPECT_NEAR(c.engine, c.exact, tol) << f.name << ": " << c.what << " after " << p.Rounds
                                        << " passes";
  }
}

TestFrame HelpExample() {
  TestFrame f = Regular(2, 3, {4.5, 4.5}, {3.6, 3.3});
  f.name = "例一";
  // The help text's section table, by node 1 to 6: lower column, right beam. No beam
  // between nodes 2 and 3: the right column runs through node 3 to the roof.
  f.column = {{0, 0}, {0.4, 0.6}, {0.4, 0.6}, {0.4, 1.11}, {0.4, 0.602}, {0.4, 0.602}, {0.4, 1.11}};
  f.beam = {{0, 0}, {0.4, 1.105}, {0, 0}, {0, 0}, {0.4, 0.962}, {0.4, 0.962}, {0, 0}};
  // 0.3 t/m on the left column, over both storeys.
  f.columnLoads[1] = {Uniform(0.3, 3.6)};
  // Node 4's column is a separate member above node 1, so each storey's part is loaded over its
  // own height.
  f.columnLoads[4] = {Uniform(0.3, 3.3)};
  return f;
}

}  // namespace frametest
