// The add-a-level tool's computation: one new level above the top of a chosen section, its
// elevation raised by a height and its widths continuing the line through the top two levels.
#pragma once
#include <string>

#include "backwater/model.h"

namespace backwater {

struct LevelProposal {
  int section = 0;
  int top = 0;    // the present top level t
  int level = 0;  // the new level's number k = t + 1
  Real dz = 0;    // Z(t) − Z(t−1)
  Real z = 0;     // proposed elevation Z(t) + h
  Real by = 0;    // main width continued: BY(t) + (BY(t) − BY(t−1))·h / dz
  Real bl = 0;    // side width continued likewise
};

// Why a section cannot be raised: outside 0..N, a single level, two equal top elevations;
// empty when it can.
std::string SectionProblem(const Project& p, int section);

// The section the tool proposes first: `wanted` when it can be raised, else the highest
// section that can (after Open the tool starts from N + 1, which names no section); `wanted`
// when none can, so that its prompt says why.
int ProposedSection(const Project& p, int wanted);

// The proposal for raising section `section` by h metres, or an empty proposal with the reason
// in *why: a section outside 0..N, a section with a single level, a height that is not
// positive, two equal top elevations, or a project that would outgrow its tables.
bool ProposeLevel(const Project& p, int section, double h, LevelProposal* out, std::string* why);

// Why the confirmed values cannot stand as the new top level of the section (an elevation
// not above the present top, a negative width); empty when they can.
std::string NewLevelProblem(const Project& p, int section, Real z, Real by, Real bl);

// Appends (z, by, bl) as the new top level of the section; MN grows by one when the section
// had the highest level number. Every other value, the areas below level 0 included, stays.
void AppendLevel(Project& p, int section, Real z, Real by, Real bl);

}  // namespace backwater
