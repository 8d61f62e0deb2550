// The texts of Pellisk's windows: the structure dialogs, the walks' questions and notes, the
// file commands', the viewer's and the add-a-level tool's messages, as the program shows them.
#pragma once

namespace backwater_bridges::text {

// The structure dialogs.
inline constexpr const char* kDialogCaption = "输入或校对窗口";
inline constexpr const char* kCountsTitle = "输入(或校对)栏河建筑物总表";
inline constexpr const char* kK4Label = "跨河建筑物座数：";
inline constexpr const char* kLockedNote = "校对时不能修改";
inline constexpr const char* kK4Missing = "栏河建筑物座数未输入";
inline constexpr const char* kMCCLabel = "各建筑物中最多跨数：";
inline constexpr const char* kMCCNote = "整数,由1起计";
inline constexpr const char* kMCCMissing = "各建筑物中最多跨数未输入";
inline constexpr const char* kStructureTitle1 = "第 ";
inline constexpr const char* kStructureTitle2 = " 栏河物数据输入(或校对)表";
inline constexpr const char* kN4Label = "跨河物所处的断面号：N4(II)=";
inline constexpr const char* kN4Missing = "栏河物,所处的断面未输入";
inline constexpr const char* kKindLabel = "跨河物类型选择：  Kind(II)=  ";
inline constexpr const char* kKindNote = "(建桥或建陂桥)";
inline constexpr const char* kKindMissing = "栏河建筑物类型未选好";
inline constexpr const char* kMMLabel = "流 量 系 数 ：       M(II)=";
inline constexpr const char* kMMNote = "1，对于平底堰（桥），其值在0.32-0.385(默认值0.355)； 2，曲线形实用堰，其值在0.45-0.49(默认值0.45)；     3，多角形实用堰，其值在0.4-0.43(默认值0.4)";
inline constexpr const char* kMMMissing = "流量系数未输入";
inline constexpr const char* kEE1Label = "侧 收 缩 系 数 ：  EE1(II)=";
inline constexpr const char* kEE1Note = "  根据进口翼墙、桥(闸)墩入口形状而定：         1，对于墩进口为直角，其值在0.8-0.85；       2，进口为锐角，其值在0.85-0.9；             3，进口为曲线，其值在0.92-0.95；             4，陂顶无墩，其值在0.95-1。";
inline constexpr const char* kEE1Missing = "桥或陂的侧收缩系数未输入";
inline constexpr const char* kCCLabel = "桥或陂上桥孔的跨数：CC(II)=";
inline constexpr const char* kCCNote = "由1起计,对于陂上没有建桥,CC(II)=1。";
inline constexpr const char* kCCMissing = "桥或陂上桥的跨数未输入 ";
inline constexpr const char* kSpansTitle1 = "输入(或校对)第 ";
inline constexpr const char* kSpansTitle2 = " 座栏河物各跨情况表";
inline constexpr const char* kSpanHead1 = " 跨  号";
inline constexpr const char* kSpanHead2 = "   I";
inline constexpr const char* kWidthHead1 = " 跨  宽";
inline constexpr const char* kWidthHead2 = "净宽   米";
inline constexpr const char* kBottomHead1 = " 底高程";
inline constexpr const char* kBottomHead2 = "对于建陂,用陂顶高程   米";
inline constexpr const char* kSpanMissing1 = "第 ";
inline constexpr const char* kWidthMissing = " 跨的宽度未输入";
inline constexpr const char* kBottomMissing = " 跨的跨底高程未输入";

// The walks.
inline constexpr const char* kStructureQuestion = "是否要计算河中由于加桥或陂引起的局部水头壅高";
inline constexpr const char* kNewDone = "文件已新建可校对或运算";
inline constexpr const char* kNotSplitNote = "注意；本工程由于不分开主边槽,后面各表不用输入或校对边槽率";
inline constexpr const char* kNoStructuresNote = "注意；本工程由于不计算河中由于加桥或陂引起的局部水头壅高，以下不用输入桥或陂有关资料";
inline constexpr const char* kSpanPrompt1 = "请输入或校对第 ";
inline constexpr const char* kSpanPrompt2 = " 座桥或陂的第 ";
inline constexpr const char* kWidthPrompt3 = " 跨宽度(单位:米)       B( ";
inline constexpr const char* kSpanPrompt4 = " 座, ";
inline constexpr const char* kSpanPrompt5 = " 跨)=";
inline constexpr const char* kBottomPrompt3 = " 跨底高程,对于建陂,采用该跨陂顶高程(单位:米)      D( ";

// The file commands.
inline constexpr const char* kOpened = "文件已打开，可以作其它操作";

// The viewer.
inline constexpr const char* kPage2Short = "由于文件短,已在第一页显示完";
inline constexpr const char* kPage2ShortPrint = "由于文件短,已在第一页打印完毕";
inline constexpr const char* kPage3Empty = "由于没有计算桥或陂的局部损失，本页空页";
inline constexpr const char* kPage3EmptyPrint = "由于没有计算桥或陂的局部损失，本页空";

// The add-a-level tool.
inline constexpr const char* kMainWidthLine = "加高后按现断面主槽比例宽= ";
inline constexpr const char* kMetre = "米";
inline constexpr const char* kMainWidthPrompt = "输入加高后按实际的主槽宽度(单位：米)    wid=";
inline constexpr const char* kSideWidthLine = "加高后按现断面边槽比例宽= ";
inline constexpr const char* kSideWidthPrompt = "输入加高后按实际的边槽宽度(单位：米)    wid=";
inline constexpr const char* kCheckHeightHead1 = "以下校对第";
inline constexpr const char* kCheckHeightHead2 = "断面最高级水位加高后的高程";
inline constexpr const char* kAt1 = "第";
inline constexpr const char* kAt2 = "断面第";
inline constexpr const char* kOldHeight = "级未加高前最高级的水位高程=";
inline constexpr const char* kNewHeight = "级加高后最高级的水位高程=";
inline constexpr const char* kCheckHeightPrompt = "校对加高后的高程:(单位:米).回车则采用表中的数据";
inline constexpr const char* kCheckMainHead2 = "断面加高最高级的主槽宽度";
inline constexpr const char* kOldMainWidth = "级未提高前最高级的主槽宽度=";
inline constexpr const char* kNewMainWidth = "级提高后最高级的主槽宽度=";
inline constexpr const char* kCheckMainPrompt = "校对提高后的主槽宽度:(单位:米).回车则采用表中的数据";
inline constexpr const char* kCheckSideHead2 = "断面加高最高级的边槽宽度 =";
inline constexpr const char* kCheckSidePrompt = "校对提高后的边槽宽度: (单位:米), 回车则采用表中的数据";

// The title window.
inline constexpr const char* kTitleLabel1 = "天 然 河 道 水 面 线 计 算  ";
inline constexpr const char* kTitleLabel3 = "可 中 间 加 桥 或 陂";
inline constexpr const char* kTitleCaption = "标  题";

// The schematic window.
inline constexpr const char* kSchematicHeading = "工程例示意图";
inline constexpr const char* kSchematicData = "工程输入主要数据：  河道分段 N=4        断面最大级数 MN=5   动能修正系数 A=1.1  起推水位 Z0=34.8    河口与0+000距离 L0=0  其他数据按程序提示输入 ";

}  // namespace backwater_bridges::text
