// The culvert program's shell values and its application object.
#include "culvert/app.h"

#include "culvert/commands.h"
#include "culvert/drawings/drawing_window.h"
#include "culvert/help.h"
#include "culvert/pictures.h"
#include "platform/ui.h"

namespace culvert {
namespace {

// The startup title window: one large label of the program's title on a white form, placed 100
// from the top left.
shell::TitleWindow Title() {
  shell::TitleWindow t;
  t.objectName = "Form4";
  t.caption = "标  题";
  t.width = 11010;
  t.height = 6840;
  t.back = Qt::white;
  t.controls = {{"Label1", platform::Kind::Label, "框 式 箱 涵 内 力 计 算 ", 480, 360, 10050, 1035,
                 "宋体", 42, true, QColor(255, 192, 192)}};
  t.left = 100;
  t.top = 100;
  t.widthFactor = 1.0;
  t.heightFactor = 0.9;
  return t;
}

// HelpText's lines as Qt strings, one QString for each line and in the same order.
QStringList Help() {
  QStringList lines;
  for (const std::string& l : HelpText()) lines << QString::fromStdString(l);
  return lines;
}

}  // namespace

// Describes the program to the shell: its menus and toolbar after the shared file rows, which
// commands start disabled, and which must wait for a computation.
shell::Profile CulvertApp::MakeProfile() {
  shell::Profile p;
  p.name = "culvert";
  p.caption = "框架结构计算";
  p.startup.title = Title();
  p.startup.delay = 1;
  p.startup.after = shell::TitleAfter::Stays;

  // The program's own menu rows follow the shared file rows; both result rows carry the same
  // caption, 成果(&T), and differ in their command.
  p.menus = shell::FileMenuRows();
  p.menus.insert(p.menus.end(), {
      {"输入资料(&I)", "", "Input1"},
      {"校对资料(&D) ", "", "Data2"},
      {"运算(&L)", "", "Link"},
      {"成果(&T)", "浏览或打印成果", "Print1", "Text"},
      {"成果(&T)", "浏览或打印成果图", "Pic", "Text"},
      {"帮助(&H)", "使用说明", "mnuHelp", "Help"},
      {"退出(&Q)", "", "Quit"},
  });
  // The frame's keys without "Pict": the culvert has no schematic window.
  p.toolbar = shell::FileToolRows();
  p.toolbar.insert(p.toolbar.end(), {
      {"Data2", "校对输入数据", "Data2"}, {"Link", "运算", "Link"},
      {"Print", "浏览或打印成果", "Print1"}, {"mnuHelp", "显示帮助", "mnuHelp"},
  });
  p.toolbarHeight = 435;
  p.background = Background;
  // Saving, input, checking, computing and both result commands start disabled when a project
  // loads.
  p.disabledAtLoad = {"mnuSave", "mnuSaveAs", "Data2", "Input1", "Link", "Print1", "Pic"};
  p.text1Left = 80000;
  p.scaleWidth = 0.1480471;
  p.scaleHeight = 0.1539845;
  // Print1 and Pic carry the shell's kNotComputed guard; the constructor gives both the same test,
  // Rounds != 0.
  p.guards = {{"Print1", shell::kNotComputed}, {"Pic", shell::kNotComputed}};

  p.viewer.objectName = "Form10";
  p.viewer.caption = "Brenhold游览，打印窗";
  p.viewer.pages = {{"Lone", "Pone", "第一页", "QX-1a.OUT"}};
  p.viewer.printFont = "宋体";
  p.viewer.printSize = 12;
  p.viewer.setup.advice = "打印机纸张宜设为 A4 纵向打印";

  p.help.objectName = "Form3";
  p.help.caption = "Form3";
  // The help reads and writes one file, kHelpFile.
  p.help.fileName = kHelpFile;
  p.help.readName = kHelpFile;
  p.help.text = Help();
  p.help.fontSize = 12;
  p.help.textWidthFactor = 1.3 / 2.0;
  p.help.images = {{"Image1", 7920, 0, 3900, 5100, ExampleSketch}};
  p.help.printCaption = "打印";
  p.help.printName = "comm1";
  p.help.printFont = "宋体";
  p.help.printSize = 12;
  p.help.picturesCaption = "打印例一草图";
  p.help.picturesName = "comm2";
  p.help.exitName = "comm3";
  p.helpCommand = "mnuHelp";
  p.helpAt = {0, 300};
  return p;
}

// Parented to the main window, so the lambdas below that capture this live no longer than the
// window does.
CulvertApp::CulvertApp(shell::MainWindow& main) : QObject(&main) {
  // The file dialogs open in the folder of the project's file.
  platform::SetProjectFile(this, [this] { return QString::fromStdString(project_.FilePath); });

  // File commands, the walks and Compute.
  InstallCommands(main, project_);

  // Results: the report viewer and the drawing window, only once computed.
  const auto computed = [this] { return project_.Rounds != 0; };
  // The report viewer opens only while the project has been computed at least once.
  main.SetGuarded("Print1", computed, [w = &main] { w->ShowViewer(); });
  // Pic opens the drawing window for the project, under the same computed test as Print1.
  main.SetGuarded("Pic", computed, [this, w = &main] {
    drawings::ShowForm13(*w, project_, drawingWindow_);
  });

  // mnuHelp and Quit are the shell's own.
}

}  // namespace culvert
