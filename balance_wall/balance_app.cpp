// The values of Ostrake's main window and child windows for the shell.
#include "balance_wall/balance_app.h"

#include "balance_wall/retaining_window.h"

namespace wall {

shell::Profile OstrakeProfile() {
  shell::Profile p = WallProfile(WallProgram::Balance, QStringLiteral("Ostrake"),
                                 QStringLiteral("衡重档土墙主菜单"), QStringLiteral("Form8"));
  const QString text = QStringLiteral("成果");
  const QString help = QStringLiteral("邦助");
  p.menus.insert(p.menus.end(), {
      {QStringLiteral("输入资料"), QString(), "Input1"},
      {QStringLiteral("校对"), QString(), "Data2"},
      {QStringLiteral("运算"), QString(), "Out"},
      {text, QStringLiteral("浏览或打印成果"), "Link", "Text"},
      {text, QStringLiteral("显示或打印成果图"), "Pic", "Text"},
      {help, QStringLiteral("说 明"), "Help", "Mle"},
      {QStringLiteral("退出"), QString(), "Quit"},
  });
  p.toolbar = {
      {"Open", QStringLiteral("打开文件"), "mnuOpen"},
      {"Save", QStringLiteral("保存文件"), "mnuSave"},
      {"Data", QStringLiteral("校对文件"), "Data2"},
      {"Out", QStringLiteral("运算"), "Out"},
      {"Link", QStringLiteral("浏览或打印成果表"), "Link"},
      {"Pic", QStringLiteral("显示或打印成果图"), "Pic"},
      {"Quit", QStringLiteral("退出"), "Quit"},
  };
  // Here "Link" opens the results (Vintrel's "Print") and "Out" computes: each button keeps
  // the picture of what it does, so the two do not look alike.
  p.toolIcon = [](const QString& key) {
    return ToolPicture(key == QLatin1String("Link") ? QStringLiteral("Print") : key);
  };
  // The top menu Text is switched by the program itself (the shell's list holds items only).
  p.disabledAtLoad = {"mnuSave", "mnuSaveAs", "Input1", "Data2", "Out"};
  p.guards = {{"Link", QStringLiteral("文件未运行或其它错误，退出后纠正")},
              {"Pic", QStringLiteral("文件未运行或其它错误，退出后纠正")}};

  shell::ViewerProfile& v = p.viewer;
  v.objectName = QStringLiteral("Form7");
  v.caption = QStringLiteral("衡重式档墙游览打印窗口");
  v.browseTop = QStringLiteral("浏览成果");
  v.exitCaption = QStringLiteral("退  出");
  v.exitName = QStringLiteral("Exit");
  v.pages = {{"Lone", "Pone", QStringLiteral("第一页"), "Tt-1-1.OUT"},
             {"Ltwo", "Ptwo", QStringLiteral("第二页"), "Tt-1-2.OUT"}};
  // Its printer set-up advises the paper first.
  v.setup.advice = QStringLiteral("打印机纸张宜设为 A4 纵向打印");
  v.setup.done = QStringLiteral("已设置,可指定打印页,可进行打印.");
  return p;
}

}  // namespace wall
