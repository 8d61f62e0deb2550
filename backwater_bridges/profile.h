// Pellisk's water-surface profile drawing: the backwater programs' pages with, at every
// structure's section, a note of its upper and lower water levels and a step of the water
// surface from the level below the structure to the level above it.
#pragma once
#include <string>

#include "backwater/profile_drawing.h"
#include "backwater_bridges/compute.h"

namespace backwater_bridges {

// The note of structure ix: "2号桥或陂； 上水位=105.23； 下水位=104.90".
std::string StructureNote(int ix, Real h2, Real h1);

// The pages for the window or the printer; with structures computed, each page carries their
// notes and steps, otherwise it is the backwater programs' page as it stands.
draw::Sheet BuildProfile(const Results& r, draw::Target target);

}  // namespace backwater_bridges
