// The box-culvert project in memory: the frame's data model used with two node levels
// (bottom slab, top slab), the walls as columns and the slabs as beams, plus the culvert's
// own header values: cells, axis height and the two slab thicknesses.
#pragma once
#include "frame/model.h"

namespace culvert {

using frame::Int;
using frame::Real;
using frame::kDown;
using frame::kLeft;
using frame::kRight;
using frame::kUp;
using frame::List;
using frame::NodeEnds;

struct Project : frame::Project {
  Int P3 = 0;       // cells (箱涵孔数); P = P3 + 1 walls
  Real HHH1 = 0;    // axis height of the cells, m
  Real HHH2 = 0;    // top-slab thickness, m
  Real HHH3 = 0;    // bottom-slab thickness, m

  bool operator==(const Project&) const = default;
};

// The level of the bottom slab and of the top slab.
inline constexpr int kBottom = 1;
inline constexpr int kTop = 2;
// The most cells a culvert can have: two levels of P3 + 1 nodes within a 16-bit count.
inline constexpr int kMostCells = 16382;

// The shape that the header fixes: two levels, P3 + 1 walls, no cantilevers.
void SetShape(Project& p);

// Level heights from the axis height: H1(2) = HHH1, H1(1) = 1e-05 × HHH1.
void SetLevels(Project& p);

// The section table from the wall thicknesses, which stand in H2(J, up) for the bottom
// nodes J = 1 .. P, and the two slab thicknesses: every member one metre wide, the slabs
// on both levels, each wall from end 0 of its bottom node to end 2 of its top node.
void FillSections(Project& p);

}  // namespace culvert
