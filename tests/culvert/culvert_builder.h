// Test culverts described once and turned both into a culvert project, through the slab and
// wall load tables as the walk fills them, and into the direct-stiffness reference model of
// the closed frame with its joints held against translation.
#pragma once
#include <string>
#include <vector>

#include "culvert/model.h"
#include "tests/frame/reference/stiffness.h"

namespace culverttest {

struct TestCulvert {
  std::string name = "测试";
  std::vector<double> spans;       // cell widths, left to right
  double height = 2.0;             // axis height
  double top = 0.3, bottom = 0.4;  // slab thicknesses
  std::vector<double> walls;       // wall thicknesses, left to right (spans + 1)
  // Loads in the load tables' directions: a slab's downward, a wall's from left to right,
  // x from the slab's left end or the wall's foot. Slab loads by cell (0-based) on each
  // level; wall loads by wall (0-based).
  std::vector<std::vector<ref::Load>> topLoads, bottomLoads, wallLoads;

  int P() const { return static_cast<int>(spans.size()) + 1; }
};

// Cells of the given widths, every wall `wall` thick, no loads.
TestCulvert Box(std::vector<double> spans, double height, double top, double bottom,
                double wall);

// The project: header, geometry and sections as the walk sets them, and every slab and
// wall load entered through the load tables' boxes.
culvert::Project MakeProject(const TestCulvert& c);

// Computes the project and compares every end moment, midspan moment and shear with the
// exact solution, and every axial force and wall reaction with the joint equilibrium of
// the exact shears, each within `tolerance` of the largest value of its kind.
void ExpectMatchesReference(const TestCulvert& c, double tolerance = 1e-4);

}  // namespace culverttest
