// Pellisk's usage text (see help_text.h): the backwater programs' data list and items with
// what concerns the structures across the river.
#include "backwater_bridges/help_text.h"

#include "backwater/help_text.h"

namespace backwater_bridges {

namespace {

// Appends the lines to the end of t in order, so the text reads in the order of the calls below.
void Add(std::vector<std::string>& t, const std::vector<std::string>& lines) {
  t.insert(t.end(), lines.begin(), lines.end());
}

}  // namespace

// Builds the text top to bottom: the heading and an 85-dash rule, the items on the purpose and the
// structures, then the backwater programs' symbol lines. After those come the structure data (K4,
// N4, Kind, CC, MM, EE1), the shared raise-level and check items, and closing advice ending with a
// line of 57 spaces.
std::vector<std::string> UsageText() {
  std::vector<std::string> t = {"", "    天然河道水面线计算说明：", std::string(85, '-'),
      "  一 , 概要: 本程序按照《水力学》（下册）明渠恒定非均匀流中天然河道水面曲线的计算公式",
      "       编制，并考虑了河道中间建桥或陂等栏河建筑物所引起的局部水头壅高。", "",
      "  二 , 本程序可以分与不分主,边槽和沿河道设桥或陂等栏河建筑物.各种情况的详细计算,可参",
      "       考各例题.", "",
      "  三 , 凡跨河物处,必需设断面,并分别输入建栏河物前后各断面参数,以便分别计算沿途损失和",
      "       跨河物的局部损失.", "",
      "  四 ,输入主要数据有：    "};
  Add(t, backwater::SymbolLines(6, true));
  Add(t, {"      凡有栏河物要输入:", "      K4--跨河建筑物座数",
          "      各建筑物所处断面号--N4(I),类型--Kind(I),跨数--CC(I),流量系数--MM(I),",
          "                    侧收缩系数-- EE1(I) 。", ""});
  Add(t, backwater::RaiseLevelItem());
  t.push_back("");
  Add(t, backwater::CheckItem());
  Add(t, {"", " 七 ,其  它：", "    1,河道分段不能过长,可取其形成水头在几厘米的长度,以免影响其精度.",
          "    2,各断面各级差不要过大,最高不超100厘米较适宜,同时注意向上游逐渐提高,务必使",
          "      其高出推算的水位几十厘米左右.若计算过程出现超高 ,必须修改后再运行", "", "",
          std::string(57, ' ')});
  return t;
}

}  // namespace backwater_bridges
