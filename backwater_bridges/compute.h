// Pellisk's computation: the level tables of every section, the water level stepped from the
// mouth upstream with the afflux at every structure, and what the pages and drawing read.
#pragma once
#include <string>
#include <vector>

#include "backwater_bridges/afflux.h"
#include "backwater_bridges/model.h"
#include "backwater_bridges/solver.h"

namespace backwater_bridges {

// One structure as it was computed: what it was handed and what it gave.
struct StructureRun {
  AffluxInput in;
  Afflux out;
};

// What a completed computation leaves for the pages, the viewer and the profile drawing.
struct Results {
  Int N = 0, MN = 0;       // the counts as computed (the viewer's page rules)
  bool structures = false;  // the afflux at structures was computed
  Real Z0 = 0;
  std::vector<Real> L;      // reach lengths (index 0 unused)
  std::vector<Real> ZC;     // level of each section; at a structure below N its upstream level
  std::vector<Real> SumL, KM, MT;  // station, its kilometre and metre parts
  std::vector<Real> Zstep;  // the level the step gave each section, before any structure
  std::vector<Real> WW;     // total flow area at that level
  std::vector<Real> XI;     // loss coefficient that stood for each reach (C1 or 0)
  Real V0 = 0;              // velocity of section 0 at Z0 with the discharge of reach 1
  // The trial levels outside a table met by the step to each section (index: that section).
  std::vector<std::vector<RangeWarning>> warnings;
  std::vector<Int> N4;            // section of each structure (0..K4, used from 1)
  std::vector<Real> H1, H2;       // levels below and above each structure, 0 where not computed
  std::vector<StructureRun> runs;  // the structures in the order they were computed
};

struct Computation {
  bool ok = false;
  // Why the project cannot be computed, or why the computation stopped (a section or
  // structure named); empty when ok.
  std::string message;
  Results results;
  std::vector<RangeWarning> warnings;  // every warning in the order it arose
};

// The first reason the project cannot be computed, checked before anything is computed:
// the river's data, sections upstream of the mouth with fewer than three levels, reaches
// whose roughness a section evaluated with them needs, structures outside the river or with
// more spans than MCC. Empty when the project can be computed.
std::string ComputeProblem(const Project& p);

// The whole computation. Pages are not written here (see report.h).
Computation Compute(const Project& p);

}  // namespace backwater_bridges
