// Quarnel's usage text and worked example 1 (see help_text.h).
#include "backwater/help_text.h"

#include <cstdio>

#include "backwater/report.h"
#include "common/numtext.h"

namespace backwater {

namespace {

// Worked example 1: per section its levels (elevation, main width, side width) and the
// area below level 0; per reach its length, discharge and roughnesses.
struct ExampleLevel {
  Real z, by, bl;
};
// Five sections (0..4), each with levels 0..3, matching M = 3 in ExampleOne.
const ExampleLevel kLevels[5][4] = {
    {{34, 45, 10}, {35, 50, 12}, {36, 55, 14}, {37, 60, 16}},
    {{35, 35, 12}, {36, 40, 14}, {37, 45, 16}, {39.5f, 57.5f, 18}},
    {{36, 20, 8}, {37, 25, 10}, {38, 30, 12}, {39.75f, 38, 14}},
    {{37, 30, 10}, {38, 35, 12}, {39, 40, 14}, {40, 45, 16}},
    {{37.5f, 35, 12}, {38.5f, 40, 14}, {39.5f, 45, 16}, {40.5f, 50, 18}}};
const Real kAreas[5] = {5, 6, 7, 8, 9};
// Index 0 of the per-reach arrays is unused, because reaches run from 1 to 4.
const Real kLengths[5] = {0, 300, 400, 400, 300};
const Real kFlows[5] = {0, 200, 190, 190, 180};
const Real kMain[5] = {0, 0.033f, 0.033f, 0.040f, 0.033f};
const Real kSide[5] = {0, 0.040f, 0.040f, 0.048f, 0.040f};

std::string Fixed(double v, const char* format) {
  char text[32];
  // snprintf truncates anything longer than the 32-byte buffer.
  std::snprintf(text, sizeof text, format, v);
  return text;
}

// Always ends at index 4, the example's last section. For instance, List("各段流量:", "Q", kFlows, 1,
// "%.0f") appends "Q(1)=200  Q(2)=190  Q(3)=190  Q(4)=180  ".
std::string List(const char* head, const char* symbol, const Real* values, int from, const char* format) {
  std::string line = std::string("     ") + head;
  for (int i = from; i <= 4; ++i)
    line += std::string(symbol) + "(" + std::to_string(i) + ")=" + Fixed(values[i], format) + "  ";
  return line;
}

std::string Half(int i, int j) {
  const ExampleLevel& l = kLevels[i][j];
  char text[64];
  std::snprintf(text, sizeof text, "   %-6d %-5d %-8s %-8s %-6s", i, j,
                common::TextNum(l.z).c_str(), common::TextNum(l.by).c_str(),
                common::TextNum(l.bl).c_str());
  std::string s = text;
  // These rows are ASCII, so padding by bytes to 44 lines them up with the 44-column heading
  // halves.
  s.resize(44, ' ');
  return s;
}

// The levels of the example, two sections side by side: 0 with 3, 1 with 4, then 2 alone.
void SectionTable(std::vector<std::string>& t) {
  const std::string heads = std::string(" 断面号  级号   高程     主宽     边宽");
  const std::string symbols = std::string("   I      J     Z(I,J)   B(I,J)   BL(I,J)");
  auto pad = [](std::string s, int width) {
    // The headings hold Chinese text, whose byte count differs from its display width, so padding
    // is measured with DisplayWidth instead of size.
    s.resize(s.size() + static_cast<size_t>(width) - common::DisplayWidth(s), ' ');
    return s;
  };
  t.push_back(pad(heads, 44) + "│" + heads);
  t.push_back(pad(symbols, 44) + "│" + symbols);
  // A -1 partner means the row has no right half.
  const int pairs[3][2] = {{0, 3}, {1, 4}, {2, -1}};
  for (const auto& pair : pairs) {
    t.push_back(std::string(90, '-'));
    for (int j = 0; j < 4; ++j)
      t.push_back(Half(pair[0], j) + (pair[1] < 0 ? "" : "│" + Half(pair[1], j)));
  }
  t.push_back(std::string(44, '-') + " ");
}

void OutputSample(std::vector<std::string>& t) {
  t.push_back("  计算机输出结果如下:");
  for (const char* line : {"  河道分段数 n = 4", "  断面最大级数 mn = 3", "  动能修正系数 a = 1.1",
                           "  扩展局部损失    C1 =-0.33", "  起推水位 z0 = 34.8",
                           "  河口与 0+000 的距 L0= 0"})
    t.push_back(line);
  t.push_back("");
  t.push_back("      各断面各级水位的宽度表  （单位：米）");
  common::ReportPage page;
  // The width table is taken from the real report head written for ExampleOne, so the help shows
  // what the program prints.
  WritePageHead(page, ExampleOne());
  const std::string text = page.Utf8();
  // Everything from the first box-drawing corner on is kept, split into lines at each CRLF.
  const size_t from = text.find("┏");
  for (size_t at = from; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    t.push_back(text.substr(at, end - at));
    at = end + 2;
  }
}

void WorkedExample(std::vector<std::string>& t) {
  t.push_back(" 八, 例一：  某某工程,主要计算数据如下：(其草图请打开帮助里面的工程示意图) ");
  for (const char* line : {"河道分段数       n = 4", "断面最大级数    mn = 3", "动能修正系数     A = 1.1",
                           "扩展局部损失    C1 =-0.33", "起推水位        z0 = 34.8",
                           "河口与0+000 的距 L0= 0"})
    t.push_back(std::string("     ") + line);
  // Every section has M = 3, as set in ExampleOne.
  const Real counts[5] = {3, 3, 3, 3, 3};
  t.push_back(List("各断面级数：", "M", counts, 0, "%.0f"));
  t.push_back(List("各段流量:", "Q", kFlows, 1, "%.0f"));
  t.push_back(List("各段主粗率:", "N0", kMain, 1, "%.3f"));
  t.push_back(List("各段边粗率:", "NL", kSide, 1, "%.3f"));
  t.push_back("     各断面各级水位和宽度如下:");
  t.push_back("");
  SectionTable(t);
  std::string areas = "  各断面 0 级水位以下面积:";
  for (int i = 0; i <= 4; ++i)
    areas += "W(" + std::to_string(i) + ",0)=" + Fixed(kAreas[i], "%.0f") + "  ";
  t.push_back(areas);
  t.push_back("");
  OutputSample(t);
}

}  // namespace

Project ExampleOne() {
  Project p;
  p.ProjectName = "例一";
  p.N = 4;
  p.MN = 3;
  p.A = 1.1f;
  p.C1 = -0.33f;
  p.Z0 = 34.8f;
  p.L0 = 0;
  // kYes makes IsSplit true, so side widths and side roughness count.
  p.Split = kYes;
  // Must follow the N and MN assignments: Dimension sizes every table from them and zeroes it.
  p.Dimension();
  for (int i = 0; i <= 4; ++i) {
    p.M[i] = 3;
    for (int j = 0; j < 4; ++j) {
      p.Z(i, j) = kLevels[i][j].z;
      p.BY(i, j) = kLevels[i][j].by;
      p.BL(i, j) = kLevels[i][j].bl;
    }
    p.Wy(i, 0) = kAreas[i];
    p.L[i] = kLengths[i];
    p.Q[i] = kFlows[i];
    p.N0[i] = kMain[i];
    p.NL[i] = kSide[i];
  }
  return p;
}

std::vector<std::string> SymbolLines(int indent, bool shortC1) {
  // The short form ends the C1 line after the expansion ranges.
  const std::string c1 = shortC1 ? "局部水头损失(逐渐扩展-0.33至-0.5,急剧扩展-0.5至-1.0)"
                                 : "局部水头损失(逐渐扩展-0.33至-0.5,急剧扩展-0.5至-1.0；收缩段的C1=0，不用输入)";
  const std::pair<const char*, std::string> rows[] = {
      {"N", "河道分段数."},
      {"MN", "河道各断面中,最多级数."},
      {"A", "动能修正系数,取1.0--1.2."},
      {"C1 ", c1},
      {"Z0", "河口起推水位."},
      {"L0", "河口与0+000桩号的距离."},
      {"M(I)", "各断面的级数(由0级计起,M(I)=级数-1)."},
      {"L(I)", "各段的长度."},
      {"Q(I)", "各段的流量."},
      {"N0(I)", "各段的主粗率."},
      {"NL(I)", "各段的边槽粗率(主, 边槽分开计算时要输入)"},
      {"Z(I,J)", "I 断面,J 级水位的高程(由0 断面,0 级水位计起)."},
      {"B(I,J)", "I 断面,J 级水位的主槽宽(由0 断面,0 级水位计起)."},
      {"BL(I,J)", "I 断面,J 级水位的边槽宽(主,边槽分开计算时要输入)."},
      {"W(I,0)", " I 断面,0 级水位以下面积."}};
  std::vector<std::string> lines;
  for (const auto& [symbol, text] : rows)
    lines.push_back(std::string(static_cast<size_t>(indent), ' ') + symbol + "--" + text);
  return lines;
}

std::vector<std::string> RaiseLevelItem() {
  return {" 五；程序里面的《最高级加一级》，其功能是：当计算过程中，出现某一断面最高水位不够高时，",
          "     可采用本加高功能,临时解决某断面水位不够高的办法；但采用最高级加高,只适用于规则断.",
          "     面。其成果有一定误差，最好是直接修改原断面有关资料。."};
}

std::vector<std::string> CheckItem() {
  return {" 六：本程序输入数据后，可对输入的数据进行核对与修改，但有些数据（如河道断面数）,由于",
          "     关系到内存分配, 必须通过新建才能进行修改。"};
}

std::vector<std::string> UsageText() {
  // The sections follow in order: general text, the symbol list, items 五 and 六, item 七, then the
  // worked example.
  std::vector<std::string> t = {"", "    天然河道水面线计算说明：", std::string(85, '-'),
      " 一：本程序按照《水力学》（下册）明渠恒定非均匀流中天然河道水面曲线的计算公式编制，",
      "     由河口的起推水位开始，用逐段试算法向上游推算各断面的水位。", "",
      " 二；演算流程是：",
      "     新建工程时；打开主菜单:文件--新建(含输入资料)--[校对]--运行--成果。",
      "     对已建工程采用：文件--打开--[校对]--运行--成果。具体步骤，可通过",
      "     打开例题进一步了解。", "",
      " 三：数据输入前'先绘出河道各断面图,然后将各断面和各段的资料分别输入,各河",
      "     段可分或不分主、边槽。", "",
      " 四；输入主要数据有（见：本帮助里面的例一显示图）    "};
  for (const std::string& line : SymbolLines(5, false)) t.push_back(line);
  t.push_back("");
  // Each item is followed by a blank line.
  for (const auto& item : {RaiseLevelItem(), CheckItem()}) {
    t.insert(t.end(), item.begin(), item.end());
    t.push_back("");
  }
  const char* rest[] = {
      " 七 ,其  它：", "    1,当菜单项中出现灰色，表示该项暂且不能使用。",
      "    2,河道分段不能过长,可取其形成水头在几厘米的长度,以免影响其精度.",
      "    3,各断面各级差不要过大,最高不超100厘米较适宜,同时注意向上游逐渐提高,务必使",
      "      其高出推算的水位几十厘米左右.若计算过程出现超高 ,必须修改后再运行", ""};
  t.insert(t.end(), std::begin(rest), std::end(rest));
  WorkedExample(t);
  t.push_back("     计算成果表略:                ");
  t.push_back("");
  t.push_back("");
  return t;
}

}  // namespace backwater
