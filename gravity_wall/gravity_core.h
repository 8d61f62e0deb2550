// Stability and stress check of a gravity retaining wall and its report page "TL-1.out".
#pragma once
#include <filesystem>
#include <string>

#include "wall/wall_data.h"

namespace wall {

inline constexpr const char* kGravityPage = "TL-1.out";

// Every result of one run, unrounded (double), per metre run of wall.
struct GravityResults {
  double L1 = 0, L2 = 0, BD = 0;   // back edge of the crest, point B′, base width
  double W[7] = {}, x[7] = {};     // wall pieces W1..W6 and lever arms (index 0 unused)
  double G[5] = {}, u[5] = {};     // soil pieces G1..G4 and lever arms
  double SW = 0, xW = 0, MW = 0, Wb = 0, xb = 0, Mb0 = 0;
  double a1 = 0;                   // back angle (radians)
  double Ka = 0, delta = 0, Kp = 0;
  double Ea = 0, ya = 0, Ep = 0, yp = 0, E = 0;
  double SV = 0, SMr = 0, SMo = 0, K1 = 0, K2 = 0, x0 = 0;
  double e = 0, SigmaA = 0, SigmaA1 = 0;
  double Ma = 0, Mr1 = 0, Mb = 0, N1 = 0, CB = 0, b1 = 0, eB = 0, SigmaB1 = 0;
  double EE = 0, ME = 0, bE = 0, SigmaE = 0;
  double A2 = 0, VA = 0;           // volumes of base plate and body (m³ per metre)
};

// Computes the wall from the block (BD is the sum of the widths, not the block's BD); refuses
// (ok false, title "出错窗口", message naming the value) a zero denominator, an undefined
// coefficient or a result that is not finite. Does not touch `data`.
WallOutcome ComputeGravity(const WallData& data, GravityResults* out);

// The page as UTF-8 with "\r\n" line ends.
std::string GravityPage(const WallData& data, const GravityResults& r);

// The computation menu: guard on FileOK, compute, write "TL-1.out" into `folder`, store BD and
// set RunOK = 1 with the message "已运算完毕，可进行游览或打印". Data that cannot be computed is
// refused before the page is written; on any failure BD is unchanged and RunOK = 0.
WallOutcome RunGravity(WallData& data, const std::filesystem::path& folder);

}  // namespace wall
