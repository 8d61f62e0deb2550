// Usage texts of the retaining-wall programs, written to "Tt-1.Txt" each time a help window
// opens. Layout: an empty line first, an empty line after every text line down to item 六, a
// second empty line, then the three contact lines.
#include "wall/wall_help.h"

#include <utility>
#include <vector>

#include "common/textfile.h"

namespace wall {

namespace {

using Line = std::pair<int, std::string>;  // indent, text

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Items 一 to 四 as the gravity wall words them; each pair holds an indent in blanks and its text,
// and the two are joined only in WallHelpText.
std::vector<Line> GravityLines() {
  return {
      {11, "一；本程序按挡土墙设计参考资料中的库仑土压力理论及稳定、应力核算方法编制。" + Blanks(3)},
      {15, "程序的计算实例可参阅该资料中重力式挡土墙的算例。" + Blanks(18)},
      {11, "三；本程序演算流程是："},
      {15, "新建工程时；打开主菜单：文件---新建--[校对]--运行--成果。"},
      {15, "打开已建工程时：文件--打开--[校对]--运行--成果。具体步骤，可通过"},
      {15, "打开例题进一步了解。"},
      {11, "四；本程序输入和校对采用表格形式，在输入数据时慎防漏输，最好采用‘Tab‘ "},
      {15, "按顺序输入。若出现漏输时，程序会出现要求补输的窗口。"},
  };
}

// The balance wall's items are ten entries against the gravity wall's eight, so its text comes out
// four lines longer.
std::vector<Line> BalanceLines() {
  return {
      {11, "一；本程序按挡土墙设计参考资料中的库仑土压力理论及稳定、应力核算方法编制。" + Blanks(3)},
      {15, "程序的计算实例可参阅该资料中衡重式挡土墙的算例。" + Blanks(18)},
      {11, "二；本程序演算流程是："},
      {15, "新建工程时；打开主菜单：文件--新建--输入资料--[校对]--运行--成果。"},
      {15, "对已建工程采用：文件--打开--[校对]--运行--成果。具体步骤，可通过"},
      {15, "打开例题进一步了解。"},
      {11, "三；当菜单项中出现灰色，表示该项暂且不能使用。"},
      {11, "四；本程序输入和校对采用图形格式，输入文体框放在标注或相关位置，由于"},
      {15, "位置比较分散，在输入数据时慎防漏输，最好采用‘Tab‘ 键按顺序输入。"},
      {15, "若出现漏输时，程序会要求补输的窗口。"},
  };
}

}  // namespace

// Each entry is written as its indent in blanks plus its text, followed by an empty line. For the
// gravity wall there are 2 + 8 + 4 = 14 entries, giving 1 + 28 + 1 + 3 = 33 lines.
std::string WallHelpText(WallProgram program) {
  std::vector<Line> lines = {
      {27, "说" + Blanks(28) + "明" + Blanks(3)},
      {12, std::string(66, '=') + Blanks(3)},
  };
  // Any value other than Gravity takes the balance items.
  const auto own = program == WallProgram::Gravity ? GravityLines() : BalanceLines();
  lines.insert(lines.end(), own.begin(), own.end());
  const std::vector<Line> common = {
      {11, "五；成果表中各断面中的应力，若出现负数, 表示已出现拉应力, 对于浆砌石"},
      {15, "一般不容许出现拉应力。若质量好, 砂浆饱满, 用 M10  砂浆砌石, 可采"},
      {15, "用不大于于11吨 / 平米的拉应力。"},
      {11, "六；打印机属性中：纸张用A4，纵向打印较为适宜。" + Blanks(18)},
  };
  lines.insert(lines.end(), common.begin(), common.end());

  std::string out = "\r\n";
  for (const auto& [indent, text] : lines) out += Blanks(indent) + text + "\r\n\r\n";
  // A second empty line separates item 六 from the contact lines, which have no empty lines between
  // them.
  out += "\r\n";
  const char* contact[] = {"编制：水利工程设计程序编写组", "电话：（略）", "电子邮件：（略）"};
  for (const char* c : contact) out += Blanks(57) + c + "\r\n";
  return out;
}

bool WriteWallHelpFile(const std::filesystem::path& folder, WallProgram program,
                       std::string* error) {
  // The text is rebuilt on every call, and WriteGbkFile's result and error are passed on
  // unchanged.
  return common::WriteGbkFile(common::InFolder(folder, kHelpFileName), WallHelpText(program),
                              error);
}

}  // namespace wall
