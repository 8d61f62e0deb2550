// Quarnel's step computation: the water level of every section, upstream from the mouth, by
// the standard step method with a level search in fixed small steps, and the report pages.
#pragma once
#include <string>
#include <vector>

#include "backwater/model.h"
#include "backwater/report.h"
#include "backwater/results.h"
#include "backwater/sections.h"

namespace backwater {

// The most evaluations one pass of the level search makes before it gives up.
constexpr long kTrialCap = 1000000;

// How the search of one reach ended.
enum class ReachEnd {
  Converged,  // the energy balance closes within the tolerance
  Capped,     // the trial cap was reached: the current trial stands, not converged
  TooHigh,    // a raised trial reached the top level of the upstream section
  TooLow,     // a lowered trial reached level 0 of the upstream section
  Overflow    // the energy terms are not finite numbers (zero area or conveyance, overflow)
};

// Reach i + 1, from the known level r.ZC[i] of section i: fills ZC, WW, KK, V of section i + 1
// (and WW, KK, V of section i) and XI(i + 1). `capNotice` counts the passes that hit the cap.
// Section i must lie within its table (for section 0 checked by the caller).
ReachEnd StepReach(const Project& p, const AreaTables& t, Results& r, int i, int* capNotices);

// One computation.
struct Computation {
  std::string refusal;               // data refused before computing: nothing computed or written
  bool completed = false;            // ran to its end: the results and pages stand
  std::vector<std::string> notices;  // messages shown along the way, in order
  std::string stop;                  // why it stopped early (the pages hold what was written)
  std::vector<int> capped;           // sections whose level ended at the trial cap
  Results results;
  Pages pages;
  std::string Closing() const;       // the message at a completed end
};

Computation Compute(const Project& p);

}  // namespace backwater
