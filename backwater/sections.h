// Level tables and hydraulic elements: the area below every tabulated level, and one section
// evaluated at one water level (widths, areas, hydraulic radii and conveyances by linear
// interpolation between the two tabulated levels around it).
#pragma once
#include <optional>

#include "backwater/model.h"

namespace backwater {

// Areas below each level, built once per computation: main channel (level 0 as entered) and
// side channel (0 at level 0). Each layer between two levels is a trapezoid.
struct AreaTables {
  LevelTable Wy;
  LevelTable WL;
};
AreaTables BuildAreaTables(const Project& p);

// One section at one level.
struct Elements {
  Real bby = 0, bbL = 0;  // main and side width, m
  Real WWY = 0, WWL = 0;  // main and side flow area, m²
  Real WW = 0;            // total flow area
  Real RY = 0, RL = 0;    // hydraulic radii, m
  Real kkY = 0, kkL = 0;  // conveyances
  Real KK = 0;            // total conveyance
};

// The roughness row of section u: its own reach, section 0 that of reach 1.
int RoughnessRow(const Project& p, int u);

// Section u at level HH. A level above the top of the table is refused (nullopt); one below
// level 0 is taken on the straight line through levels 0 and 1. The section needs two levels.
std::optional<Elements> Evaluate(const Project& p, const AreaTables& t, int u, Real HH);

}  // namespace backwater
