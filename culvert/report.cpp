// The culvert's report page, line by line; tab stops count characters.
#include "culvert/report.h"

#include <initializer_list>
#include <string>

namespace culvert {
namespace {

// The leftmost node of a level without a slab to its right, or the rightmost one without
// a slab to its left, prints an empty row.
bool EmptyRow(const Project& p, int k) {
  const int r = k % p.P;
  return (r == 1 && p.H2(k, kRight) == 0) || (r == 0 && p.H2(k, kLeft) == 0);
}

// One cell of a node row: the wall that opens it at its tab stop, then its value.
struct Cell {
  int tab;
  const char* wall;
  double value;
  const char* mask;
};

// A node row: the node number and its cells, closed at column `close`; an empty row keeps
// the walls and leaves the values out.
void Row(common::ReportPage& r, int k, bool empty, std::initializer_list<Cell> cells, int close) {
  r.Text("    ┃").Num(k);
  for (const Cell& c : cells) {
    r.Tab(c.tab).Text(c.wall);
    if (!empty) r.Mask(c.value, c.mask);
  }
  r.Tab(close).Text("┃").EndLine();
}

void Header(common::ReportPage& r, const Project& p) {
  r.EndLine().EndLine();
  r.Text("        *********************************************************").EndLine();
  r.Text("        ***         ").Text(p.ProjectName).Text("工程箱涵内力计算       ***   ").EndLine();
  r.Text("        *********************************************************").EndLine();
  r.Text("        箱涵孔数    P=").Num(p.P - 1).Text(" 孔").EndLine();
  r.Text("        各孔的轴线跨度:").EndLine();
  for (int i = 1; i <= p.P - 1; ++i)
    r.Text("        第 ").Num(i).Text(" 跨度   L(").Num(i).Text(")=").Num(p.L1(i)).Text(" 米").EndLine();
  r.Text("        箱涵轴线高            H= ").Num(p.H1(kTop)).Text(" 米").EndLine();
  r.Text("        箱涵顶板厚           H2= ").Num(p.HHH2).Text(" 米").EndLine();
  r.Text("        箱涵底板厚           H3= ").Num(p.HHH3).Text(" 米").EndLine();
  r.Text("        各节点侧墙厚度：").EndLine();
  for (int k = 1; k <= p.P; ++k) {
    const std::string cell = std::to_string(k < p.P ? k : k - 1);
    r.Text("           第 " + std::to_string(k) + " 节点上直墙厚(即第 " + cell +
           (k < p.P ? " 孔左直墙的厚)  " : " 孔右直墙的厚)  "));
    r.Mask(p.H2(k, kUp), "  ##0.000").Text(" 米").EndLine();
  }
}

void MomentTable(common::ReportPage& r, const Project& p) {
  r.EndLine();
  r.Text("       各端点和跨中弯矩成果表 (弯矩单位：吨--米):").EndLine();
  r.Text("    ┏━━┯━━━━━┯━━━━━┯━━━━━┯━━━━━┯━━━━━┯━━━━━┓").EndLine();
  r.Text("    ┃节号│上侧端 (0)│右板端 (1)│右 板 中  │下侧端 (2)│下 侧 中  │左板端 (3)┃  ").EndLine();
  for (int k = 1; k <= p.Nodes(); ++k) {
    r.Text("    ┠──┼─────┼─────┼─────┼─────┼─────┼─────┨  ").EndLine();
    const char* m = " ###0.0000";
    Row(r, k, EmptyRow(p, k),
        {{10, "│", p.M(k, kUp), m}, {21, "│", p.M(k, kRight), m}, {32, "│", p.MM(k, kRight), m},
         {43, "│", p.M(k, kDown), m}, {54, "│", p.MM(k, kDown), m}, {65, "│", p.M(k, kLeft), m}},
        76);
  }
  r.Text("    ┗━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┛  ").EndLine();
  r.Text("       注:弯矩为正的条件：左端上面受压；右端上面受拉；跨中下面受拉。反之为负。").EndLine();
}

void ForceTable(common::ReportPage& r, const Project& p) {
  r.EndLine();
  r.Text("        各节点端点剪力和轴向力成果表 (单位--吨):").EndLine();
  r.Text("    ┏━━┯━━━━━━━━━━━━━━━━━━━┳━━━━━━━━━━━━━━━━━━━┓").EndLine();
  r.Text("    ┃ 节 │      剪                  力 ( Q )    ┃     轴        向       力  (N)       ┃ ").EndLine();
  r.Text("    ┃    ├────┬────┬────┬────╂────┬────┬────┬────┨").EndLine();
  r.Text("    ┃ 号 │上侧端 0│右板端 1│下侧端 2│左板端 3┃上  侧 0│右  板 1│下  侧 2│左  板 3┃  ").EndLine();
  for (int I = kBottom; I <= p.N; ++I)
    for (int J = 1; J <= p.P; ++J) {
      const int k = J + (I - 1) * p.P;
      r.Text("    ┠──┼────┼────┼────┼────╂────┼────┼────┼────┨  ").EndLine();
      const char* q = "###0.000";
      const char* n = "####0.00";
      Row(r, k, EmptyRow(p, k),
          {{10, "│", p.Q(k, 0), q}, {19, "│", p.Q(k, 1), q}, {28, "│", p.Q(k, 2), q},
           {37, "│", p.Q(k, 3), q}, {46, "┃", p.NA(k, 0), n}, {55, "│", p.NA(k, 1), n},
           {64, "│", p.NA(k, 2), n}, {73, "│", p.NA(k, 3), n}},
          82);
    }
  r.Text("    ┗━━┷━━━━┷━━━━┷━━━━┷━━━━┻━━━━┷━━━━┷━━━━┷━━━━┛  ").EndLine();
  r.Text("       注:使杆件作顺时针方向转的剪力Q为正.反之为负;轴向力拉时为正,压时为负.").EndLine();
  r.EndLine();
}

}  // namespace

common::ReportPage Page(const Project& p) {
  common::ReportPage r;
  Header(r, p);
  MomentTable(r, p);
  ForceTable(r, p);
  return r;
}

}  // namespace culvert
