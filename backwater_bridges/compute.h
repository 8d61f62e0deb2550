// Pellisk's computation: the level tables of every section, the water level stepped from the
// mouth upstream with the afflux at every structure, and what the pages and drawing read.
#pragma once
#include <string>
#include <vector>

#include "backwater/results.h"
#include "backwater_bridges/afflux.h"
#include "backwater_bridges/model.h"
#include "backwater_bridges/solver.h"

namespace backwater_bridges {

// One structure as it was computed: what it was handed and what it gave.
struct StructureRun {
  AffluxInput in;
  Afflux out;
};

// What a completed computation leaves for the pages, the viewer and the profile drawing:
// the river's results (ZC holding, at a structure below the last section, the level above its
// last structure; V the velocity Q(k)/WW(k) of each section at the level the step gave it, the
// mouth's with the discharge of reach 1) and the structures'.
struct Results : backwater::Results {
  bool structures = false;  // the afflux at structures was computed
  std::vector<Real> Zstep;  // the level the step gave each section, before any structure
  // The trial levels outside a table met by the step to each section (index: that section).
  std::vector<std::vector<RangeWarning>> warnings;
  std::vector<Int> N4;            // section of each structure (0..K4, used from 1)
  std::vector<Real> H1, H2;       // levels below and above each structure, 0 where not computed
  std::vector<StructureRun> runs;  // the structures in the order they were computed
};

struct Computation {
  bool ok = false;
  bool refused = false;  // the data was refused before anything was computed
  // Why the project cannot be computed, or why the computation stopped (a section or
  // structure named); empty when ok.
  std::string message;
  Results results;
  std::vector<RangeWarning> warnings;  // every warning in the order it arose
};

// The first reason the project cannot be computed, checked before anything is computed:
// the river's data, sections upstream of the mouth with fewer than three levels, reaches
// whose roughness a section evaluated with them needs, structures outside the river, with
// more spans than MCC, a negative coefficient or a span of negative width. Empty when the
// project can be computed.
std::string ComputeProblem(const Project& p);

// The whole computation. Pages are not written here (see report.h).
Computation Compute(const Project& p);

}  // namespace backwater_bridges
