// Pellisk's step solver: the level of a river section from the known level of the section
// below it, by the standard step method with a three-point interpolation and secant steps.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/numtext.h"

namespace backwater_bridges {

using common::Int;
using common::Real;

// One section's level table as the solver reads it, levels 0..M: elevation, main and side
// width, main and side area below the level, total area and total conveyance at the level.
struct SectionTable {
  std::vector<Real> Z, BY, BL, Wy, WL, W, K;
  int Top() const { return static_cast<int>(Z.size()) - 1; }  // M as a whole number
};

// The table of one section from its levels (elevation, main and side width) and its area
// below level 0, with the roughness of its own reach: areas below every level by trapezoids,
// the total area (0 at level 0) and the conveyance at every level.
SectionTable MakeTable(const std::vector<Real>& Z, const std::vector<Real>& BY,
                       const std::vector<Real>& BL, Real Wy0, Real n0, Real nl);

// A section evaluated at one level: its bracket of table levels and its widths, areas,
// hydraulic radii and conveyances (main channel, side channel, total).
struct Elements {
  int I1 = 0;
  Real HH = 0, bby = 0, bbL = 0, WWY = 0, WWL = 0, WW = 0, RY = 0, RL = 0;
  Real kkY = 0, kkL = 0, KK = 0;
};

// The bracket of table levels around `hh`: I1 with Z(I1) <= hh <= Z(I1+1), the end bracket
// when hh lies outside the table.
int Bracket(const SectionTable& t, Real hh);

// Widths, areas, radii and conveyances at `hh` with the roughness n0 (main) and nl (side);
// outside the table the end bracket is extended on its straight line. Nothing when the
// section carries no flow there: a width or area below 0, a total area or conveyance of 0
// or below, or a value that is not a number.
std::optional<Elements> Evaluate(const SectionTable& t, Real hh, Real n0, Real nl);

// Energy value of a section at its level with the loss coefficient xi, the friction half of
// the reach taken off (sign -1, upstream end) or added (sign +1, downstream end).
Real Energy(Real level, const Elements& e, Real Q, Real A, Real xi, Real L, int sign);

// A trial level outside the upstream section's table, reported on the result page and in
// the main window; the computation goes on with the straight-line extension.
struct RangeWarning {
  bool above = true;  // above the top level; otherwise below level 0
  int section = 0;    // the upstream section I+1
  int top = 0;        // its top level number M(I+1)
};

// One reach, from section I (level known) to section I+1.
struct Reach {
  const SectionTable* down = nullptr;
  const SectionTable* up = nullptr;
  int I = 0;          // the downstream section
  Real zDown = 0;     // ZC(I)
  Real Q = 0;         // discharge of reach I+1
  Real n0 = 0, nl = 0;  // roughness of reach I+1
  Real L = 0;         // length of reach I+1
  Real A = 0, C1 = 0;
};

struct ReachResult {
  bool ok = false;
  std::string error;          // why the reach could not be solved (section named)
  Real ZC = 0;                // the level of section I+1
  Elements up;                // section I+1 at that level
  Real V = 0;                 // Q / WW there
  Real XI = 0;                // the loss coefficient that stood
  Real vDown = 0;             // velocity of section I at ZC(I), for the expansion test
  std::vector<RangeWarning> warnings;  // in the order they arose
};

// Solves reach I+1: with C1 != 0 first with the expansion loss, and again without it when
// the flow does not slow down going downstream.
ReachResult StepReach(const Reach& r);

// The bound on secant steps before the search falls back to bisection.
inline constexpr int kSecantCap = 60;

}  // namespace backwater_bridges
