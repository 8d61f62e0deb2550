// Dense direct-stiffness solution of a plane frame: Hermite shape functions for the
// member loads (Gauss quadrature), a stiff axial term, Gaussian elimination.
#include "tests/frame/reference/stiffness.h"

#include <array>
#include <cmath>

namespace ref {
namespace {

using Vec6 = std::array<double, 6>;
using Mat6 = std::array<std::array<double, 6>, 6>;

// E is taken as 1, so every stiffness here is in units of I, and EA is 1e7 times EI.
constexpr double kAxial = 1e7;  // A = kAxial · I: axial strain negligible

// The member's length and its direction cosines from end a to end b.
struct Geo {
  double L, c, s;
};

// For a at (0,0) and b at (0,4): L = 4, c = 0, s = 1, a column rising from its foot.
Geo Geometry(const Model& m, const Member& e) {
  const double dx = m.nodes[e.b].x - m.nodes[e.a].x, dy = m.nodes[e.b].y - m.nodes[e.a].y;
  const double L = std::hypot(dx, dy);
  return {L, dx / L, dy / L};
}

// A 6×6 beam-column stiffness in local axes, degrees of freedom u, v, θ at a then at b; for I = 1
// and L = 2, b = 1.5, c = 1.5, d = 2 and e = 1.
Mat6 LocalK(double I, double L) {
  const double EI = I, EA = kAxial * I;
  Mat6 k{};
  const double a = EA / L, b = 12 * EI / (L * L * L), c = 6 * EI / (L * L), d = 4 * EI / L,
               e = 2 * EI / L;
  k[0][0] = a; k[0][3] = -a; k[3][0] = -a; k[3][3] = a;
  k[1][1] = b; k[1][2] = c; k[1][4] = -b; k[1][5] = c;
  k[2][1] = c; k[2][2] = d; k[2][4] = -c; k[2][5] = e;
  k[4][1] = -b; k[4][2] = -c; k[4][4] = b; k[4][5] = -c;
  k[5][1] = c; k[5][2] = e; k[5][4] = -c; k[5][5] = d;
  return k;
}

// Hermite shape functions of the transverse displacement and their slopes.
void Shapes(double x, double L, double n[4], double dn[4]) {
  // At t = 0 only n[0] is 1 and at t = 1 only n[2] is 1; n[1] and n[3] carry the end rotations,
  // and each dn is the x-derivative of its n.
  const double t = x / L;
  n[0] = 1 - 3 * t * t + 2 * t * t * t;
  n[1] = L * (t - 2 * t * t + t * t * t);
  n[2] = 3 * t * t - 2 * t * t * t;
  n[3] = L * (-t * t + t * t * t);
  dn[0] = (-6 * t + 6 * t * t) / L;
  dn[1] = 1 - 4 * t + 3 * t * t;
  dn[2] = (6 * t - 6 * t * t) / L;
  dn[3] = -2 * t + 3 * t * t;
}

// Equivalent nodal loads in local coordinates (u, v, θ at a; u, v, θ at b), v along the
// local y axis (a quarter turn counterclockwise from the member axis), θ counterclockwise.
// A downward beam load or a rightward column load is a load along −y.
Vec6 NodalLoads(const Member& e, double L) {
  Vec6 f{};
  // Five-point Gauss–Legendre on [−1, 1] is exact up to degree 9; a linear load times a cubic
  // shape is degree 4, so the distributed-load integral is exact.
  static const double gx[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                               0.5384693101056831, 0.9061798459386640};
  static const double gw[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                               0.4786286704993665, 0.2369268850561891};
  double n[4], dn[4];
  for (const Load& l : e.loads) {
    if (l.kind == Load::Distributed) {
      // Maps [x1, x2] onto [−1, 1]; half is the Jacobian of that map.
      const double half = (l.x2 - l.x1) / 2, mid = (l.x1 + l.x2) / 2;
      for (int g = 0; g < 5; ++g) {
        const double x = mid + half * gx[g];
        // A zero-length load range would divide 0 by 0, so t is set to 0; half is then 0 and the
        // load adds nothing.
        const double t = l.x2 == l.x1 ? 0 : (x - l.x1) / (l.x2 - l.x1);
        // The minus sign turns the frame's load direction into local −y.
        const double w = -(l.q1 + (l.q2 - l.q1) * t) * half * gw[g];
        Shapes(x, L, n, dn);
        f[1] += w * n[0]; f[2] += w * n[1]; f[4] += w * n[2]; f[5] += w * n[3];
      }
    } else if (l.kind == Load::Point) {
      Shapes(l.a, L, n, dn);
      const double w = -l.value;
      f[1] += w * n[0]; f[2] += w * n[1]; f[4] += w * n[2]; f[5] += w * n[3];
    } else {
      // A couple does work through the slope, so its equivalent loads use dn rather than n.
      Shapes(l.a, L, n, dn);
      const double c = -l.value;  // counterclockwise couple
      f[1] += c * dn[0]; f[2] += c * dn[1]; f[4] += c * dn[2]; f[5] += c * dn[3];
    }
  }
  return f;
}

}  // namespace

// Numbers the free degrees of freedom, assembles a dense global K and F from each member through
// T, solves by elimination, then recovers member end forces. A zero pivot returns early with ok
// false and no end forces.
Solution Solve(const Model& m) {
  Solution s;
  const int nn = static_cast<int>(m.nodes.size());
  // −1 marks a restrained degree of freedom; a held node keeps only its rotation (d == 2), a fixed
  // node keeps none.
  std::vector<int> dof(nn * 3, -1);
  int count = 0;
  for (int i = 0; i < nn; ++i)
    for (int d = 0; d < 3; ++d)
      if (!m.nodes[i].fixed && (d == 2 || !m.nodes[i].held)) dof[i * 3 + d] = count++;
  std::vector<double> K(static_cast<size_t>(count) * count, 0.0), F(count, 0.0);
  // Rotates global (X, Y) components into the member's local axes; the rotation component passes
  // unchanged.
  auto T = [](const Geo& g) {
    Mat6 t{};
    for (int k = 0; k < 2; ++k) {
      t[3 * k][3 * k] = g.c; t[3 * k][3 * k + 1] = g.s;
      t[3 * k + 1][3 * k] = -g.s; t[3 * k + 1][3 * k + 1] = g.c;
      t[3 * k + 2][3 * k + 2] = 1;
    }
    return t;
  };
  for (const Member& e : m.members) {
    const Geo g = Geometry(m, e);
    const Mat6 k = LocalK(e.I, g.L), t = T(g);
    Mat6 kg{};  // Tᵀ k T
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        double v = 0;
        for (int p = 0; p < 6; ++p)
          for (int q = 0; q < 6; ++q) v += t[p][i] * k[p][q] * t[q][j];
        kg[i][j] = v;
      }
    const Vec6 fl = NodalLoads(e, g.L);
    Vec6 fg{};
    for (int i = 0; i < 6; ++i)
      for (int p = 0; p < 6; ++p) fg[i] += t[p][i] * fl[p];
    int map[6];
    for (int d = 0; d < 3; ++d) {
      map[d] = dof[e.a * 3 + d];
      map[3 + d] = dof[e.b * 3 + d];
    }
    for (int i = 0; i < 6; ++i) {
      // Rows and columns of restrained degrees of freedom are dropped, so no support reactions are
      // formed.
      if (map[i] < 0) continue;
      F[map[i]] += fg[i];
      for (int j = 0; j < 6; ++j)
        if (map[j] >= 0) K[static_cast<size_t>(map[i]) * count + map[j]] += kg[i][j];
    }
  }
  // Gaussian elimination with partial pivoting.
  std::vector<double> u = F;
  for (int c = 0; c < count; ++c) {
    int piv = c;
    for (int r = c + 1; r < count; ++r)
      if (std::fabs(K[static_cast<size_t>(r) * count + c]) >
          std::fabs(K[static_cast<size_t>(piv) * count + c]))
        piv = r;
    // A zero pivot even after choosing the largest entry means K is singular.
    if (K[static_cast<size_t>(piv) * count + c] == 0) return s;
    if (piv != c) {
      for (int j = 0; j < count; ++j)
        std::swap(K[static_cast<size_t>(c) * count + j], K[static_cast<size_t>(piv) * count + j]);
      std::swap(u[c], u[piv]);
    }
    const double d = K[static_cast<size_t>(c) * count + c];
    for (int r = c + 1; r < count; ++r) {
      const double f = K[static_cast<size_t>(r) * count + c] / d;
      // Rows already zero in this column need no elimination.
      if (f == 0) continue;
      for (int j = c; j < count; ++j)
        K[static_cast<size_t>(r) * count + j] -= f * K[static_cast<size_t>(c) * count + j];
      u[r] -= f * u[c];
    }
  }
  // Back substitution on the upper-triangular K left by elimination.
  for (int c = count - 1; c >= 0; --c) {
    double v = u[c];
    for (int j = c + 1; j < count; ++j) v -= K[static_cast<size_t>(c) * count + j] * u[j];
    u[c] = v / K[static_cast<size_t>(c) * count + c];
  }
  // Member end forces: f = k·T·d − equivalent loads.
  for (const Member& e : m.members) {
    const Geo g = Geometry(m, e);
    const Mat6 k = LocalK(e.I, g.L), t = T(g);
    Vec6 dg{}, dl{};
    for (int d = 0; d < 3; ++d) {
      const int ia = dof[e.a * 3 + d], ib = dof[e.b * 3 + d];
      // Restrained degrees of freedom have zero displacement.
      dg[d] = ia >= 0 ? u[ia] : 0;
      dg[3 + d] = ib >= 0 ? u[ib] : 0;
    }
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) dl[i] += t[i][j] * dg[j];
    const Vec6 fl = NodalLoads(e, g.L);
    Vec6 f{};
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) f[i] += k[i][j] * dl[j];
      // fl holds equivalent nodal loads, so subtracting them from k·d leaves the forces the
      // member's ends actually carry.
      f[i] -= fl[i];
    }
    EndForces r;
    // Local rotations are counterclockwise positive while the report's end moments are clockwise,
    // hence the negations; f[3] is the force at b along the member axis, which is tension when
    // positive.
    r.Ma = -f[2];
    r.Mb = -f[5];
    r.Va = f[1];
    r.Vb = -f[4];
    r.N = f[3];
    s.ends.push_back(r);
  }
  s.ok = true;
  return s;
}

// Statics from the left end: v = Ma + Va·x less every load to the left of x. For a uniform q over
// [0, L] with Ma = 0 and Va = qL/2, at x = L/2 the Simpson term is (L/12)(qL/2 + qL) = qL²/8, so v
// = qL²/4 − qL²/8 = qL²/8.
double MomentAt(const Model& m, const Solution& s, int i, double x) {
  const Member& e = m.members[i];
  const EndForces& r = s.ends[i];
  double v = r.Ma + r.Va * x;  // left end moment (sagging) and left shear
  for (const Load& l : e.loads) {
    if (l.kind == Load::Distributed) {
      // Only the part of the load left of x counts; a load entirely to the right is skipped.
      const double x2 = std::min(l.x2, x);
      if (x2 <= l.x1) continue;
      // integral of −q(s)·(x − s) over [x1, x2], exact for a linear q (Simpson)
      auto q = [&](double s2) {
        const double t = l.x2 == l.x1 ? 0 : (s2 - l.x1) / (l.x2 - l.x1);
        return l.q1 + (l.q2 - l.q1) * t;
      };
      const double xm = (l.x1 + x2) / 2;
      // q(s)·(x − s) is quadratic in s, so Simpson's rule gives the integral exactly.
      v -= (x2 - l.x1) / 6 *
           (q(l.x1) * (x - l.x1) + 4 * q(xm) * (x - xm) + q(x2) * (x - x2));
    } else if (l.kind == Load::Point) {
      // The strict < leaves a point load exactly at x out of the moment there.
      if (l.a < x) v -= l.value * (x - l.a);
    } else {
      if (l.a < x) v += l.value;
    }
  }
  return v;
}

}  // namespace ref
