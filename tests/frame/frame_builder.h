// Test frames described once and turned both into a frame project (with fixed-end values
// from textbook formulas) and into the direct-stiffness reference model.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "frame/model.h"
#include "tests/frame/reference/stiffness.h"

namespace frametest {

using Section = std::pair<double, double>;  // width, height; {0, 0} = no member

struct Cantilever {
  int node = 0;
  bool left = true;  // out of end 3 of a row-1 node, else out of end 1 of a row-P node
  Section section{0.25, 0.4};
  double length = 0;
  // Loads along the cantilever, x from its left end (the tip of a left cantilever).
  std::vector<ref::Load> loads;
};

struct TestFrame {
  std::string name = "测试";
  int N = 1, P = 2;
  std::vector<double> L1, H1;        // 1-based, index 0 unused
  std::vector<Section> beam, column; // by node: right beam, lower column
  // Loads by node: the right beam of n; the column whose top is n (a compound column's
  // loads are given at its top node, x from its foot over both storeys).
  std::vector<std::vector<ref::Load>> beamLoads, columnLoads;
  std::vector<Cantilever> cantilevers;

  int Node(int storey, int row) const { return row + (storey - 1) * P; }
};

// A regular frame: every beam and column present with the given sections.
TestFrame Regular(int n, int p, std::vector<double> spans, std::vector<double> heights,
                  Section beam = {0.25, 0.5}, Section column = {0.3, 0.4});

ref::Load Uniform(double q, double len);
ref::Load Partial(double q, double from, double to);
ref::Load Triangle(double qStart, double qEnd, double len);
ref::Load Point(double p, double a);
ref::Load Moment(double m, double a);

// The project of the frame: geometry, sections, fixed-end values, storey moments.
frame::Project MakeProject(const TestFrame& f);

// Runs the analysis and compares every end moment, midspan moment, shear, axial force
// and base value with the direct-stiffness solution; failures name the quantity.
void ExpectMatchesReference(const TestFrame& f, double tolerance = 1e-4);

// The help text's example: 2 storeys, 3 rows, spans 4.5, heights 3.6 and 3.3, the
// sections of its table (columns 0.4 wide, 0.6 to 1.11 high; beams 0.4 × 1.105 and
// 0.4 × 0.962), the right column compound over both storeys, 0.3 t/m on the left column
// over both storeys.
TestFrame HelpExample();

}  // namespace frametest
