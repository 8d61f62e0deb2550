// The report pages of Quarnel, line by line (see report.h).
#include "backwater/report.h"

#include <algorithm>
#include <cmath>

#include "common/textfile.h"

namespace backwater {

namespace {

using common::Prec;
using common::ReportPage;

// Int(v · scale + 0.5) / scale: half up to the scale's decimals, as a double.
double HalfUp(double v, double scale) { return std::floor(v * scale + 0.5) / scale; }

void WriteEcho(ReportPage& page, const Project& p) {
  const std::string pad = "           ";
  page.EndLine();
  // The page number "第 1 页" is fixed, since this echo opens only the first page.
  page.Text(std::string(87, ' ') + "第 1 页" + std::string(5, ' ')).EndLine();
  page.Text(pad + std::string(56, '*')).EndLine();
  page.Text(pad + "****        ").Text(p.ProjectName).Text("天然河道水面线计算       **** ").EndLine();
  page.Text(pad + std::string(56, '*') + " ").EndLine();
  page.EndLine();
  page.Text(pad + "河道断面数 N=").Num(p.N).EndLine();
  page.Text(pad + "断面最大级数  MN=").Num(p.MN).EndLine();
  page.Text(pad + "动能修正系数 A=").Num(p.A).EndLine();
  page.Text(pad + "局部扩展损失系数  C1=").Num(p.C1).EndLine();
  page.Text(pad + "河口起推水位  Z0=").Num(p.Z0).EndLine();
  page.Text(pad + "河口与 0+000 的距 L0=").Num(p.L0).EndLine();
  // The split choice picks the wording of the last echo line.
  page.Text(pad + (p.IsSplit() ? "分主,边糟" : "不分主,边槽")).EndLine();
  page.EndLine();
  page.Text("     各断面各级水位的宽度表  （单位：宽度以米;面积以平方米）   ").EndLine();
}

// The frame lines and column positions of one variant of the width table.
struct WidthLayout {
  const char* top;
  const char* header;
  const char* separator;
  const char* bottom;
  const char* rowStart;
  int groups;       // levels per row
  int firstTab;     // the tab before the first "│"
  int pitch;        // columns per level group
  int closeTab;     // Tab(closeTab + pitch·g) before each group's closing character
};

// The split table has 4 groups of 21 columns (level, main width, side width). Group g closes at
// tab 27 + 21·g, which for g = 3 is 90. The plain table has 6 groups of 13 columns and closes its
// last group at 21 + 13·5 = 86.
const WidthLayout kSplitWidths = {
    "┏━━┯━━━━━━━━━━┯━━━━━━━━━━┯━━━━━━━━━━┯━━━━━━━━━━┓        ",
    "┃ 号 │高程   主宽   边宽  │高程   主宽   边宽  │高程   主宽   边宽  │高程   主宽   边宽  ┃   ",
    "┠──┼──────────┼──────────┼──────────┼──────────┨",
    "┗━━┷━━━━━━━━━━┷━━━━━━━━━━┷━━━━━━━━━━┷━━━━━━━━━━┛",
    "┃", 4, 6, 21, 27};

const WidthLayout kPlainWidths = {
    "  ┏━━┯━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┓        ",
    "  ┃ 号 │高程  面宽  │高程  面宽  │高程  面宽  │高程  面宽  │高程  面宽  │高程  面宽  ┃   ",
    "  ┠──┼──────┼──────┼──────┼──────┼──────┼──────┨",
    "  ┗━━┷━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┛",
    "  ┃", 6, 8, 13, 21};

// One level group of a width-table row.
void WriteLevel(ReportPage& page, const Project& p, int i, int j, int g, bool split) {
  // Split rows round the level half up to 0.01 and the main width to 0.1, and show the side width
  // as a whole number. Plain rows format level and width through masks.
  if (split) {
    page.Num(HalfUp(p.Z(i, j), 100), Prec::Double).Tab(14 + 21 * g);
    page.Num(HalfUp(p.BY(i, j), 10), Prec::Double).Tab(21 + 21 * g);
    page.Num(std::floor(p.BL(i, j) + 0.5), Prec::Double);
  } else {
    page.Mask(p.Z(i, j), "##0.00").Tab(15 + 13 * g).Mask(p.BY(i, j), "###0.0");
  }
}

void WriteWidthTable(ReportPage& page, const Project& p) {
  const bool split = p.IsSplit();
  const WidthLayout& w = split ? kSplitWidths : kPlainWidths;
  page.Text(w.top).EndLine();
  page.Text(w.header).EndLine();
  for (int i = 0; i <= p.N; ++i) {
    const int levels = p.Top(i) + 1;
    // A section takes ceil((Top(i)+1) / groups) rows. For example, split with Top(i) = 5 gives 6
    // levels: a row from j = 0 with 4 groups, then one from j = 4 with 2.
    for (int j = 0; j < levels; j += w.groups) {
      page.Text(w.separator).EndLine();
      page.Text(w.rowStart);
      // The section number appears only on its first row.
      if (j == 0) page.Num(i);
      page.Tab(w.firstTab).Text("│");
      const int r = std::min(w.groups, levels - j);
      for (int g = 0; g < w.groups; ++g) {
        if (g < r) WriteLevel(page, p, i, j + g, g, split);
        // Every group gets its closing character, the filled and empty ones alike, so a short last
        // row keeps the full frame; the last group closes with "┃".
        page.Tab(w.closeTab + w.pitch * g).Text(g + 1 == w.groups ? "┃" : "│");
      }
      page.EndLine();
    }
  }
  page.Text(w.bottom).EndLine();
}

void WriteResultHead(ReportPage& page, bool split) {
  page.EndLine();
  page.Text(split ? "       计  算  成  果  表     " : "         计  算  成  果  表     ").EndLine();
  page.Text("  ┏━━┯━━━━━┯━━━━━━┯━━━┯━━━━┯━━━━┯━━━┯━━━┯━━━┯━━━┓ ").EndLine();
  page.Text(split ? "  ┃断号│ 桩    号 │ 断 面 地 点│距  离│ 流  量 │ 水  位 │流  速│主粗率│边粗率│零下面┃ "
                  : "  ┃断号│ 桩    号 │ 断 面 地 点│距  离│ 流  量 │ 水  位 │流  速│粗  率│总面积│零下面┃ ")
      .EndLine();
  page.Text(split ? "  ┃ I  │   Σ L   │    AA2$    │ L(米)│Q 秒立米│ ZC(M)  │V(M/S)│  N0  │  NL  │积,M2 ┃"
                  : "  ┃ I  │   Σ L   │    AA2$    │ L(米)│Q 秒立米│ ZC(M)  │V(M/S)│   N  │W,平米│积,M2 ┃")
      .EndLine();
  page.Text("  ┣━━┿━━━━━┿━━━━━━┿━━━┿━━━━┿━━━━┿━━━┿━━━┿━━━┿━━━┫   ").EndLine();
}

void WriteResultRow(ReportPage& page, const Project& p, const Results& r, int i) {
  const bool split = p.IsSplit();
  const bool mouth = i == 0;
  // Every tab stop after the place name is moved left by k, the count of double-width characters
  // in the name.
  const int k = common::DoubleWidthCount(p.AA2[i]);
  page.Text("  ┃");
  // Section 0 is the river mouth: it shows L0 in place of a reach length and leaves discharge and
  // roughness empty.
  if (mouth) page.Text(" 0"); else page.Num(i);
  page.Tab(8).Text("│").Num(r.KM[i]).Text("+").Mask(r.MT[i], " 000");
  page.Tab(19).Text("│").Text(p.AA2[i]);
  page.Tab(32 - k).Text("│").Mask(mouth ? p.L0 : p.L[i], "###0.0");
  page.Tab(39 - k).Text("│");
  if (!mouth) page.Mask(p.Q[i], "####0.00");
  page.Tab(48 - k).Text("│");
  // The mouth's level is printed through Num; every other level uses a 3-decimal mask.
  if (mouth) page.Num(r.ZC[0]); else page.Mask(r.ZC[i], " ##0.000");
  // The velocity is rounded half up to 3 decimals before it is masked.
  page.Tab(57 - k).Text("│").Mask(HalfUp(r.V[i], 1000), "#0.000");
  page.Tab(64 - k).Text("│");
  if (!mouth) page.Mask(p.N0[i], "#0.000");
  page.Tab(71 - k).Text("│");
  if (split) {
    if (!mouth) page.Mask(p.NL[i], " #0.000");
  } else {
    // Without a split the column shows WW; the mouth keeps one decimal, while other sections drop
    // a trailing zero.
    page.Mask(r.WW[i], mouth ? "###0.0" : "###0.#");
  }
  page.Tab(78 - k).Text("│").Mask(p.Wy(i, 0), "###0.0");
  page.Tab(85 - k).Text("┃").EndLine();
}

}  // namespace

void WritePageHead(ReportPage& page, const Project& p) {
  WriteEcho(page, p);
  WriteWidthTable(page, p);
}

void WriteResultTable(ReportPage& page, const Project& p, const Results& r) {
  WriteResultHead(page, p.IsSplit());
  // The mouth row comes first, and a separator goes before each later row, so separators fall only
  // between rows.
  WriteResultRow(page, p, r, 0);
  for (int i = 1; i <= p.N; ++i) {
    page.Text("  ┠──┼─────┼──────┼───┼────┼────┼───┼───┼───┼───┨").EndLine();
    WriteResultRow(page, p, r, i);
  }
  page.Text("  ┗━━┷━━━━━┷━━━━━━┷━━━┷━━━━┷━━━━┷━━━┷━━━┷━━━┷━━━┛").EndLine();
}

bool SavePages(const std::filesystem::path& folder, const Pages& pages, std::string* error) {
  std::vector<common::PageFile> files{{pages.first, common::InFolder(folder, kPage1)}};
  // Page 2 is written only when `pages` holds one; both pages go to common::SavePages in a single
  // call.
  if (pages.second) files.push_back({*pages.second, common::InFolder(folder, kPage2)});
  return common::SavePages(files, error);
}

}  // namespace backwater
