// The frame program's shell values, its usage text and its application object.
#include "frame/app.h"

#include "frame/compute_command.h"
#include "frame/drawings/drawing_window.h"
#include "frame/file_commands.h"
#include "frame/pictures.h"
#include "frame/walks.h"
#include "platform/ui.h"

namespace frame {

// Each entry becomes one line of the help window's text. The box-drawing rows of the section table
// line up only while every row keeps the same column widths, so an edited value must keep its
// width. The example's 3 column rows over 2 storeys give the 6 numbered nodes of the table, and
// its zero beam sizes follow rule 三 for sections that do not exist.
QStringList HelpText() {
  return {
      // Title.
      "",
      "                框 架 内 力 计 算 说 明 书   ",
      "     ------------------------------------------------- ",
      // The method.
      "一：本程序采用结构力学中的迭代法计算框架内力，并考虑了节点的侧移。",
      "",
      // The order of work.
      "二；演算流程是：",
      "    新建工程：文件→新建→输入资料→校对资料(可选)→运算→成果；",
      "    已有工程：文件→打开→校对资料(可选)→运算→成果。",
      "    打开例题文件，可以看到以上各个步骤。",
      "",
      // Numbering the nodes.
      "三：先绘制计算草图，对各节点按从下到上、从左到右的顺序编号；",
      "    两层两跨的框架共有六个节点(见右图)，没有杆件的节点也要编号；",
      "    不存在的断面，其宽或高输入0。",
      "",
      // Loads.
      "四；荷载按类型在荷载表中选择输入，",
      "    注意杆件所在的节点号及其位置。",
      "",
      "五；菜单中呈灰色的项目暂时不能使用。",
      "",
      // Reviewing the input.
      "六：输入后可以校对并修改各表数据，但有些数据(如框架层数)决定了",
      "    内存的安排，只能通过“新建”重新输入。",
      "",
      // Page layout.
      "七：如需改变成果表的版面，或在打印前编辑成果表，可以退出本程序，",
      "    用文本编辑器打开程序所在文件夹中扩展名为'OUT'的成果文件，",
      "    修改后再打印。",
      "",
      // Printer.
      "八：打印机设置：纸张一般用A4，纵向打印；",
      "    跨数多的框架用横向打印，层数多的框架用A3纸。",
      "",
      // The worked example.
      "例一：有一框架如右计算草图，已知：",
      "      框架层数      N= 2  层    ",
      "      框架立柱数    P= 3  排  ",
      "      第  1  跨度   L( 1 )= 4.5  米",
      "      第  2  跨度   L( 2 )= 4.5  米",
      "      第  1  层高   H( 1 )= 3.6  米",
      "      第  2  层高   H( 2 )= 3.3  米",
      "",
      // The section table.
      "      框架各节点柱,梁断面尺寸如下表:   单位:(米)",
      "  ┏━━┯━━━━━━━━━┯━━━━━━━━━┓",
      "  ┃节点│  下  柱  断  面  │  右  梁  断  面  ┃",
      "  ┃    ├────┬────┼────┬────┨",
      "  ┃号数│  宽    │  高    │  宽    │  高    ┃",
      "  ┠──┼────┼────┼────┼────┨",
      "  ┃ 1  │  0.400 │  0.600 │  0.400 │  1.105 ┃",
      "  ┠──┼────┼────┼────┼────┨",
      "  ┃ 2  │  0.400 │  0.600 │  0.000 │  0.000 ┃",
      "  ┠──┼────┼────┼────┼────┨",
      "  ┃ 3  │  0.400 │  1.110 │  0.000 │  0.000 ┃",
      "  ┠──┼────┼────┼────┼────┨",
      "  ┃ 4  │  0.400 │  0.602 │  0.400 │  0.962 ┃",
      "  ┠──┼────┼────┼────┼────┨",
      "  ┃ 5  │  0.400 │  0.602 │  0.400 │  0.962 ┃",
      "  ┠──┼────┼────┼────┼────┨",
      "  ┃ 6  │  0.400 │  1.110 │  0.000 │  0.000 ┃",
      "  ┗━━┷━━━━┷━━━━┷━━━━┷━━━━┛",
      // The steps.
      " 计算步骤:1;绘制工程草图,对各节点进行编号。",
      "          2;新建工程文件,输入工程名称。",
      "          3;输入框架总体数据及各杆件荷载。",
      "          4;校对输入的数据。",
      "          5;运算,并保存工程文件以备后用。",
      "          6;浏览或打印计算成果。",
      // The end.
      "",
      "",
      QString(39, QLatin1Char(' ')),
  };
}

// Fills one profile from which the shell builds the title, main, viewer, help and schematic
// windows. The command names used here (Input1, Data2, Link, Print1, pic, mnuHelp, pict) are the
// keys that the constructor and the install calls register handlers under, so a rename must be
// made on both sides.
shell::Profile FrameApp::MakeProfile() {
  shell::Profile p;
  p.name = "frame";
  p.caption = "框架结构计算";

  // Title window Form4, two seconds, left behind the main window.
  shell::TitleWindow t;
  t.objectName = "Form4";
  t.caption = "标  题";
  t.width = 11010;
  t.height = 6840;
  t.back = Qt::white;
  t.controls = {{"Label1", platform::Kind::Label, "Brenhold 内 力 计 算 ", 960, 360, 8775, 855,
                 "隶书", 36, true, QColor(255, 192, 192)}};
  t.left = 100;
  t.top = 100;
  t.widthFactor = 1.0;
  t.heightFactor = 0.9;
  p.startup.title = t;
  p.startup.delay = 2;
  p.startup.after = shell::TitleAfter::Stays;

  p.menus = shell::FileMenuRows();
  // The program's rows follow the shell's file rows. The two 成果 rows share one menu caption, as do
  // the two 帮助 rows, and each row has its own item text and command.
  p.menus.insert(p.menus.end(), {
      {"输入资料(&I)", "", "Input1"},
      {"校对资料(&D) ", "", "Data2"},
      {"运算(&L)", "", "Link"},
      {"成果(&T)", "浏览或打印成果", "Print1", "Text"},
      {"成果(&T)", "浏览或打印成果图", "pic", "Text"},
      {"帮助(&H)", "使用说明", "mnuHelp", "Help"},
      {"帮助(&H)", "显例一示意图", "pict", "Help"},
      {"退出(&Q)", "", "Quit"},
  });
  p.toolbar = shell::FileToolRows();
  p.toolbar.insert(p.toolbar.end(), {
      {"Pict", "显示计算草图", "pict"},      {"Data2", "校对输入数据", "Data2"},
      {"Link", "运算", "Link"},              {"Print", "浏览或打印成果", "Print1"},
      {"mnuHelp", "显示帮助", "mnuHelp"},
  });
  p.toolbarHeight = 435;
  p.background = Background;
  // Each command that needs a project or results starts disabled. The Compute command enables
  // Print1 and pic once its pages are written.
  p.disabledAtLoad = {"mnuSave", "mnuSaveAs", "Data2", "Input1", "Link", "Print1", "pic"};
  p.text1Left = 15000;
  p.scaleWidth = 0.1480471;
  p.scaleHeight = 0.1539845;
  // These guards name the same two commands that the constructor guards with Rounds != 0, and pair
  // each with the shell's kNotComputed entry.
  p.guards = {{"Print1", shell::kNotComputed}, {"pic", shell::kNotComputed}};

  p.viewer.objectName = "Form10";
  p.viewer.caption = "Brenhold游览，打印窗";
  p.viewer.width = 7620;
  p.viewer.height = 6105;
  // There is one tab per report page, and each names the output file it shows. The Compute command
  // writes both pages into the program folder.
  p.viewer.pages = {{"Lone", "Pone", "第一页", "QX-1a.OUT"}, {"Ltwo", "Ptwo", "第二页", "QX-1b.OUT"}};
  p.viewer.printFont = "宋体";
  p.viewer.printSize = 12;

  p.help.objectName = "Form3";
  p.help.caption = "Form3";
  p.help.width = 11850;
  p.help.height = 6570;
  p.help.fileName = "框说明.tx";
  p.help.readName = "框说明.tx";
  p.help.text = HelpText();
  // The help text's 见右图 and 如右计算草图 refer to this sketch, which is placed right of the text column.
  p.help.images = {{"Image1", 7920, 0, 3960, 5340, ExampleSketchTall}};
  p.helpCommand = "mnuHelp";
  p.helpAt = {0, 300};

  shell::SchematicProfile s;
  s.objectName = "Form2";
  s.caption = "工程示意图";
  s.back = Qt::white;  // the window caption text colour of the usual desktop scheme
  s.images = {{"Image1", 240, 0, 6105, 3390, ExampleSketchWide}};
  p.schematic = s;
  p.schematicCommand = "pict";
  p.schematicAt = {2500, 500};
  return p;
}

// The app is parented to the main window, which owns it. The project-file lambda reads FilePath at
// each call, so the file dialogs follow the path after every new, open or save-as.
FrameApp::FrameApp(shell::MainWindow& main) : QObject(&main) {
  // The file dialogs open in the folder of the project's file.
  platform::SetProjectFile(this, [this] { return QString::fromStdString(project_.FilePath); });

  // File commands mnuNew, mnuOpen, mnuSave, mnuSaveAs.
  InstallFileCommands(main, project_);

  // Input walk Input1 and check walk Data2.
  InstallWalks(main, project_);

  // Compute Link.
  InstallCompute(main, project_);

  // Results: the report viewer and the drawing window, only once computed.
  const auto computed = [this] { return project_.Rounds != 0; };
  // The computed test runs at every call. When a later Compute fails to write its pages it sets
  // Rounds to 0, so both results commands are refused again even though their menu items stay
  // enabled.
  main.SetGuarded("Print1", computed, [w = &main] { w->ShowViewer(); });
  // The sheets are built from the project at each call, so they show the latest results. The
  // member drawingWindow_ is handed over every time to keep one drawing window across calls.
  main.SetGuarded("pic", computed, [this, w = &main] {
    drawings::ShowForm13(*w, project_, drawings::FrameSheets(project_), drawingWindow_);
  });

  // mnuHelp, pict and Quit are the shell's own.
}

}  // namespace frame
