// Tests of the frame program on its main window: its menus, toolbar and menu states as stored,
// the results guards on the project's Rounds, its title window, usage text and schematic.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "common/textfile.h"
#include "frame/app.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"
#include "shell/program.h"
#include "shell/viewer.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

const QStringList kCommands = {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "Input1", "Data2",
                               "Link",   "Print1",  "pic",     "mnuHelp",   "pict",   "Quit"};

// Display width in report cells: CJK and box-drawing characters take two.
int Cells(const QString& line) {
  int n = 0;
  for (QChar c : line) n += c.unicode() < 0x80 ? 1 : 2;
  return n;
}

class FrameAppTest : public ::testing::Test {
 protected:
  void SetUp() override { ui.Install(); }

  TempProgramFolder folder;
  ScriptedUi ui;
  shell::MainWindow window{frame::FrameApp::MakeProfile()};
  frame::FrameApp app{window};
};

TEST_F(FrameAppTest, MenuBarToolbarAndStatesAtLoadAsStored) {
  QStringList rows;
  for (QAction* top : window.menuBar()->actions()) {
    if (top->menu() == nullptr) {
      rows << top->text() + "|" + top->objectName();
      continue;
    }
    for (QAction* item : top->menu()->actions())
      rows << top->text() + "/" + item->text() + "|" + item->objectName();
  }
  const QStringList expected = {
      "文件(&F)/新建|mnuNew",   "文件(&F)/打开|mnuOpen",      "文件(&F)/保存|mnuSave",
      "文件(&F)/另存为|mnuSaveAs", "输入资料(&I)|Input1",     "校对资料(&D) |Data2",
      "运算(&L)|Link",          "成果(&T)/浏览或打印成果|Print1", "成果(&T)/浏览或打印成果图|pic",
      "帮助(&H)/使用说明|mnuHelp", "帮助(&H)/显例一示意图|pict", "退出(&Q)|Quit"};
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(window.windowTitle(), "框架结构计算");

  QStringList enabled;
  for (const QString& name : kCommands) {
    ASSERT_NE(window.Item(name), nullptr) << name.toStdString();
    if (window.Item(name)->isEnabled()) enabled << name;
  }
  EXPECT_EQ(enabled, QStringList({"mnuNew", "mnuOpen", "mnuHelp", "pict", "Quit"}));
  QStringList tips;
  for (QAction* b : window.Toolbar()->actions()) tips << b->data().toString() + "=" + b->toolTip();
  EXPECT_EQ(tips, QStringList({"New=新建文件", "Open=打开文件", "Save=保存文件", "Quit=退出",
                               "Pict=显示计算草图", "Data2=校对输入数据", "Link=运算",
                               "Print=浏览或打印成果", "mnuHelp=显示帮助"}));
  // Every command of the program has its handler.
  for (const QString& name : kCommands) EXPECT_TRUE(window.HasHandler(name)) << name.toStdString();
}

TEST_F(FrameAppTest, ResultsRefusedUntilTheProjectIsComputed) {
  window.Enable({"Print1", "pic"}, true);  // as after an input walk that follows a computation
  struct Case {
    const char* what;
    std::function<void()> click;
  };
  const Case cases[] = {
      {"Print button", [&] { window.Dispatch("Print"); }},
      {"Print1 menu", [&] { window.Item("Print1")->trigger(); }},
      {"pic menu", [&] { window.Item("pic")->trigger(); }},
  };
  for (const Case& c : cases) {
    ui.ClearLog();
    c.click();
    EXPECT_EQ(ui.LogLines(), QStringList({"message|出错窗口|文件未运行，或其它错误。|0|48"})) << c.what;
    EXPECT_EQ(window.Viewer(), nullptr) << c.what;
  }

  ui.ClearLog();
  app.project().Rounds = 21;
  window.Dispatch("Print");
  ASSERT_NE(window.Viewer(), nullptr);
  EXPECT_EQ(window.Viewer()->objectName(), "Form10");
  EXPECT_EQ(window.Viewer()->windowTitle(), "Brenhold游览，打印窗");
  window.Item("pic")->trigger();
  EXPECT_TRUE(ui.log().empty());
}

// Once a project is open the file dialogs start in its folder.
TEST_F(FrameAppTest, FileDialogsFollowTheProject) {
  EXPECT_EQ(platform::DialogFolder(), folder.path());
  QDir(folder.path()).mkdir("projects");
  const QString file = folder.File("projects/example.Txt");
  ASSERT_TRUE(QFile::copy(TEST_DATA_DIR "/example.Txt", file));
  ui.AnswerFile(file);
  window.Run("mnuOpen");
  ASSERT_EQ(app.project().FilePath, file.toStdString());
  EXPECT_EQ(platform::DialogFolder(), folder.File("projects"));
}

TEST_F(FrameAppTest, SchematicShowsTheWorkedExample) {
  window.Run("pict");
  ASSERT_NE(window.Schematic(), nullptr);
  EXPECT_EQ(window.Schematic()->windowTitle(), "工程示意图");
  auto* image = window.Schematic()->Get<QLabel>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->pixmap().isNull());
}

TEST(FrameStart, TitleWindowStaysBehindTheMainWindow) {
  ScriptedUi ui;
  ui.Install();
  class Instant : public platform::Clock {
   public:
    float Timer() override { return now += 1; }
    void ProcessEvents() override {}
    float now = 0;
  } clock;
  shell::Started s = shell::Main(frame::FrameApp::MakeProfile(), shell::Attach<frame::FrameApp>, clock);
  ASSERT_NE(s.main, nullptr);
  EXPECT_TRUE(s.main->HasHandler("Link"));
  ASSERT_FALSE(s.title.isNull());
  EXPECT_TRUE(s.title->isVisible());
  EXPECT_EQ(s.title->windowTitle(), "标  题");
  EXPECT_EQ(s.title->Text("Label1"), "Brenhold 内 力 计 算 ");
  EXPECT_EQ(s.title->pos(), QPoint(platform::Px(100), platform::Px(100)));
  const QSize screen = platform::ScreenTwips();
  EXPECT_EQ(s.title->size(), QSize(platform::Px(screen.width()), platform::Px(screen.height() * 0.9)));
  delete s.main;
  delete s.title.data();
}

// The usage text: the stored lines as they stand, the block layout, and a table that lines up.
TEST(HelpText, StoredLinesAndLayout) {
  const QStringList t = frame::HelpText();
  ASSERT_GE(t.size(), 10);
  EXPECT_EQ(t[0], "");
  EXPECT_EQ(t[1], "                框 架 内 力 计 算 说 明 书   ");
  EXPECT_EQ(t[2], "     ------------------------------------------------- ");
  EXPECT_TRUE(t[3].startsWith("一：")) << "the title runs straight into item one";

  // An empty line before each of the items two to eight, the example and the table.
  for (const char* start : {"二；演算流程是：", "三：", "四；", "五；", "六：", "七：", "八：",
                               "例一：有一框架如右计算草图，已知：",
                               "      框架各节点柱,梁断面尺寸如下表:   单位:(米)"}) {
    int i = 0;
    while (i < t.size() && !t[i].startsWith(start)) ++i;
    ASSERT_LT(i, t.size()) << start;
    EXPECT_EQ(t[i - 1], "") << start;
  }
  const int ex = t.indexOf("例一：有一框架如右计算草图，已知：");
  const QStringList example = {"      框架层数      N= 2  层    ", "      框架立柱数    P= 3  排  ",
                               "      第  1  跨度   L( 1 )= 4.5  米", "      第  2  跨度   L( 2 )= 4.5  米",
                               "      第  1  层高   H( 1 )= 3.6  米", "      第  2  层高   H( 2 )= 3.3  米"};
  EXPECT_EQ(t.mid(ex + 1, 6), example);

  // The section table: every line of the box as wide as the others; six rows; the steps
  // follow directly.
  const int top = t.indexOf("  ┏━━┯━━━━━━━━━┯━━━━━━━━━┓");
  const int bottom = t.indexOf("  ┗━━┷━━━━┷━━━━┷━━━━┷━━━━┛");
  ASSERT_GT(top, 0);
  ASSERT_GT(bottom, top);
  for (int i = top; i <= bottom; ++i) EXPECT_EQ(Cells(t[i]), Cells(t[top])) << t[i].toStdString();
  EXPECT_EQ(t[top + 1], "  ┃节点│  下  柱  断  面  │  右  梁  断  面  ┃");
  EXPECT_EQ(t[top + 4], "  ┠──┼────┼────┼────┼────┨");
  EXPECT_EQ(t[top + 5], "  ┃ 1  │  0.400 │  0.600 │  0.400 │  1.105 ┃");
  EXPECT_EQ(bottom - top, 4 + 2 * 6);
  EXPECT_EQ(t[bottom + 1], " 计算步骤:1;绘制工程草图,对各节点进行编号。");
  for (int step = 2; step <= 6; ++step)
    EXPECT_TRUE(t[bottom + step].startsWith(QString(10, ' ') + QString::number(step) + ";"))
        << t[bottom + step].toStdString();

  // Two empty lines and 39 blanks end it.
  EXPECT_EQ(t.mid(t.size() - 3), QStringList({"", "", QString(39, ' ')}));
  // Every line can be written in the ANSI code page.
  for (const QString& line : t) EXPECT_TRUE(common::Utf8ToGbk(line.toStdString())) << line.toStdString();
}

}  // namespace
