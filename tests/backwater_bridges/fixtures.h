// Pellisk projects for the tests: worked example 1 of the backwater help with structures
// added, and a river of eleven reaches whose result table goes to page 2.
#pragma once
#include <string>

#include "backwater_bridges/afflux.h"
#include "backwater_bridges/model.h"
#include "tests/backwater/fixtures.h"

namespace backwater_bridges::testing {

inline Project FromRiver(const backwater::Project& river) {
  Project p;
  static_cast<backwater::Project&>(p) = river;
  return p;
}

inline void SetStructure(Project& p, int ii, int section, const std::string& kind, Real mm,
                         Real ee1, const std::vector<Span>& spans) {
  p.N4[ii] = static_cast<Int>(section);
  p.Kind[ii] = kind;
  p.MM[ii] = mm;
  p.EE1[ii] = ee1;
  p.CC[ii] = static_cast<Int>(spans.size());
  for (size_t c = 0; c < spans.size(); ++c) {
    p.B(ii, static_cast<int>(c) + 1) = spans[c].B;
    p.D(ii, static_cast<int>(c) + 1) = spans[c].D;
  }
}

// The smallest river Pellisk computes: the mouth of two levels and one reach up to a section
// of three (every section above the mouth is interpolated through three levels).
inline Project SmallRiver() {
  Project p = FromRiver(backwater::testing::Header("小河", 1, 2, 1.1f, -0.33f, 34.8f, backwater::kNo));
  p.AA2[0] = "河口";
  backwater::testing::SetReach(p, 1, "上游", 300, 50, 0.033f);
  backwater::testing::SetSection(p, 0, {{34, 45, 0}, {36, 55, 0}}, 5);
  backwater::testing::SetSection(p, 1, {{35, 35, 0}, {38, 50, 0}, {40, 60, 0}}, 6);
  return p;
}

// Worked example 1 with a bridge of three spans at section 2, a bridge at the last section
// (numbered before the last structure) and a weir-bridge at section 3.
inline Project ExampleWithStructures() {
  Project p = FromRiver(backwater::testing::Example1());
  p.Bridge = backwater::kYes;
  p.K4 = 3;
  p.MCC = 3;
  p.DimensionStructures();
  SetStructure(p, 1, 2, kBridgeKind, 0.355f, 0.9f, {{10, 36.2f}, {10, 36.2f}, {10, 36.2f}});
  SetStructure(p, 2, 4, kBridgeKind, 0.355f, 0.85f, {{12, 37.6f}, {12, 37.8f}});
  SetStructure(p, 3, 3, kWeirKind, 0.4f, 0.95f, {{40, 37.8f}});
  return p;
}

// Eleven reaches of a prismatic river without structures: the result table on page 2.
// Section 6 keeps only four levels, which the water overtops; section 3 has a Latin name.
inline Project ElevenReaches() {
  Project p =
      FromRiver(backwater::testing::Rectangular(11, 200, 0.0005, 30, 0.03f, 90, 2.0, 0.2, 2.5));
  p.M[6] = 3;
  p.AA2[3] = "Bridge3";
  p.Bridge = backwater::kNo;
  return p;
}

}  // namespace backwater_bridges::testing
