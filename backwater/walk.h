// The input walk of New and the check walk: the section dialogs in their fixed order, each
// shown again while Retry is 1, and the one-line prompts for the sections and levels beyond
// the dialogs' 40 sections and 30 levels.
#pragma once
#include <functional>

#include "backwater/model.h"

namespace backwater {

// Where the bridge program's walk differs.
struct WalkOptions {
  const char* placeSymbol = "AA2";           // the place name in the prompts
  std::function<void(Project&)> beforeReaches;  // runs before Form1C (check walk)
};

// Walks the dialogs and prompts over `work` with the Mode it has (0: New, which sizes the
// arrays after Form1A and asks the split question; 1: check, which keeps sizes and split).
void RunSectionWalk(Project& work, const WalkOptions& options = {});

}  // namespace backwater
