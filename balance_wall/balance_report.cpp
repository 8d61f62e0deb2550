// The balance-weight wall's report pages: "Tt-1-1.out" echoes the inputs, "Tt-1-2.out" gives
// the results of sections 一 to 十, each rounded to three decimals.
#include <string>

#include "balance_wall/balance_core.h"
#include "common/numtext.h"
#include "common/reportline.h"
#include "wall/coulomb.h"
#include "wall/wall_report.h"

namespace wall {

std::string BalancePage1(const WallData& d) {
  // ReportPage collects the lines. The blank first line and the right-aligned page number start
  // both pages in the same way.
  common::ReportPage p;
  p.EndLine();
  p.Text("                                                                       第 1 页 ").EndLine();
  p.EndLine();
  p.Text("         ************************************************************       ").EndLine();
  // The project name d.C goes in as it stands between fixed paddings, so a longer or shorter name
  // moves the closing stars of the banner; it is not cut or padded.
  p.Text("         **      ").Text(d.C).Text("工程衡重式档土墙稳定,应力计算     **     ").EndLine();
  p.Text("         ************************************************************       ").EndLine();
  // H0 is printed twice: here in the title, and again as item 8 of the dimensions.
  p.Text("                    衡 重 式 (墙高 ").Text(In(d.H0)).Text(" 米)                  ").EndLine();
  p.Text("       *     *     *       *       *       *       *       *     ").EndLine();
  p.EndLine();
  p.Text("                  输       入      数       据                              ").EndLine();
  p.Text("       ------------------------------------------------------               ").EndLine();
  p.Text("      一.挡墙各部尺寸:                                                      ").EndLine();
  p.Text("       1.墙顶宽                 B0=").Text(In(d.B0)).Text("(米)           ").EndLine();
  p.Text("       2.前址宽                 B1=").Text(In(d.B1)).Text("(米)           ").EndLine();
  p.Text("       3.前坡斜宽               B2=").Text(In(d.B2)).Text("(米)           ").EndLine();
  p.Text("       4.后坡上部宽             B3=").Text(In(d.B3)).Text("(米)           ").EndLine();
  p.Text("       5.后坡下部宽             B4=").Text(In(d.B4)).Text("(米)           ").EndLine();
  p.Text("       6.后平台宽               B5=").Text(In(d.B5)).Text("(米)           ").EndLine();
  p.Text("       7.底    宽               BD=").Text(In(d.BD)).Text("(米)           ").EndLine();
  p.Text("       8.挡墙全高               H0=").Text(In(d.H0)).Text("(米)           ").EndLine();
  p.Text("       9.挡墙底板厚             H1=").Text(In(d.H1)).Text("(米)           ").EndLine();
  p.Text("       10.墙背下部反斜高        H2=").Text(In(d.H2)).Text("(米)           ").EndLine();
  p.Text("       11.墙背斜坡下部高        H3=").Text(In(d.H3)).Text("(米)           ").EndLine();
  p.Text("       12.墙背斜坡上部高        H4=").Text(In(d.H4)).Text("(米)           ").EndLine();
  p.Text("      二.挡墙各种荷重:                                    ").EndLine();
  p.Text("       1.墙身砌石体自重         C0=").Text(In(d.C0)).Text("(吨/立米)      ").EndLine();
  p.Text("       2.墙背填土湿重           C1=").Text(In(d.C1)).Text("(吨/立米)      ").EndLine();
  p.Text("       3.墙背反斜挖土部分土重   C2=").Text(In(d.C2)).Text("(吨/立米)      ").EndLine();
  p.Text("       4.墙底板砼自重           C3=").Text(In(d.C3)).Text("(吨/立米)      ").EndLine();
  p.Text("      三.墙背各种摩擦系数:                                ").EndLine();
  // F has no unit, so 16 blanks take the place of the unit text and keep the line about as long as
  // its neighbours.
  p.Text("       1.墙身与基础摩擦系数     F= ").Text(In(d.f)).Text(std::string(16, ' ')).EndLine();
  p.Text("       2.墙背填土摩擦角         F1=").Text(In(d.F1)).Text("(度)           ").EndLine();
  p.Text("       3.墙背下部反斜挖土摩擦角 F2=").Text(In(d.F2)).Text("(度)           ").EndLine();
  p.Text("       4.墙顶背填土角            B=").Text(In(d.B)).Text("(度)            ").EndLine();
  p.Text("        *       *        *        *        *        *        *       ").EndLine();
  return p.Utf8();
}

// Builds page 2 from the results alone, passing every value through Out. The page makes no
// decisions of its own except through the three flags hasEE, bStress and fStress, which pick the
// text of sections 七, 八 and 九.
std::string BalancePage2(const BalanceResults& r) {
  common::ReportPage p;
  p.EndLine();
  p.Text("                                                                         第 2 页                     ").EndLine();
  p.EndLine();
  p.Text("                 计        算        成        果                                   ").EndLine();
  p.Text("      --------------------------------------------------------                      ").EndLine();
  p.Text("      一.墙背倾角与衡台上横推力：                                                    ").EndLine();
  // Beta1 and Beta2 are multiplied by kPrintedDegPerRad before printing, so the page shows them
  // scaled into the 度 unit on the label, not as they are stored.
  p.Text("         1.墙背倾角               Б1=").Text(Out(r.Beta1 * kPrintedDegPerRad)).Text("(度)  ").EndLine();
  p.Text("         2.衡台下倾角             Б2=").Text(Out(r.Beta2 * kPrintedDegPerRad)).Text("(度)  ").EndLine();
  p.Text("         3.土的侧压力系数          R1=").Text(Out(r.R1)).Text(std::string(15, ' ')).EndLine();
  p.Text("         4.水平推力                E1=").Text(Out(r.E1)).Text("(吨/米)        ").EndLine();
  p.Text("         5,水平力重心至底板面距离  Y1=").Text(Out(r.Y1)).Text("(米)           ").EndLine();
  p.Text("         6,最大水平推力强度        P1=").Text(Out(r.P1)).Text("(吨/平米)      ").EndLine();
  p.Text("      二.衡台下土的横椎力：                                                          ").EndLine();
  p.Text("         1.土的侧压力系数          R2=").Text(Out(r.R2)).Text(std::string(15, ' ')).EndLine();
  p.Text("         2,最大水平推力强度        P2=").Text(Out(r.P2)).Text("(吨/平米)      ").EndLine();
  p.Text("         3,最小水平推力强度        P4=").Text(Out(r.P4)).Text("(吨/平米)      ").EndLine();
  p.Text("         4.水平推力                E2=").Text(Out(r.E2)).Text("(吨/米)        ").EndLine();
  p.Text("         5.水平推力距C-C'底板面    Y2=").Text(Out(r.Y2)).Text("(米)").EndLine();
  p.Text("      三.作用于底板土的横椎力：                                                      ").EndLine();
  p.Text("         1,基底最大水平推力强度    P3=").Text(Out(r.P3)).Text("(吨/平米)").EndLine();
  p.Text("         2.土的横椎力              E3=").Text(Out(r.E3)).Text("(吨/米)").EndLine();
  p.Text("         3,水平推力距A-A'基底      Y3=").Text(Out(r.Y3)).Text("(米)").EndLine();
  p.Text("      四.全断面稳定核算：").EndLine();
  p.Text("         1.垂直总重                VA=").Text(Out(r.VA)).Text("(吨/米)").EndLine();
  p.Text("         2.垂直总重对A点弯矩       MA=").Text(Out(r.MA)).Text("(吨-米)").EndLine();
  p.Text("         3.水平推力                PA=").Text(Out(r.PA)).Text("(吨/米)").EndLine();
  p.Text("         4.水平推力对A点弯矩       EA=").Text(Out(r.EA)).Text("(吨-米)").EndLine();
  p.Text("         5.合力至A 距离            CA=").Text(Out(r.CA)).Text("(米)").EndLine();
  // Ea and the limit BDsixth are printed side by side, and the comparison is left to the reader;
  // nothing here checks whether the base is in tension.
  p.Text("         6.合力偏心距              Ea=").Text(Out(r.Ea)).Text("(若少于B/6=").Text(Out(r.BDsixth)).Text("则基础不出现拉力").EndLine();
  p.Text("         7.地基对A  的应力        Бa=").Text(Out(r.SigmaA)).Text("(吨/平米)").EndLine();
  p.Text("         8.地基对A’的应力        Бa=").Text(Out(r.SigmaA1)).Text("(吨/平米)").EndLine();
  p.Text("         9.抗滑动安全系数          K1=").Text(Out(r.K1)).Text("(一般大于1.15。视工程要求而定)").EndLine();
  p.Text("         10.抗倾覆安全系数         K2=").Text(Out(r.K2)).Text("(一般大于1.50。视工程要求而定)").EndLine();
  p.Text("      五.墙底C-C’断面强度核算：").EndLine();
  p.Text("         1.合力至C 距离            Cc=").Text(Out(r.Cc)).Text("(米)").EndLine();
  p.Text("         2.合力偏心距              Ec=").Text(Out(r.Ec)).Text("(若少于B/6=").Text(Out(r.CCsixth)).Text("则不出现拉力)").EndLine();
  p.Text("      六.衡台D-D'垂直断面强度核算：").EndLine();
  p.Text("         1.受向下垂直力            MD=").Text(Out(r.MD)).Text("(吨-米)").EndLine();
  // The printed bending stress is the negation of SigmaD, and SigmaE in section 七 is printed the
  // same way, so a value stored as -3.2 appears as 3.2 on the page.
  p.Text("         2.断面 D 受弯曲拉应力    Бd=").Text(Out(-r.SigmaD)).Text("(T/M2)").EndLine();
  p.Text("      七.衡台E-E'垂直断面强度核算：").EndLine();
  // hasEE chooses between the two check items and the single sentence saying the section needs no
  // check. The sentence states the condition B1+B0+B3+B4 ≥ BD, but this code does not test it and
  // relies on hasEE agreeing with it.
  if (r.hasEE) {
    p.Text("         1.向下垂直力(减地基应力)  VE=").Text(Out(r.VE)).Text("(吨-米)").EndLine();
    p.Text("         2.受垂直弯曲拉应力       Бe=").Text(Out(-r.SigmaE)).Text("(T/M2)").EndLine();
  } else {
    p.Text("         由于(B1+B0+B3+B4)大于或等于BD,可以不再核算该断面强度.").EndLine();
  }
  p.Text("      八 衡台面B-B'断面强度核算：").EndLine();
  // Without bStress, the eccentricity Eb is printed with a limit computed here as bB / 6; for
  // example, bB = 1.2 gives 0.2. With bStress, the stress SigmaB replaces both. Cb follows in
  // either case.
  if (!r.bStress) {
    p.Text("         1.合力偏心距              Ea=").Text(Out(r.Eb)).Text("(若少于B/6=").Text(Out(r.bB / 6.0)).Text("则断面不出现拉力)").EndLine();
  } else {
    p.Text("         1.断面B'受应力           Бb=").Text(Out(r.SigmaB)).Text("(T/M2)").EndLine();
  }
  p.Text("         2.合力至B 距离            Cb=").Text(Out(r.Cb)).Text("(米)").EndLine();
  p.Text("      九.上墙F-F'断面强度核算：").EndLine();
  p.Text("         1.合力至F 距离            Cf=").Text(Out(r.Cf)).Text("(米)").EndLine();
  // This is the same choice as in section 八, using fStress, Ef and bF, except that Cf is printed
  // before the branch. So Cf is item 1 here, while Cb was item 2.
  if (!r.fStress) {
    p.Text("         2.合力偏心距              Ef=").Text(Out(r.Ef)).Text("(若少于B/6=").Text(Out(r.bF / 6.0)).Text("则断面不出现拉力)").EndLine();
  } else {
    p.Text("         2.断面F'受应力           Бf=").Text(Out(r.SigmaF)).Text("(T/M2)").EndLine();
  }
  p.Text("      十.截面面积：").EndLine();
  // As the labels say, A1 is the area of the masonry body and A2 the area of the base slab; both
  // are printed as computed.
  p.Text("         1.墙身浆砌石面积:         A1=").Text(Out(r.A1)).Text("(M2)").EndLine();
  p.Text("         2.底  板  面  积:         A2=").Text(Out(r.A2)).Text("(M2)").EndLine();
  return p.Utf8();
}

}  // namespace wall
