// The pressure under a base, or on a section, of width b that carries a vertical force N at the
// eccentricity e from its middle: the trapezoid (N / b)(1 ± 6e / b) of both walls' reports.
#pragma once

namespace wall {

struct EdgePressures {
  double toe = 0;   // (N / b)(1 + 6e / b), at the edge the force leans towards
  double heel = 0;  // (N / b)(1 - 6e / b), at the other edge
};

inline EdgePressures PressureAtEdges(double N, double b, double e) {
  return {(N / b) * (1 + 6 * e / b), (N / b) * (1 - 6 * e / b)};
}

}  // namespace wall
