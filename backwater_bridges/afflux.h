// The afflux at a bridge or a weir-bridge: the rise of head at which the spans, each a weir
// with side contraction and submergence, pass the river's discharge, and the level upstream.
#pragma once
#include <string>
#include <vector>

#include "backwater_bridges/model.h"

namespace backwater_bridges {

struct Span {
  Real B = 0;  // clear width, m
  Real D = 0;  // bottom elevation, or the crest on a weir, m
};

// What the computation hands over for structure IX.
struct AffluxInput {
  int IX = 0;
  int N4 = 0;          // its section (printed only)
  std::string Kind;    // "建桥" selects the bridge table, every other type the weir table
  Real MM = 0;         // discharge coefficient m
  Real EE1 = 0;        // side-contraction coefficient ε
  std::vector<Span> spans;
  Real H1 = 0;         // level just downstream, m
  Real QB = 0;         // discharge, m³/s
  Real WW = 0;         // flow area of the section at its level, m²
};

struct SpanResult {
  Real H = 0;    // depth over the bottom or crest, m
  Real H0 = 0;   // head over the bottom or crest upstream, m
  Real QC = 0;   // discharge of the span, m³/s
  Real SIG = 1;  // submergence coefficient σ
  Real AC = 0;   // flow area, m²
  Real VC = 0;   // mean velocity, m/s
};

struct Afflux {
  bool ok = false;
  std::string error;  // why no rise of head passes the discharge (structure named)
  bool bridge = true;  // the bridge table was used
  Real DZ = 0, V1 = 0, H2 = 0, SumQ = 0, SumA = 0;
  std::vector<SpanResult> spans;  // one per span, in order
};

// σ at the ratio r = H/H0 from the bridge or the weir table: 1 below the table's first node
// (free flow), the node's value at a node, the straight line between nodes, 0 from r = 1 on.
Real Sigma(bool bridge, Real r);

// How the steps of 0.00001 m are walked: one after another, or (when every span's discharge
// grows with the rise, as it does for widths and coefficients that are not negative) by
// halving over the step count, which lands on the same step.
enum class Walk { Stepwise, Halving };

// Searches the rise of head DZ in steps of 0.00001 m from its start until the span
// discharges sum to QB within 0.01 m³/s; when a step passes the discharge, or the steps run
// out, the rise is bracketed and halved instead.
Afflux ComputeAfflux(const AffluxInput& in, Walk walk = Walk::Halving);

// The step search's bound: 400 000 steps (4 m of rise) before the bracket takes over.
inline constexpr long kAffluxStepCap = 400000;

}  // namespace backwater_bridges
