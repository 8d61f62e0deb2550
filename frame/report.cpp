// Report pages 1 and 2 of the frame, line by line; tab stops count characters.
#include "frame/report.h"

namespace frame {
namespace {

// An edge node without its inner beam prints an empty row in the node tables.
bool EmptyRow(const Project& p, int k) {
  // The remainder by P gives the node's place in its row: 1 is the left-end column and 0 the
  // right-end column. For example, with P = 3, node 4 checks the height of its right beam and node
  // 6 that of its left beam. A zero height there counts as no inner beam, and the row prints
  // blank.
  const int r = k % p.P;
  return (r == 1 && p.H2(k, kRight) == 0) || (r == 0 && p.H2(k, kLeft) == 0);
}

// These box strings are shared by the eight-cell tables on both pages, so their column widths must
// match the tab stops in EightCells.
const char* const kBoxTopFactors =
    "    ┏━━┯━━━━━━━━━━━━━━━━━━━┳━━━━━━━━━━━━━━━━━━━┓";
const char* const kMidHeadFactors =
    "    ┃    ├────┬────┬────┬────╂────┬────┬────┬────┨";
const char* const kEndHeadFactors =
    "    ┃ 号 │上柱端 0│右梁端 1│下柱端 2│左梁端 3┃上  柱 0│右  梁 1│下  柱 2│左  梁 3┃  ";
const char* const kSepFactors =
    "    ┠──┼────┼────┼────┼────╂────┼────┼────┼────┨  ";
const char* const kBoxBottomFactors =
    "    ┗━━┷━━━━┷━━━━┷━━━━┷━━━━┻━━━━┷━━━━┷━━━━┷━━━━┛  ";

// A node row of the eight-cell tables (factors and rotation moments; shears and axial
// forces): the node number, four values, the double wall, four values; blank when empty.
void EightCells(common::ReportPage& r, int k, bool empty, const double (&left)[4],
                const char* leftMask, const double (&right)[4], const char* rightMask) {
  r.Text(kSepFactors).EndLine();
  r.Text("    ┃").Num(k);
  // Tab stops count characters. The fifth cell, at tab 46, gets the double wall that splits the
  // left four values from the right four.
  const int tabs[8] = {10, 19, 28, 37, 46, 55, 64, 73};
  for (int c = 0; c < 8; ++c) {
    r.Tab(tabs[c]).Text(c == 4 ? "┃" : "│");
    // An empty row still draws every wall, so the box stays closed while the numbers are left out.
    if (empty) continue;
    if (c < 4) r.Mask(left[c], leftMask);
    else r.Mask(right[c - 4], rightMask);
  }
  r.Tab(82).Text("┃").EndLine();
}

}  // namespace

// Room for a page: about 500 bytes a node, and its headings.
constexpr std::size_t kBytesPerNode = 512, kHeadings = 8192;

common::ReportPage Page1(const Project& p, const Analysis& a) {
  common::ReportPage r;
  const int nodes = p.Nodes();
  // The page is reserved at 512 bytes a node plus 8192 for headings. For example, 20 nodes reserve
  // 18432 bytes.
  r.Reserve(kBytesPerNode * static_cast<std::size_t>(nodes) + kHeadings);
  r.EndLine();
  r.Text("                                                                      第一页").EndLine();
  r.Text("        *********************************************************").EndLine();
  r.Text("        ***         ").Text(p.ProjectName).Text("工程框架结构计算       ***   ").EndLine();
  r.Text("        *********************************************************").EndLine();
  r.Text("           框架层数      N=").Num(p.N).Text(" 层").EndLine();
  r.Text("           框架立柱数    P=").Num(p.P).Text(" 排").EndLine();
  r.Text("           各跨的跨度:").EndLine();
  for (int i = 1; i <= p.P - 1; ++i)
    r.Text("               第 ").Num(i).Text(" 跨度   L(").Num(i).Text(")=").Num(p.L1(i)).Text(" 米").EndLine();
  r.Text("           各层的高:").EndLine();
  for (int i = 1; i <= p.N; ++i)
    r.Text("               第 ").Num(i).Text(" 层高   H(").Num(i).Text(")=").Num(p.H1(i)).Text(" 米").EndLine();
  r.EndLine();

  r.Text("       各节点柱,梁断面尺寸和相对线刚度表 (米):").EndLine();
  r.Text("    ┏━━┯━━━━━━━━━┯━━━━━━━━━┯━━━━━┯━━━━━┯━━━━━┓").EndLine();
  r.Text("    ┃节点│  下  柱  断  面  │  右  梁  断  面  │下柱线刚度│右梁线刚度│各节点下柱┃").EndLine();
  r.Text("    ┃    ├────┬────┼────┬────┼─────┼─────┤          ┃ ").EndLine();
  r.Text("    ┃号数│  宽    │  高    │  宽    │  高    │i(相对值) │i(相对值) │ 侧移系数 ┃").EndLine();
  for (int k = 1; k <= nodes; ++k) {
    r.Text("    ┠──┼────┼────┼────┼────┼─────┼─────┼─────┨  ").EndLine();
    r.Text("    ┃").Num(k);
    r.Tab(10).Text("│").Mask(p.B2(k, kDown), "  ##0.000");
    r.Tab(19).Text("│").Mask(p.H2(k, kDown), "  ##0.000");
    r.Tab(28).Text("│").Mask(p.B2(k, kRight), "  ##0.000");
    r.Tab(37).Text("│").Mask(p.H2(k, kRight), "  ##0.000");
    // The stiffness columns are 11 characters wide instead of 9, to fit the six-decimal mask; the
    // tabs 46, 57 and 68 follow from that.
    r.Tab(46).Text("│").Mask(a.Stiffness(k, kDown), "#0.000000");
    r.Tab(57).Text("│").Mask(a.Stiffness(k, kRight), "#0.000000");
    r.Tab(68).Text("│").Mask(a.SFC(k), "  ##0.000");
    r.Tab(79).Text("┃").EndLine();
  }
  r.Text("    ┗━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━━┷━━━━━┷━━━━━┛  ").EndLine();
  r.EndLine();

  r.EndLine();
  r.Text("       节点各端的弯矩分配系数和最后转角弯矩 (单位--吨米):").EndLine();
  r.Text(kBoxTopFactors).EndLine();
  r.Text("    ┃ 节 │     弯   矩   分   配   系   数      ┃     最    后   转   角   弯   矩     ┃ ").EndLine();
  r.Text(kMidHeadFactors).EndLine();
  r.Text(kEndHeadFactors).EndLine();
  for (int k = 1; k <= nodes; ++k) {
    const double f[4] = {a.Factor(k, 0), a.Factor(k, 1), a.Factor(k, 2), a.Factor(k, 3)};
    const double m[4] = {a.MR(k, 0), a.MR(k, 1), a.MR(k, 2), a.MR(k, 3)};
    // The left half holds the distribution factors and the right half the final rotation moments,
    // one pair for each end 0..3.
    EightCells(r, k, EmptyRow(p, k), f, "###0.000", m, "###0.0000");
  }
  r.Text(kBoxBottomFactors).EndLine();
  r.EndLine();
  r.Text("       楼 层 力 矩 值 (单位：吨--米) :").EndLine();
  r.Text("    ┏━━━┯━━━━━━┯━━━━━━┓").EndLine();
  r.Text("    ┃层  号│楼 层 力 矩 │  备    注  ┃  ").EndLine();
  for (int i = 1; i <= p.N; ++i) {
    r.Text("    ┠───┼──────┼──────┨  ").EndLine();
    r.Text("    ┃").Num(i);
    r.Tab(12).Text("│").Mask(p.MS(i), " ####0.000");
    // The remarks column is left blank; only its walls are drawn.
    r.Tab(25).Text("│");
    r.Tab(38).Text("┃").EndLine();
  }
  r.Text("    ┗━━━┷━━━━━━┷━━━━━━┛  ").EndLine();
  return r;
}

common::ReportPage Page2(const Project& p) {
  common::ReportPage r;
  const int nodes = p.Nodes();
  r.Reserve(kBytesPerNode * static_cast<std::size_t>(nodes) + kHeadings);
  r.EndLine();
  r.Text("                                                                                      第二页").EndLine();
  r.Text("       各节点端点和跨中弯矩成果表 (M=吨--米):").EndLine();
  r.Text("    ┏━━┯━━━━━┯━━━━━┯━━━━━┯━━━━━┯━━━━━┯━━━━━┓").EndLine();
  r.Text("    ┃节号│上柱端 (0)│右梁端 (1)│右 梁 中  │下柱端 (2)│下 柱 中  │左梁端 (3)┃  ").EndLine();
  for (int k = 1; k <= nodes; ++k) {
    r.Text("    ┠──┼─────┼─────┼─────┼─────┼─────┼─────┨  ").EndLine();
    r.Text("    ┃").Num(k);
    const bool empty = EmptyRow(p, k);
    // There are six columns in this order: upper end, right end, right midspan, lower end, lower
    // midspan and left end.
    const double values[6] = {p.M(k, kUp), p.M(k, kRight), p.MM(k, kRight),
                              p.M(k, kDown), p.MM(k, kDown), p.M(k, kLeft)};
    const int tabs[6] = {10, 21, 32, 43, 54, 65};
    for (int c = 0; c < 6; ++c) {
      r.Tab(tabs[c]).Text("│");
      if (!empty) r.Mask(values[c], " ###0.0000");
    }
    r.Tab(76).Text("┃").EndLine();
  }
  r.Text("    ┗━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┛  ").EndLine();
  r.Text("       注:弯矩为正的条件：左端上面受压；右端上面受拉；跨中下面受拉。反之为负。").EndLine();

  r.Text("        各节点端点剪力和轴向力成果表 (单位--吨):").EndLine();
  r.Text(kBoxTopFactors).EndLine();
  r.Text("    ┃ 节 │      剪                  力 ( Q )    ┃     轴        向       力  (N)       ┃ ").EndLine();
  r.Text(kMidHeadFactors).EndLine();
  r.Text(kEndHeadFactors).EndLine();
  for (int i = 1; i <= p.N; ++i) {
    for (int j = 1; j <= p.P; ++j) {
      // The node number comes from the storey i and the column j. For example, with P = 3, storey
      // 2 and column 1 give node 4.
      const int k = j + (i - 1) * p.P;
      const double q[4] = {p.Q(k, 0), p.Q(k, 1), p.Q(k, 2), p.Q(k, 3)};
      const double n[4] = {p.NA(k, 0), p.NA(k, 1), p.NA(k, 2), p.NA(k, 3)};
      EightCells(r, k, EmptyRow(p, k), q, "###0.000", n, "####0.00");
    }
  }
  r.Text(kBoxBottomFactors).EndLine();
  r.Text("       注:使杆件作顺时针方向转的剪力Q为正.反之为负;轴向力拉时为正,压时为负.").EndLine();
  r.EndLine();

  r.Text("       基础上杆弯矩,剪力和垂直反力表(M=T--M,G=T) :").EndLine();
  r.Text("    ┏━━━┯━━━━━━┯━━━━━━┯━━━━━━┓").EndLine();
  r.Text("    ┃排架号│上柱端点弯矩│上柱端点剪力│地基垂直反力┃  ").EndLine();
  for (int j = 1; j <= p.P; ++j) {
    r.Text("    ┠───┼──────┼──────┼──────┨  ").EndLine();
    r.Text("    ┃").Num(j);
    r.Tab(12).Text("│").Mask(p.MG(j), " ###0.0000");
    r.Tab(25).Text("│").Mask(p.QG(j), " ###0.0000");
    // VG is printed with its sign reversed, to fit the note below in which a compressive reaction
    // is positive.
    r.Tab(38).Text("│").Mask(-static_cast<double>(p.VG(j)), " ####0.0000");
    r.Tab(51).Text("┃").EndLine();
  }
  r.Text("    ┗━━━┷━━━━━━┷━━━━━━┷━━━━━━┛  ").EndLine();
  r.Text("       注:地基垂直反力受压为正;受拉时为负.").EndLine();
  r.EndLine();
  return r;
}

}  // namespace frame
