// The values of Vintrel's main window and child windows for the shell. Its Load disables
// nothing: every menu refuses by itself where a project or a computation is needed.
#include "gravity_wall/gravity_app.h"

#include "balance_wall/retaining_window.h"

namespace wall {

shell::Profile VintrelProfile() {
  shell::Profile p = WallProfile(WallProgram::Gravity, QStringLiteral("Vintrel"),
                                 QStringLiteral("Vintrel主窗口"), QStringLiteral("Form7"));
  const QString file = QStringLiteral("文件(&F)");
  const QString text = QStringLiteral("成果");
  const QString help = QStringLiteral("帮助");
  p.menus.insert(p.menus.end(), {
      {file, QStringLiteral("退出"), "Quit", "mFile"},
      {QStringLiteral("校对"), QString(), "Data2"},
      {QStringLiteral("运算"), QString(), "Link"},
      {text, QStringLiteral("游览或打印成果"), "Print", "Text"},
      {text, QStringLiteral("显示或打印成果图"), "Pic", "Text"},
      {help, QStringLiteral("使用说明"), "Help", "Hel"},
  });
  p.toolbar = {
      {"New", QStringLiteral("新建文件"), "mnuNew"},
      {"Open", QStringLiteral("打开文件"), "mnuOpen"},
      {"Save", QStringLiteral("保存文件"), "mnuSave"},
      {"Quit", QStringLiteral("退出"), "Quit"},
      {"Pict", QStringLiteral("显示计算草图"), "ShowPict"},
      {"Data2", QStringLiteral("校对输入数据"), "Data2"},
      {"Link", QStringLiteral("运算"), "Link"},
      {"Print", QStringLiteral("浏览或打印成果"), "Print"},
      {"Pic", QStringLiteral("显示或打印成果图"), "Pic"},
  };
  p.guards = {{"Print", QStringLiteral("文件未运算或其它错误，退出后纠正")},
              {"Pic", QStringLiteral("文件未运算或其它错误，退出后纠正")}};

  // The results window Form6: "浏 览" is a command of its own; "打 印" holds the printer
  // set-up and "打印计算成果" (the caption is set when the window opens).
  shell::ViewerProfile& v = p.viewer;
  v.objectName = QStringLiteral("Form6");
  v.caption = QStringLiteral("Form6");
  v.browseTop = QStringLiteral("浏 览");
  v.exitCaption = QStringLiteral("退 出");
  v.exitName = QStringLiteral("Comm3");
  v.pages = {{"comm1", "Comm2", QString(), "TL-1.OUT"}};
  return p;
}

}  // namespace wall
