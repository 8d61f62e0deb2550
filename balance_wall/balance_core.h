// Stability and stress check of a balance-weight (relief-platform) retaining wall and its two
// report pages "Tt-1-1.out" (inputs) and "Tt-1-2.out" (results).
#pragma once
#include <filesystem>
#include <string>

#include "wall/wall_data.h"

namespace wall {

inline constexpr const char* kBalancePage1 = "Tt-1-1.out";
inline constexpr const char* kBalancePage2 = "Tt-1-2.out";

// Every result of one run, unrounded (double), per metre run of wall.
struct BalanceResults {
  double WP = 0;                  // reach to the front edge of the platform
  double W[9] = {}, x[9] = {};    // wall pieces W1..W8 and lever arms (index 0 unused)
  double G[6] = {}, u[5] = {};    // soil pieces G1..G5 and lever arms u1..u4
  double SW = 0, Wb = 0;          // ΣW, body without base plate
  double Beta1 = 0, Beta2 = 0;    // back angles Б1, Б2 (radians)
  double R1 = 0, R2 = 0;          // active coefficients, upper and lower back
  double delta1 = 0, delta2 = 0;  // wall-friction angles chosen (radians)
  double E1 = 0, Y1 = 0, P1 = 0;
  double P2 = 0, P4 = 0, E2 = 0, Y2 = 0;
  double P3 = 0, E3 = 0, Y3 = 0;
  double VA = 0, MA = 0, PA = 0, EA = 0, CA = 0, Ea = 0, SigmaA = 0, SigmaA1 = 0, K1 = 0, K2 = 0;
  double Cc = 0, Ec = 0;
  double MD = 0, SigmaD = 0;
  bool hasEE = false;             // WP < BD: section E-E′ computed
  double VE = 0, SigmaE = 0;
  double Eb = 0, bB = 0, Cb = 0, SigmaB = 0;
  bool bStress = false;           // Eb > bB/6: the stress at B′ is printed
  double Cf = 0, Ef = 0, bF = 0, SigmaF = 0;
  bool fStress = false;           // Ef > bF/6: the stress at F′ is printed
  double A1 = 0, A2 = 0;          // areas of masonry and base plate (m²)
  double BDsixth = 0;             // BD / 6, the limit printed beside Ea
  double CCsixth = 0;             // (BD − B1 + B2) / 6, the limit printed beside Ec
};

// Computes the wall; refuses (ok false, title "出错窗口", message naming the value) a zero
// denominator, an undefined coefficient or a result that is not finite. Does not touch `data`.
WallOutcome ComputeBalance(const WallData& data, BalanceResults* out);

// The pages as UTF-8 with "\r\n" line ends.
std::string BalancePage1(const WallData& data);
std::string BalancePage2(const BalanceResults& r);

// The computation menu: guard on FileOK, compute, write both pages into `folder`, set RunOK.
// On success RunOK = 1 and the message "已运算完毕,可进行浏览或打印". Data that cannot be computed
// is refused before any page is written; a page that cannot be written is named in the message.
// Either way RunOK = 0.
WallOutcome RunBalance(WallData& data, const std::filesystem::path& folder);

}  // namespace wall
