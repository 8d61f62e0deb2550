// Tests of the culvert program on its main window: its menus, toolbar and menu states, the
// results guards on the project's Rounds, the report viewer's printer set-up, its title
// window, and the help window with the usage file it writes.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>

#include "common/textfile.h"
#include "culvert/app.h"
#include "platform/twips.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "shell/program.h"
#include "shell/viewer.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

const QStringList kCommands = {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "Input1", "Data2",
                               "Link",   "Print1",  "Pic",     "mnuHelp",   "Quit"};

// Flattens the first menu bar under w into rows in menu order: "top|name" for a top-level action
// with no submenu, and "top/item|name" for each item of a submenu. The window must have a menu
// bar.
QStringList MenuRows(QWidget* w) {
  QStringList rows;
  for (QAction* top : w->findChild<QMenuBar*>()->actions()) {
    if (top->menu() == nullptr) {
      rows << top->text() + "|" + top->objectName();
      continue;
    }
    for (QAction* item : top->menu()->actions())
      rows << top->text() + "/" + item->text() + "|" + item->objectName();
  }
  return rows;
}

// Members are built in declaration order, so the temporary folder exists before the window and the
// app is attached to an already-built window. The scripted UI is installed only in SetUp, after
// all of them are constructed.
class CulvertAppTest : public ::testing::Test {
 protected:
  void SetUp() override { ui.Install(); }

  TempProgramFolder folder;
  ScriptedUi ui;
  shell::MainWindow window{culvert::CulvertApp::MakeProfile()};
  culvert::CulvertApp app{window};
};

TEST_F(CulvertAppTest, MenuBarToolbarAndStatesAtLoad) {
  EXPECT_EQ(MenuRows(&window),
            QStringList({"文件(&F)/新建|mnuNew", "文件(&F)/打开|mnuOpen", "文件(&F)/保存|mnuSave",
                         "文件(&F)/另存为|mnuSaveAs", "输入资料(&I)|Input1", "校对资料(&D) |Data2",
                         "运算(&L)|Link", "成果(&T)/浏览或打印成果|Print1",
                         "成果(&T)/浏览或打印成果图|Pic", "帮助(&H)/使用说明|mnuHelp", "退出(&Q)|Quit"}));
  EXPECT_EQ(window.windowTitle(), "框架结构计算");
  QStringList enabled;
  // The enabled names are gathered in kCommands order, so the expected list below must keep that
  // order.
  for (const QString& name : kCommands) {
    ASSERT_NE(window.Item(name), nullptr) << name.toStdString();
    if (window.Item(name)->isEnabled()) enabled << name;
    EXPECT_TRUE(window.HasHandler(name)) << name.toStdString();
  }
  EXPECT_EQ(enabled, QStringList({"mnuNew", "mnuOpen", "mnuHelp", "Quit"}));
  QStringList keys;
  // Toolbar buttons are matched by their data key, which is not always the menu's object name,
  // such as "Save" against "mnuSave" and "Print" against "Print1".
  for (QAction* b : window.Toolbar()->actions()) keys << b->data().toString();
  EXPECT_EQ(keys, QStringList({"New", "Open", "Save", "Quit", "Data2", "Link", "Print", "mnuHelp"}));
  // An unknown key must leave the UI log empty: no message and no dialog.
  window.Dispatch("Pict");  // no such button: nothing happens
  EXPECT_TRUE(ui.log().empty());
}

TEST_F(CulvertAppTest, ResultsRefusedUntilComputedAndTheViewerAdvisesThePaper) {
  // The results items are disabled at load, and a disabled QAction ignores trigger(), so they are
  // enabled here to reach their handler.
  window.Enable({"Print1", "Pic"}, true);
  // The results are reached three ways: the toolbar key through Dispatch and the two menu items
  // through trigger. Each must log the one error message and open no viewer.
  for (const char* click : {"Print", "Print1", "Pic"}) {
    ui.ClearLog();
    if (std::string(click) == "Print") window.Dispatch(click);
    else window.Item(click)->trigger();
    EXPECT_EQ(ui.LogLines(), QStringList({"message|出错窗口|文件未运行，或其它错误。|0|48"})) << click;
  }
  EXPECT_EQ(window.Viewer(), nullptr);

  // With Rounds at 21 instead of 0, the same toolbar key opens the viewer rather than the error
  // message.
  app.project().Rounds = 21;
  ui.ClearLog();
  window.Dispatch("Print");
  ASSERT_NE(window.Viewer(), nullptr);
  EXPECT_EQ(window.Viewer()->windowTitle(), "Brenhold游览，打印窗");
  EXPECT_EQ(MenuRows(window.Viewer()),
            QStringList({"浏 览/第一页|Lone", "打 印/设置打印机|Comman1C", "打 印/第一页|Pone", "退 出|Exit"}));
  // The printer set-up is scripted to fail, so the viewer's two messages come in order: first the
  // paper advice, then the failure.
  ui.AnswerPrinter(false);
  window.Viewer()->MenuItem("Comman1C")->trigger();
  EXPECT_EQ(ui.Messages(), QStringList({"打印机纸张宜设为 A4 纵向打印", "设置有错."}));
}

// The toolbar's keys stay live before any project: each says so and writes nothing.
TEST_F(CulvertAppTest, ToolbarBeforeAnyProjectSaysSoAndWritesNothing) {
  const std::pair<const char*, QString> keys[] = {
      {"Save", "还没有建立或打开工程文件，没有可以存盘的资料。"},
      {"Data2", "还没有工程资料，请先新建并输入资料，或打开工程文件。"},
      {"Link", "文件未打开或未建立，或其它错误。"},
  };
  // Each key must say exactly its own message, with the log cleared before each one.
  for (const auto& [key, says] : keys) {
    ui.ClearLog();
    window.Dispatch(key);
    EXPECT_EQ(ui.Messages(), QStringList({says})) << key;
  }
  // Nothing is written into the program folder, and Rounds stays 0.
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(app.project().Rounds, 0);
}

TEST_F(CulvertAppTest, HelpWindowWritesTheUsageFileOf37Lines) {
  window.Run("mnuHelp");
  shell::HelpWindow* help = window.Help();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), "Form3");
  EXPECT_EQ(help->pos(), QPoint(0, platform::Px(300)));
  EXPECT_EQ(MenuRows(help), QStringList({"打印|comm1", "打印例一草图|comm2", "退 出|comm3"}));
  EXPECT_FALSE(help->Get<QLabel>("Image1")->pixmap().isNull());

  // The usage file is GBK on disk and is converted to UTF-8 before it is split.
  const auto bytes = common::ReadBytes(folder.File("箱说明.tx").toStdString());
  ASSERT_TRUE(bytes);
  const std::string text = *common::GbkToUtf8(*bytes);
  // Splitting on CR LF leaves one empty element after a final CR LF; for example, "a\r\nb\r\n"
  // gives ["a", "b", ""].
  QStringList lines = QString::fromStdString(text).split("\r\n");
  ASSERT_EQ(lines.takeLast(), "");  // every line ended by CR LF, the last one too
  ASSERT_EQ(lines.size(), 37);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "                箱 涵 内 力 计 算 说 明 书   ");
  EXPECT_EQ(lines[2], "     " + QString(49, '-') + " ");
  EXPECT_EQ(lines[15], "    号和所处的位置(。");
  EXPECT_EQ(lines[17], "四：输入数据前'先绘出工程计算草图,对各节点由下至上,由左至右进行编");
  for (int i = 4; i <= 32; i += 2) EXPECT_EQ(lines[i], "") << i;
  for (int i = 33; i <= 35; ++i) {
    EXPECT_TRUE(lines[i].startsWith(QString(38, ' '))) << i;
    EXPECT_NE(lines[i][38], ' ') << i;
  }
  EXPECT_EQ(lines[36], QString(39, ' '));
  // The help box shows the same text with plain LF line ends, beginning with the empty first line.
  EXPECT_TRUE(help->Box()->toPlainText().startsWith("\n" + lines[1] + "\n"));
}

TEST(CulvertStart, TitleWindowStaysBehindTheMainWindow) {
  ScriptedUi ui;
  ui.Install();
  // Each Timer call advances 0.6, so any wait in Main measured by Timer ends after a few calls
  // with no real delay. ProcessEvents does nothing.
  class Instant : public platform::Clock {
   public:
    float Timer() override { return now += 0.6f; }
    void ProcessEvents() override {}
    float now = 0;
  } clock;
  shell::Started s =
      shell::Main(culvert::CulvertApp::MakeProfile(), shell::Attach<culvert::CulvertApp>, clock);
  ASSERT_NE(s.main, nullptr);
  EXPECT_TRUE(s.main->HasHandler("Link"));
  // The title window is held through a guarded pointer: it is checked with isNull, stays visible
  // after Main returns, and is deleted through data().
  ASSERT_FALSE(s.title.isNull());
  EXPECT_TRUE(s.title->isVisible());
  EXPECT_EQ(s.title->windowTitle(), "标  题");
  EXPECT_EQ(s.title->Text("Label1"), "框 式 箱 涵 内 力 计 算 ");
  EXPECT_EQ(s.title->pos(), QPoint(platform::Px(100), platform::Px(100)));
  // The test owns both windows that Main returned and deletes them itself.
  delete s.main;
  delete s.title.data();
}

}  // namespace
