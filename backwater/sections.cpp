// Level tables and hydraulic elements (see sections.h). Every expression is evaluated in
// double precision and stored in single precision, as the stepping search expects.
#include "backwater/sections.h"

#include <cmath>

namespace backwater {

namespace {

Real F(double v) { return static_cast<Real>(v); }

// Hydraulic radius with the wetted perimeter taken as the width plus twice the mean depth.
Real Radius(Real area, Real width) {
  return width != 0 ? F(area / (width + 2.0 * area / width)) : 0;
}

// Manning: R^(2/3) · area / n.
Real Conveyance(Real radius, Real area, Real n) {
  return radius != 0 ? F(std::pow(static_cast<double>(radius), 2.0 / 3.0) * area / n) : 0;
}

// The bracket level j: Z(u,j) ≤ HH ≤ Z(u,j+1); 0 below the table.
int Bracket(const Project& p, int u, Real HH) {
  if (HH < p.Z(u, 0)) return 0;
  const int top = p.Top(u);
  int j = 0;
  while (j + 1 < top && !(p.Z(u, j) <= HH && HH <= p.Z(u, j + 1))) ++j;
  return j;
}

}  // namespace

AreaTables BuildAreaTables(const Project& p) {
  AreaTables t;
  t.Wy.Resize(p.N + 1, p.MN + 1);
  t.WL.Resize(p.N + 1, p.MN + 1);
  for (int i = 0; i <= p.N; ++i) {
    t.Wy(i, 0) = p.Wy(i, 0);
    for (int j = 1; j <= p.Top(i); ++j) {
      const double dz = static_cast<double>(p.Z(i, j)) - p.Z(i, j - 1);
      t.Wy(i, j) = F(t.Wy(i, j - 1) + dz * (static_cast<double>(p.BY(i, j - 1)) + p.BY(i, j)) / 2);
      t.WL(i, j) = F(t.WL(i, j - 1) + dz * (static_cast<double>(p.BL(i, j - 1)) + p.BL(i, j)) / 2);
    }
  }
  return t;
}

int RoughnessRow(const Project& p, int u) { return u == 0 && p.N >= 1 ? 1 : u; }

std::optional<Elements> Evaluate(const Project& p, const AreaTables& t, int u, Real HH) {
  if (HH >= p.Z(u, 0) && HH > p.Z(u, p.Top(u))) return std::nullopt;
  const int j = Bracket(p, u, HH);
  const double z0 = p.Z(u, j);
  const double dz = static_cast<double>(p.Z(u, j + 1)) - z0;
  const double h = HH - z0;
  Elements e;
  e.bby = F(p.BY(u, j) + (static_cast<double>(p.BY(u, j + 1)) - p.BY(u, j)) * h / dz);
  e.bbL = F(p.BL(u, j) + (static_cast<double>(p.BL(u, j + 1)) - p.BL(u, j)) * h / dz);
  e.WWY = F(t.Wy(u, j) + h * (static_cast<double>(p.BY(u, j)) + e.bby) / 2);
  e.WWL = F(t.WL(u, j) + h * (static_cast<double>(p.BL(u, j)) + e.bbL) / 2);
  e.WW = F(static_cast<double>(e.WWY) + e.WWL);
  e.RY = Radius(e.WWY, e.bby);
  e.RL = Radius(e.WWL, e.bbL);
  const int r = RoughnessRow(p, u);
  e.kkY = Conveyance(e.RY, e.WWY, p.N0[r]);
  e.kkL = Conveyance(e.RL, e.WWL, p.NL[r]);
  e.KK = F(static_cast<double>(e.kkY) + e.kkL);
  return e;
}

}  // namespace backwater
