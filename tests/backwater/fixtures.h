// Small backwater projects for the tests: worked example 1 of the help text, the 11-line
// file of two sections, and prismatic rectangular rivers on a uniform slope.
#pragma once
#include <string>
#include <vector>

#include "backwater/help_text.h"
#include "backwater/model.h"

namespace backwater::testing {

// One level of a section table: elevation, main width, side width.
struct Level {
  Real z, by, bl;
};

// Sets section i's levels (M(i) = levels - 1) and its area below level 0.
inline void SetSection(Project& p, int i, const std::vector<Level>& levels, Real wy0) {
  p.M[i] = static_cast<Real>(levels.size() - 1);
  for (size_t j = 0; j < levels.size(); ++j) {
    p.Z(i, j) = levels[j].z;
    p.BY(i, j) = levels[j].by;
    p.BL(i, j) = levels[j].bl;
  }
  p.Wy(i, 0) = wy0;
}

inline void SetReach(Project& p, int i, const std::string& place, Real l, Real q, Real n0,
                     Real nl = 0) {
  p.AA2[i] = place;
  p.L[i] = l;
  p.Q[i] = q;
  p.N0[i] = n0;
  p.NL[i] = nl;
}

// A project of n reaches and levels 0..mn per section, sized, with its header values.
inline Project Header(const std::string& name, int n, int mn, Real a, Real c1, Real z0,
                      const std::string& split) {
  Project p;
  p.ProjectName = name;
  p.N = static_cast<Int>(n);
  p.MN = static_cast<Int>(mn);
  p.A = a;
  p.C1 = c1;
  p.Z0 = z0;
  p.L0 = 0;
  p.Split = split;
  p.Dimension();
  return p;
}

// Worked example 1 of the help text (four reaches, main and side channel apart), with place
// names.
inline Project Example1() {
  Project p = ExampleOne();
  const char* names[] = {"河口", "甲村", "乙村", "丙村", "丁村"};
  for (int i = 0; i <= 4; ++i) p.AA2[i] = names[i];
  return p;
}

// Two sections of two levels each, one channel: the project file has 11 lines.
inline Project TwoSections() {
  Project p = Header("小河", 1, 1, 1.1f, -0.33f, 34.8f, kNo);
  p.AA2[0] = "河口";
  SetReach(p, 1, "上游", 300, 50, 0.033f);
  SetSection(p, 0, {{34, 45, 0}, {36, 55, 0}}, 5);
  SetSection(p, 1, {{35, 35, 0}, {38, 50, 0}}, 6);
  return p;
}

// A prismatic rectangular river: `reaches` reaches of `length` m on the bed slope `slope`,
// width `b`, roughness `n`, discharge `q`. Each section's table runs from `below` m under
// its bed-level-plus-`from` to `height` m above in 0.5 m steps; the area below level 0 is
// the rectangle under it. The mouth level is Z0 = bed + depth0.
inline Project Rectangular(int reaches, Real length, double slope, Real b, Real n, Real q,
                           double depth0, double from = 0.2, double height = 4) {
  const int levels = static_cast<int>(height / 0.5) + 1;
  const double bed0 = 100;
  Project p = Header("矩形河道", reaches, levels - 1, 1, 0, static_cast<Real>(bed0 + depth0), kNo);
  p.AA2[0] = "河口";
  for (int i = 0; i <= reaches; ++i) {
    const double bed = bed0 + slope * length * i;
    std::vector<Level> table;
    for (int j = 0; j < levels; ++j)
      table.push_back({static_cast<Real>(bed + from + 0.5 * j), b, 0});
    SetSection(p, i, table, static_cast<Real>(b * from));
    if (i > 0) SetReach(p, i, "断面" + std::to_string(i), length, q, n);
  }
  return p;
}

}  // namespace backwater::testing
