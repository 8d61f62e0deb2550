// What a completed computation leaves for the report viewer and the profile drawing: the
// computed profile and the counts and lengths of the project as it was computed.
#pragma once
#include <vector>

#include "backwater/model.h"

namespace backwater {

struct Results {
  Int N = 0;   // sections 0..N as computed
  Int MN = 0;  // highest level number as computed (the viewer's page-2 rule)
  Real Z0 = 0;
  std::vector<Real> L;     // reach lengths, m (L(0) has no meaning)
  std::vector<Real> ZC;    // water level of each section, m
  std::vector<Real> XI;    // loss coefficient in effect for each reach
  std::vector<Real> WW;    // flow area at the computed level, m²
  std::vector<Real> KK;    // conveyance at the computed level
  std::vector<Real> V;     // mean velocity, m/s
  std::vector<Real> SumL;  // station from the mouth, m
  std::vector<Real> KM;    // kilometre part of the station
  std::vector<Real> MT;    // metre part of the station

  // Sized for the project (all zero), with its counts, Z0 and lengths, and the stations:
  // SumL(0) = L0, SumL(i) = SumL(i-1) + L(i); KM = Int(SumL / 1000), MT = SumL - 1000·KM.
  static Results For(const Project& p);
};

// Page 2 of the report ("HD-2B.out") holds the result table when N·MN > 40 or N > 10.
bool HasSecondPage(int n, int mn);

}  // namespace backwater
