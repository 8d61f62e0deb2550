// The gravity wall's report page "TL-1.out": the inputs, then the results rounded to three
// decimals.
#include <string>

#include "common/numtext.h"
#include "common/reportline.h"
#include "gravity_wall/gravity_core.h"
#include "wall/coulomb.h"
#include "wall/wall_report.h"

namespace wall {

// Builds the page line by line. Inputs are written through In and results through Out. The
// header's layout of spaces and labels is kept exactly as printed.
std::string GravityPage(const WallData& d, const GravityResults& r) {
  common::ReportPage p;
  p.EndLine();
  p.EndLine();
  p.Text("     ************************************************************       ").EndLine();
  // The project name C is set between fixed text, so a long name widens this framed line.
  p.Text("     *****      ").Text(d.C).Text("工程重力式档土墙稳定,应力计算   *****     ").EndLine();
  p.Text("     ************************************************************       ").EndLine();
  // The subtitle repeats the full wall height H0.
  p.Text("                 重 力 式 (墙高 ").Text(In(d.H0)).Text(" 米)                  ").EndLine();
  p.EndLine();
  p.Text("            输       入      数       据                              ").EndLine();
  p.Text(" ------------------------------------------------------               ").EndLine();
  p.Text("    一.挡墙各部尺寸:                                                      ").EndLine();
  p.Text("      1.墙顶宽                 B0=").Text(In(d.B0)).Text("(米)           ").EndLine();
  p.Text("      2.前址宽                 B1=").Text(In(d.B1)).Text("(米)           ").EndLine();
  p.Text("      3.前坡斜宽               B2=").Text(In(d.B2)).Text("(米)           ").EndLine();
  p.Text("      4.后坡上部宽             B3=").Text(In(d.B3)).Text("(米)           ").EndLine();
  p.Text("      5.后坡下部宽             B4=").Text(In(d.B4)).Text("(米)           ").EndLine();
  p.Text("      6.后址宽                 B5=").Text(In(d.B5)).Text("(米)           ").EndLine();
  p.Text("      7.挡墙全高               H0=").Text(In(d.H0)).Text("(米)           ").EndLine();
  p.Text("      8.挡墙底板厚             H1=").Text(In(d.H1)).Text("(米)           ").EndLine();
  p.Text("      9.墙背斜坡下部高         H3=").Text(In(d.H3)).Text("(米)           ").EndLine();
  p.Text("      10.墙背斜坡上部高        H4=").Text(In(d.H4)).Text("(米)           ").EndLine();
  p.Text("    二.挡墙各种荷重:                                    ").EndLine();
  p.Text("      1.墙身砌石体自重         C0=").Text(In(d.C0)).Text("(吨/立米)      ").EndLine();
  p.Text("      2.墙背填土湿重           C1=").Text(In(d.C1)).Text("(吨/立米)      ").EndLine();
  p.Text("      3 墙底板自重             C3=").Text(In(d.C3)).Text("(吨/立米)      ").EndLine();
  p.Text("    三.墙背各种摩擦系数:                                ").EndLine();
  // f has no unit, so nothing follows its value.
  p.Text("      1.墙身与基础摩擦系数     f= ").Text(In(d.f)).EndLine();
  p.Text("      2.墙背填土摩擦角         F1=").Text(In(d.F1)).Text("(度)           ").EndLine();
  p.Text("      3.墙顶背填土角            B=").Text(In(d.B)).Text("(度)            ").EndLine();
  p.Text(" *       *        *        *        *        *        *       ").EndLine();
  p.EndLine();
  p.EndLine();
  p.Text("                  计        算        成        果 ").EndLine();
  p.Text("     --------------------------------------------------------").EndLine();
  p.Text("     一,基底以上土的横推力:").EndLine();
  // a1 and delta are held in radians. Each is printed in degrees through its own factor from
  // coulomb.h.
  p.Text("        1.墙背倾角         　     a1=").Text(Out(r.a1 * kPrintedDegPerRad)).Text("(度)").EndLine();
  p.Text("        2,墙背外摩擦角            a2=").Text(Out(r.delta * kPrintedFrictionDegPerRad)).Text("(度)").EndLine();
  p.Text("        3,土的主动侧压力系数      f1=").Text(Out(r.Ka)).EndLine();
  p.Text("        4,水平推力的合力          E=").Text(Out(r.E)).Text("(吨/米)").EndLine();
  p.Text("     二,全断面稳定分析:").EndLine();
  // The value under the label A is the result x0.
  p.Text("        1.合力偏心距              A=").Text(Out(r.x0)).Text("(米)").EndLine();
  // The maximum ground stress at point A is SigmaA, and the minimum at A′, on the next line, is
  // SigmaA1.
  p.Text("        2.A点地基应力:            Бmax=").Text(Out(r.SigmaA)).Text(" (吨/米2)").EndLine();
  p.Text("        3.A'点地基应力:           Бmin=").Text(Out(r.SigmaA1)).Text(" (吨/米2)").EndLine();
  p.Text("        4.抗滑安全系数            K1=").Text(Out(r.K1)).Text("(一般大于1.1,视工程等级而定)").EndLine();
  p.Text("        5.抗倾安全系数            K2=").Text(Out(r.K2)).Text("(一般大于1.50,视工程等级而定)").EndLine();
  p.Text("      三.底板面B-B' 断面强度核算:").EndLine();
  p.Text("        1.外力对断面产生的弯矩    Mb=").Text(Out(r.Mb)).Text("(T-M)").EndLine();
  p.Text("        2.合力距中点偏心距        CB=").Text(Out(r.CB)).Text("(米)").EndLine();
  // The stress at B′ is SigmaB1, and the eccentricity CB on the line above is measured from the
  // section's mid-point.
  p.Text("        3.B’点的应力             B'e=").Text(Out(r.SigmaB1)).Text("(吨/米2)").EndLine();
  p.Text("      四,上墙 E-E' 断面强度核算:").EndLine();
  p.Text("        1.受土侧压力产生弯矩      ME=").Text(Out(r.ME)).Text("(T-M)").EndLine();
  p.Text("        2.E’断面应力             E'e=").Text(Out(r.SigmaE)).Text("(吨/米2)").EndLine();
  p.Text("      五.截面面积:").EndLine();
  // A2 and VA are volumes per metre run of wall.
  p.Text("         其中,基础体积:           A2=").Text(Out(r.A2)).Text(" (立方米)").EndLine();
  p.Text("              基础上体积          VA=").Text(Out(r.VA)).Text(" (立方米)").EndLine();
  // The finished page as one UTF-8 string with "\r\n" line ends.
  return p.Utf8();
}

}  // namespace wall
