// Bounds on the discharge the single-precision section formula gives over a whole range of
// the quantity a search steps (depth, bottom width or roughness), with every rounding of the
// stepping computation accounted for: what lets a search rule out a stretch of values at once.
#pragma once

namespace open_channel {

// The discharges any value of the range can give, or usable = false when the range may hold
// a value whose section cannot be computed (no section, a value beyond single precision) or
// whose numbers are too small for the bound.
struct QcRange {
  bool usable = false;
  double lo = 0, hi = 0;
};

// The fixed quantities of a scheme as the section formula reads them (single-precision
// values, widened to double), with the terms of Pavlovsky's exponent Y = α − β·√R and the
// hydraulic radius at which (Y + ½)·ln R peaks, worked out once for a search.
struct SectionInputs {
  SectionInputs(double M, double n, double J);
  double M, n, J;
  double alpha, beta;
  double peakRootR;  // √R of the peak; infinite when (Y + ½)·ln R only rises
};

// Kind 1: depths h1..h2, each with its best-section width (float)((sqrt(M²+1) − M)·2·H).
QcRange BestSectionRange(const SectionInputs& in, double h1, double h2);
// Kind 2: depths h1..h2 with the bottom width B.
QcRange DepthRange(const SectionInputs& in, double B, double h1, double h2);
// Kind 3: bottom widths b1..b2 with the depth H.
QcRange WidthRange(const SectionInputs& in, double H, double b1, double b2);
// Kind 6: roughnesses n1..n2 of the section whose area W and hydraulic radius R are given.
QcRange RoughnessRange(double W, double R, double J, double n1, double n2);

}  // namespace open_channel
