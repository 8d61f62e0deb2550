// Stability and stress check of a balance-weight retaining wall: weights of the wall, base plate
// and soil, Coulomb thrust above and below the relief platform and on the base plate, the whole
// section and five section checks. Everything is refused before a page is written when a
// denominator is zero or a coefficient is not defined.
#include "balance_wall/balance_core.h"

#include <cmath>

#include "balance_wall/coulomb_balance.h"
#include "wall/wall_checks.h"
#include "wall/wall_pressure.h"
#include "wall/wall_run.h"

namespace wall {

namespace {

// The 1/6 of the moment of the pressure triangle in section E-E′, written 0.167 as the wall's
// reports always had it: the printed stress Бe follows it, so it is not 1.0 / 6.
constexpr double kSixthAsPrinted = 0.167;

// One run of the computation, step by step in the order of the report: each step fills its
// results and says false once a check has refused the data (the message is in `check`).
class BalanceComputation {
 public:
  explicit BalanceComputation(const WallData& d) : d(d) {}

  bool Run() {
    if (!DivisorsNonZero() || !Weights() || !Coefficients() || !Thrust()) return false;
    SoilOnWall();
    if (!WholeSection() || !SectionCC() || !SectionDD() || !SectionEE() || !SectionBB() ||
        !SectionFF())
      return false;
    Areas();
    return PrintedValuesFinite();
  }

  WallChecks check;
  BalanceResults r;

 private:
  // Values every later step divides by.
  bool DivisorsNonZero() {
    return check.AllNonZero({{H4 + H3, "墙背斜坡高 H3+H4"}, {H2, "墙背下部反斜高 H2"},
                             {H0, "挡墙全高 H0"}, {BD, "底宽 BD"}, {C0, "墙身砌石体自重 C0"},
                             {C3, "墙底板砼自重 C3"}});
  }

  // Wall pieces and their lever arms from the toe A.
  bool Weights() {
    r.WP = WP;
    W[1] = B0 * H0 * C0;                        x[1] = (B1 + B0) - B0 * 0.5;
    W[2] = H0 * 0.5 * B2 * C0;                  x[2] = B1 - third * B2;
    W[3] = (H0 - H4) * B3 * C0;                 x[3] = (B1 + B0) + B3 * 0.5;
    W[4] = B3 * 0.5 * H4 * C0;                  x[4] = (B1 + B0) + third * B3;
    W[5] = B4 * 0.5 * H3 * C0;                  x[5] = WP - twoThirds * B4;
    W[6] = (BD - (B1 + B0) - B3) * H2 * C0;     x[6] = (B1 + B0) + B3 + 0.5 * (BD - (B1 + B0) - B3);
    W[7] = 0.5 * overhang * H2 * C0;            x[7] = BD + third * overhang;
    W[8] = H1 * BD * C3;                        x[8] = BD * 0.5;
    double sum = 0, moment = 0;
    for (int i = 1; i <= 8; ++i) {
      sum += W[i];
      moment += W[i] * x[i];
    }
    r.SW = sum;
    if (!check.NonZero(r.SW, "墙体总重 ΣW")) return false;
    const double xW = moment / r.SW;
    MW = r.SW * xW;
    r.Wb = r.SW - W[8];
    if (!check.NonZero(r.Wb, "墙身自重 Wb")) return false;
    double momentC = 0;
    for (int i = 1; i <= 7; ++i) momentC += W[i] * (x[i] - B1 + B2);
    const double xWc = momentC / r.Wb;
    MWc = r.Wb * xWc;
    return true;
  }

  // Back angles and the two coefficients.
  bool Coefficients() {
    r.Beta1 = std::atan((B4 + B3) / (H4 + H3));
    r.Beta2 = -std::atan(overhang / H2);
    const double R = kDegPerRad;
    const double phi1 = d.F1 / R, phi2 = d.F2 / R, beta = d.B / R;
    const Coefficient k1 = fqyrq(phi1, r.Beta1, beta, d.B);
    if (!k1.ok) return check.Coefficient("墙背(衡台以上)", "F1", d.F1, d.B);
    const Coefficient k2 = fqyrq(phi2, r.Beta2, beta, d.B);
    if (!k2.ok) return check.Coefficient("衡台下反斜墙背", "F2", d.F2, d.B);
    r.R1 = k1.value;
    r.delta1 = k1.delta;
    r.R2 = k2.value;
    r.delta2 = k2.delta;
    return true;
  }

  // Thrust above the platform, on the reversed back below it, and on the base plate's end.
  bool Thrust() {
    r.E1 = (H4 + H3) * (C1 * 0.5) * (H4 + H3) * r.R1;
    r.Y1 = (H4 + H3) / 3 + H2;
    r.P1 = (H4 + H3) * C1 * r.R1;
    r.P2 = C2 * H0 * r.R2;
    r.P4 = (H4 + H3) * C2 * r.R2;
    r.E2 = 0.5 * (r.P2 + r.P4) * H2;
    if (!check.NonZero(r.P2 + r.P4, "衡台下推力强度之和 P2+P4")) return false;
    r.Y2 = (H2 / 3) * (r.P2 + 2 * r.P4) / (r.P2 + r.P4);
    r.P3 = r.P2 * (H1 + H0) / H0;
    r.E3 = 0.5 * (r.P2 + r.P3) * H1;
    if (!check.NonZero(r.P3 + r.P2, "底板推力强度之和 P2+P3")) return false;
    r.Y3 = (H1 / 3) * (r.P3 + 2 * r.P2) / (r.P3 + r.P2);
    return true;
  }

  // Soil resting on the wall.
  void SoilOnWall() {
    G[1] = B3 * 0.5 * H4 * C1;          u[1] = (B1 + B0) + twoThirds * B3;
    G[2] = H4 * B4 * C1;                u[2] = WP - B4 * 0.5;
    G[3] = B4 * 0.5 * H3 * C1;          u[3] = WP - third * B4;
    G[4] = (H4 + H3) * B5 * C1;         u[4] = WP + B5 * 0.5;
    G[5] = overhang * (H4 + H3) * C1;
  }

  // The whole section about A.
  bool WholeSection() {
    r.VA = r.SW + G[1] + G[2] + G[3] + G[4];
    r.MA = MW + G[1] * u[1] + G[2] * u[2] + G[3] * u[3] + G[4] * u[4];
    r.EA = r.E1 * (r.Y1 + H1) + r.E2 * (r.Y2 + H1) + r.E3 * r.Y3;
    r.PA = r.E1 + r.E2 + r.E3;
    if (!check.AllNonZero({{r.PA, "水平推力 PA"}, {r.EA, "水平推力对A点弯矩 EA"},
                           {r.VA, "垂直总重 VA"}}))
      return false;
    r.K1 = f * r.VA / r.PA;
    r.K2 = r.MA / r.EA;
    r.CA = (r.MA - r.EA) / r.VA;
    r.Ea = BD / 2 - r.CA;
    const EdgePressures base = PressureAtEdges(r.VA, BD, r.Ea);
    r.SigmaA = base.toe;
    r.SigmaA1 = base.heel;
    return true;
  }

  // Section C-C′ on the base plate.
  bool SectionCC() {
    const double NC = r.VA - W[8];
    if (!check.NonZero(NC, "墙底C-C'断面垂直力 NC")) return false;
    const double MrC = MWc + G[1] * (u[1] - B1 + B2) + G[2] * (u[2] - B1 + B2) +
                       G[3] * (u[3] - B1 + B2) + G[4] * (u[4] - B1 + B2);
    const double MoC = r.E1 * r.Y1 + r.E2 * r.Y2;
    r.Cc = (MrC - MoC) / NC;
    r.Ec = (BD - B1 + B2) * 0.5 - r.Cc;
    return true;
  }

  // Section D-D′, the platform as a cantilever.
  bool SectionDD() {
    if (BD > WP) {
      r.MD = (W[7] / 3) * overhang + G[5] * 0.5 * overhang;
      r.SigmaD = 6 * r.MD / (H2 * H2);
    } else {
      if (!check.NonZero(overhang, "衡台伸出底板部分 B1+B0+B3+B4+B5-BD")) return false;
      const double hD = H2 * B5 / overhang;
      if (!check.NonZero(hD, "衡台D-D'断面高 hD")) return false;
      r.MD = G[4] * 0.5 * B5 + (C0 * 0.5 * B5 * hD) / 3 * B5;
      r.SigmaD = 6 * r.MD / (hD * hD);
    }
    return true;
  }

  // Section E-E′, only when the platform's front edge lies within the base.
  bool SectionEE() {
    r.hasEE = WP < BD;
    if (!r.hasEE) return true;
    if (!check.NonZero(H2 + H1, "衡台E-E'断面高 H2+H1")) return false;
    const double Le = BD - WP;
    const double dSigma = r.SigmaA - r.SigmaA1;
    r.VE = G[4] + W[7] + Le * H2 * C0 - Le * r.SigmaA1 - 0.5 * dSigma * Le * Le / BD;
    const double ME = G[4] * 0.5 * B5 + W[7] * (Le + third * (B5 - Le)) +
                      (Le * H2 * C0) * 0.5 * Le - (Le * r.SigmaA1) * 0.5 * Le -
                      kSixthAsPrinted * dSigma * Le * Le * Le / BD;
    r.SigmaE = 6 * ME / ((H2 + H1) * (H2 + H1));
    return true;
  }

  // Section B-B′ at the platform level.
  bool SectionBB() {
    const double xB = H2 * B2 / H0 + (B1 - B2);
    const double wB = B1 - xB;
    const double NB = W[4] + W[5] + G[1] + G[2] + G[3] + (B3 + B0) * H3 * C0 + H4 * B0 * C0 +
                      wB * (H4 + H3) * 0.5 * C0;
    const double MrB = W[4] * (x[4] - xB) + W[5] * (x[5] - xB) + G[1] * (u[1] - xB) +
                       G[2] * (u[2] - xB) + G[3] * (u[3] - xB) +
                       (B3 + B0) * H3 * C0 * (wB + 0.5 * (B3 + B0)) +
                       H4 * B0 * C0 * (wB + B0 * 0.5) +
                       (wB * (H4 + H3) * 0.5 * C0) * twoThirds * wB;
    if (!check.NonZero(NB, "衡台面B-B'断面垂直力 NB")) return false;
    r.Cb = (MrB - r.E1 * ((H4 + H3) * third)) / NB;
    r.bB = WP - xB;
    r.Eb = r.bB * 0.5 - r.Cb;
    return StressBeyondKern(NB, r.bB, r.Eb, "衡台面B-B'断面宽", &r.bStress, &r.SigmaB);
  }

  // Section F-F′ at the foot of the upper back slope.
  bool SectionFF() {
    const double xF = (H3 + H2) * B2 / H0 + (B1 - B2);
    const double wF = B1 - xF;
    const double NF = W[4] + G[1] + H4 * B0 * C0 + 0.5 * wF * H4 * C0;
    const double MrF = W[4] * (x[4] - xF) + G[1] * (u[1] - xF) + H4 * B0 * C0 * (B0 * 0.5 + wF) +
                       (0.5 * wF * H4 * C0) * twoThirds * wF;
    const double EF = (H4 * 0.5 * H4) * r.R1 * C1;
    if (!check.NonZero(NF, "上墙F-F'断面垂直力 NF")) return false;
    r.Cf = (MrF - EF * (third * H4)) / NF;
    r.bF = B1 + B0 + B3 - xF;
    r.Ef = (wF + B0 + B3) * 0.5 - r.Cf;
    return StressBeyondKern(NF, r.bF, r.Ef, "上墙F-F'断面宽", &r.fStress, &r.SigmaF);
  }

  // The stress at the back edge of an upper section of width b, worked (and `shown`) only when
  // the eccentricity e lies beyond the middle third, e > b / 6.
  bool StressBeyondKern(double N, double b, double e, const char* width, bool* shown,
                        double* stress) {
    *shown = e > b / 6;
    if (*shown) {
      if (!check.NonZero(b, width)) return false;
      *stress = PressureAtEdges(N, b, e).heel;
    }
    return true;
  }

  // Areas.
  void Areas() {
    r.A1 = r.Wb / C0;
    r.A2 = W[8] / C3;
    r.BDsixth = BD / 6;
    r.CCsixth = (BD - B1 + B2) / 6;
  }

  // Every printed value must be a number.
  bool PrintedValuesFinite() {
    return check.Printed({
        {r.Beta1 * kPrintedDegPerRad, "Б1"}, {r.Beta2 * kPrintedDegPerRad, "Б2"}, {r.R1, "R1"},
        {r.E1, "E1"}, {r.Y1, "Y1"}, {r.P1, "P1"}, {r.R2, "R2"}, {r.P2, "P2"}, {r.P4, "P4"},
        {r.E2, "E2"}, {r.Y2, "Y2"}, {r.P3, "P3"}, {r.E3, "E3"}, {r.Y3, "Y3"}, {r.VA, "VA"},
        {r.MA, "MA"}, {r.PA, "PA"}, {r.EA, "EA"}, {r.CA, "CA"}, {r.Ea, "Ea"},
        {r.BDsixth, "BD/6"}, {r.SigmaA, "Бa"}, {r.SigmaA1, "Бa'"}, {r.K1, "K1"}, {r.K2, "K2"},
        {r.Cc, "Cc"}, {r.Ec, "Ec"}, {r.CCsixth, "B/6"}, {r.MD, "MD"}, {r.SigmaD, "Бd"},
        {r.VE, "VE"}, {r.SigmaE, "Бe"}, {r.Eb, "Eb"}, {r.bB / 6, "B/6"}, {r.SigmaB, "Бb"},
        {r.Cb, "Cb"}, {r.Cf, "Cf"}, {r.Ef, "Ef"}, {r.bF / 6, "B/6"}, {r.SigmaF, "Бf"},
        {r.A1, "A1"}, {r.A2, "A2"}});
  }

  const WallData& d;
  const double B0 = d.B0, B1 = d.B1, B2 = d.B2, B3 = d.B3, B4 = d.B4, B5 = d.B5, BD = d.BD;
  const double H0 = d.H0, H1 = d.H1, H2 = d.H2, H3 = d.H3, H4 = d.H4;
  const double C0 = d.C0, C1 = d.C1, C2 = d.C2, C3 = d.C3, f = d.f;
  const double third = 1.0 / 3.0, twoThirds = 2.0 / 3.0;
  const double WP = B1 + B0 + B3 + B4;
  const double overhang = WP + B5 - BD;  // platform beyond the rear end of the base
  double* const W = r.W;
  double* const x = r.x;
  double* const G = r.G;
  double* const u = r.u;
  double MW = 0, MWc = 0;  // moments of the wall about A and about C
};

}  // namespace

WallOutcome ComputeBalance(const WallData& d, BalanceResults* out) {
  BalanceComputation run(d);
  if (!run.Run()) return run.check.Outcome();
  if (out) *out = run.r;
  return {true, "", ""};
}

WallOutcome RunBalance(WallData& data, const std::filesystem::path& folder) {
  return RunWall(
      data, folder,
      [&](std::vector<WallPage>* pages) {
        BalanceResults r;
        const WallOutcome computed = ComputeBalance(data, &r);
        if (computed.ok) {
          pages->push_back({kBalancePage1, BalancePage1(data)});
          pages->push_back({kBalancePage2, BalancePage2(r)});
        }
        return computed;
      },
      "已运算完毕,可进行浏览或打印");
}

}  // namespace wall
