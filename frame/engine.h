// The frame analysis: relative stiffnesses, sway factors, distribution factors, the
// iteration with joint translation, and the final end moments, shears, axial forces and
// base values. Failures come back as a message naming the member or storey.
#pragma once
#include <string>

#include "frame/engine_steps.h"
#include "frame/model.h"

namespace frame {

// What the iteration leaves besides the result tables: report page 1 prints it.
struct Analysis {
  NodeEnds<Real> Stiffness;  // relative linear stiffness of each member end
  NodeEnds<Real> Factor;     // distribution factor of each member end
  List<Real> SFC;            // sway factor of the lower column of node n
  List<Real> SMC;            // sway moment of the lower column of node n
  NodeEnds<Real> MR;         // rotation moment of each member end
  int Passes = 0;            // passes made
};

struct ComputeOutcome {
  bool ok = false;
  std::string message;  // why the frame was refused (Chinese), empty on success
};


// Checks that the frame in `p` can be computed; the message names the member or storey.
ComputeOutcome CheckFrame(const Project& p);

// Computes the frame held in `p`. On success fills `a` and the result tables of `p`
// (M, MM, Q, NA, MG, QG, VG) and sets p.Rounds to the passes made: at least 21, then
// until what is left to change is below 1e-6 of the largest moment. A frame that will not
// settle within `maxPasses` is refused as soon as that shows. On failure returns the
// reason (a.Passes: the passes made) and leaves `p` as it was, except that results beyond
// the range of a real are cleared and Rounds set to 0.
ComputeOutcome Analyse(Project& p, Analysis& a, int maxPasses = kMaxPasses);

// Texts of the refusals.
inline constexpr const char* kNoProject = "文件未打开或未建立，或其它错误。";

}  // namespace frame
