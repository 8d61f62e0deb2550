// The texts of Pellisk's computation and drawing: its messages, the three report pages' fixed
// lines and labels, the notes of the profile drawing, as the program writes them.
#pragma once

#include "common/messages.h"

namespace backwater_bridges::text {

// The end of a completed computation.
inline constexpr const char* kComputed = "已运算完毕，可进行游览或打印";
using common::kInfoTitle;

// A trial level outside a section's table: the window line and the page line.
inline constexpr const char* kWarnSection = "第";
// kWarnAboveLevel ends in "zc(" and kWarnAboveTable opens with ")", so the two bracket a value;
// kWarnComma separates two values inside the second bracket.
inline constexpr const char* kWarnAboveLevel = "断面,水位zc(";
inline constexpr const char* kWarnAboveTable = ")>z(";
inline constexpr const char* kWarnComma = ",";
// The window and the page close the same above-table warning with different endings:
// kWarnAboveWindowEnd asks to raise or refine the levels, and kWarnAbovePageEnd says the level
// overflows.
inline constexpr const char* kWarnAboveWindowEnd = ")要提高或加密水位; ";
inline constexpr const char* kWarnAbovePageEnd = ")水位溢出,须提高水位; ";
// The message text for an above-table level warns that later results are inaccurate and points to
// the lower-left corner or the results for where the overflow happened.
inline constexpr const char* kWarnAboveMessage = "水位溢出,须提高计算水位,以后得出结果是不准确，溢出位置见左下角或成果";
// This is the below-table counterpart of kWarnAboveLevel and kWarnAboveTable. It opens "ZC(" and
// kWarnBelowTable closes it with ")<Z(", then kWarnBelowEnd asks to lower the level-0 water level.
inline constexpr const char* kWarnBelowLevel = "断面,水位:ZC(";
inline constexpr const char* kWarnBelowTable = ")<Z(";
inline constexpr const char* kWarnBelowEnd = ")要降低0级水位";
inline constexpr const char* kWarnBelowMessage = ",须降低起调水位,见左下角或成果";

// Page 1: head and input echo.
inline constexpr const char* kPageMark = "第 1 页";
// The star lines and the two title halves keep the leading spaces that indent page 1's banner;
// changing one line's width breaks the frame's alignment with the others.
inline constexpr const char* kStars1 = "       *****************************************************";
inline constexpr const char* kTitleLeft = "       ****          ";
inline constexpr const char* kTitleRight = "天然河道水面线计算         **** ";
inline constexpr const char* kStars2 = "       ***************************************************** ";
// Each echo label ends at "=" or a bare space, so the value can follow it directly. N, MN, A, C1,
// Z0 and L0 are named inside the labels themselves.
inline constexpr const char* kEchoN = "     河道断面数           N=";
inline constexpr const char* kEchoMN = "     断面最大级数        MN=";
inline constexpr const char* kEchoA = "     动能修正系数         A=";
inline constexpr const char* kEchoC1 = "     局部扩展损失系数    C1=";
inline constexpr const char* kEchoZ0 = "     河口起推水位        Z0=";
inline constexpr const char* kEchoL0 = "     河口与 0+000 的距   L0=";
inline constexpr const char* kEchoMetres = " (米)";
// The pair's texts tell whether main and side channels are split; only one of them fits a given
// project.
inline constexpr const char* kEchoSplit = "     分主,边糟";
inline constexpr const char* kEchoNotSplit = "     不分主,边槽";
inline constexpr const char* kEchoK4 = "     跨河建筑物座数      K=";
inline constexpr const char* kEchoUnits = " (座)";
// kEchoStructure1 to kEchoStructure5 hold the text between a structure's number, its section
// number, its type and its span count. kEchoCoefficient1 to kEchoCoefficient3 do the same for its
// flow and side-contraction coefficients.
inline constexpr const char* kEchoStructure1 = "     第 ";
inline constexpr const char* kEchoStructure2 = " 座跨河建筑物：所在断面号为： ";
inline constexpr const char* kEchoStructure3 = " 号；类型是：";
inline constexpr const char* kEchoStructure4 = "；跨数：";
inline constexpr const char* kEchoStructure5 = "；";
inline constexpr const char* kEchoCoefficient1 = "                        流量系统：";
inline constexpr const char* kEchoCoefficient2 = "；侧收缩系数：";
inline constexpr const char* kEchoCoefficient3 = "。";

// Page 1: the width table.
inline constexpr const char* kWidthTitle = "     各断面各级水位的宽度表  （单位：宽度以米;面积以平方米）   ";
// The four box-drawing lines must keep the same column widths as kWidthHead's four elevation, main
// width and side width groups and its final 0-area column. A change to one column has to be made
// in all of them.
inline constexpr const char* kWidthTop = "┏━━┯━━━━━━━━━┯━━━━━━━━━┯━━━━━━━━━┯━━━━━━━━━┯━━━┓        ";
inline constexpr const char* kWidthHead = "┃ 号 │高程   主宽  边宽 │高程   主宽  边宽 │高程   主宽  边宽 │高程   主宽  边宽 │0面积 ┃   ";
inline constexpr const char* kWidthRule = "┠──┼─────────┼─────────┼─────────┼─────────┼───┨";
inline constexpr const char* kWidthBottom = "┗━━┷━━━━━━━━━┷━━━━━━━━━┷━━━━━━━━━┷━━━━━━━━━┷━━━┛";

// Frame characters of the tables.
inline constexpr const char* kFrame = "┃";
inline constexpr const char* kBar = "│";
inline constexpr const char* kRowStart = "  ┃";
inline constexpr const char* kSpanStart = "    ┃";

// The result table.
inline constexpr const char* kResultTitle = "       计  算  成  果 表     ";
// The result table's top, heads, rules and bottom share one column layout of ten columns. The
// second head labels its location column "AA3$", the same name the walk gives as placeSymbol.
inline constexpr const char* kResultTop = "  ┏━━┯━━━━━┯━━━━━━┯━━━┯━━━━┯━━━━┯━━━┯━━━┯━━━┯━━━┓ ";
inline constexpr const char* kResultHead1 = "  ┃断号│ 桩    号 │ 断 面 地 点│段 长 │ 流  量 │ 水  位 │流  速│主粗率│边粗率│总面积┃";
inline constexpr const char* kResultHead2 = "  ┃ I  │   Σ L   │    AA3$    │ L(米)│Q 秒立米│ ZC(M)  │V(M/S)│  N0  │  NL  │ W(M2)┃";
inline constexpr const char* kResultHeadRule = "  ┣━━┿━━━━━┿━━━━━━┿━━━┿━━━━┿━━━━┿━━━┿━━━┿━━━┿━━━┫   ";
inline constexpr const char* kResultRule = "  ┠──┼─────┼──────┼───┼────┼────┼───┼───┼───┼───┨";
inline constexpr const char* kResultBottom = "  ┗━━┷━━━━━┷━━━━━━┷━━━┷━━━━┷━━━━┷━━━┷━━━┷━━━┷━━━┛";
// The two note lines say that at a structure's section the table gives the downstream level, and
// that the upstream level is ZC(I) plus the head difference ΔZ.
inline constexpr const char* kResultNote1 = "    注：成果表中跨河物所在断面的水位, 指桥(陂)下游水位（即未建跨河物前的水位）；若要求桥(陂)";
inline constexpr const char* kResultNote2 = "        前的水位, 把成果表中栏河物所在断面的水位ZC(I)+上下水头差ΔZ(详见水位壅高成果表。";

// Page 3: one block per structure.
inline constexpr const char* kBlockTitle1 = "       第 ";
inline constexpr const char* kBlockTitle2 = "座栏河建筑物( ";
inline constexpr const char* kBlockTitle3 = " )各跨计算成果表;所在断面号为: ";
inline constexpr const char* kBlockTitle4 = "号";
// The block table has eight columns, from the span number C to the bottom or weir-crest elevation
// Dc, and its box lines must match kBlockHead1's widths.
inline constexpr const char* kBlockTop = "    ┏━━━┯━━━━━┯━━━━━┯━━━━━┯━━━━━┯━━━━━┯━━━━━┯━━━━┓ ";
inline constexpr const char* kBlockHead1 = "    ┃段  号│ 跨    度 │ 水    深 │ 段中流量 │ 段中流速 │ 过水断面 │ 淹没系数 │桥底或陂┃";
inline constexpr const char* kBlockHead2 = "    ┃   C  │    B     │  H(米)   │Q( 秒立米)│  V(秒米) │  A(平米) │    σ    │顶高程Dc┃";
inline constexpr const char* kBlockHeadRule = "    ┣━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━┫   ";
inline constexpr const char* kBlockRule = "    ┠───┼─────┼─────┼─────┼─────┼─────┼─────┼────┨";
inline constexpr const char* kBlockBottom = "    ┗━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━┛";
// The rise results follow the block table, each label ending at "=" or " )=" before its value. The
// unit texts say whether the approach velocity head is already subtracted (H1, H2) or added (Ho).
inline constexpr const char* kBlockResults = "        水  位  壅  高  成  果：";
inline constexpr const char* kBlockLine = "    ━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━";
inline constexpr const char* kBlockTotal = "  合  计 ";
inline constexpr const char* kBlockH1 = "     桥或陂下游水位     H1( ";
inline constexpr const char* kBlockLabelEnd = " )=";
inline constexpr const char* kBlockLevelUnit = "( 米,已减去行近流速水头 )";
inline constexpr const char* kBlockH2 = "     桥或陂上游水位     H2( ";
inline constexpr const char* kBlockV1 = "     行近流速           V1=";
inline constexpr const char* kBlockV1Unit = "( 秒米 )";
inline constexpr const char* kBlockHV = "     行近流速水头       HV=";
inline constexpr const char* kBlockMetres = "( 米 )";
inline constexpr const char* kBlockDZ = "     上下水位差        ΔZ=";
inline constexpr const char* kBlockHo = "     第一跨陂上总水头   Ho=";
inline constexpr const char* kBlockHoUnit = "( 米,已加行近流速水头 )";

// The profile drawing: the note at a structure's section.
inline constexpr const char* kNoteUpper = "号桥或陂； 上水位=";
inline constexpr const char* kNoteLower = "； 下水位=";

}  // namespace backwater_bridges::text
