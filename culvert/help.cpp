// The culvert's usage manual: how the program works, the order of work, entering loads,
// numbering the nodes, grey menu items, checking, editing the pages, and the contacts.
#include "culvert/help.h"

namespace culvert {

const std::vector<std::string>& HelpText() {
  static const std::vector<std::string> text = {
      "",
      "                箱 涵 内 力 计 算 说 明 书   ",
      "     ------------------------------------------------- ",
      "一：本程序采用结构力学中的位移法,用迭代办法解联立方程。",
      "",
      "二；演算流程是：",
      "",
      "   新建工程时；打开主菜单:文件--新建--输入资料--[校对]--运行--成果。",
      "",
      "   对已建工程采用：文件--打开--[校对]--运行--成果。具体步骤，可通过",
      "",
      "   打开例题进一步了解。",
      "",
      "三：程序的外力，采用图表按力组合直接输入；输入时要注意杆件所在节点",
      "",
      "    号和所处的位置(。",
      "",
      "四：输入数据前'先绘出工程计算草图,对各节点由下至上,由左至右进行编",
      "",
      "    号;如单孔箱涵有四个节点(见右图);双孔箱涵有六个节点;其余照类推。",
      "",
      "五；当菜单项中出现灰色，表示该项暂且不能使用。",
      "",
      "六：本程序输入数据后，可对输入的图表进行核对与修改，但有些数据",
      "",
      "    （如孔数）,由于关系到内存分配,必须通过新建才能进行修改",
      "",
      "七：本程序各成果表,在打印前如要修改页面或编辑,可在程序运行后退出程,",
      "",
      "    序，进入写字板或记事本,调出本程序子目录下扩展名带'OUT'的文件,",
      "",
      "    便可进行编辑",
      "",
      // Who to ask.
      std::string(38, ' ') + "编制：水工结构计算程序组",
      std::string(38, ' ') + "电话：（由使用单位填写）",
      std::string(38, ' ') + "电子邮件：（由使用单位填写）",
      std::string(39, ' '),
  };
  return text;
}

}  // namespace culvert
