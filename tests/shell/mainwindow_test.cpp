// Tests of the main window on the frame program's profile: menus as stored, menu states at
// Load, toolbar dispatch, the results guards and the child windows it opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>

#include "frame/app.h"
#include "platform/twips.h"
#include "shell/mainwindow.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

const QStringList kCommands = {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "Input1", "Data2",
                               "Link",   "Print1",  "pic",     "mnuHelp",   "pict",   "Quit"};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.Install();
    frame::TheProject().Rounds = 0;
    window = std::make_unique<shell::MainWindow>(frame::FrameProfile());
    frame::Install(*window);
  }
  void TearDown() override {
    window.reset();
    frame::TheProject().Rounds = 0;
  }
  // Every command writes its name into `ran` instead of doing its work.
  void Record() {
    for (const QString& name : kCommands) window->SetHandler(name, [this, name] { ran << name; });
  }

  TempProgramFolder folder;
  ScriptedUi ui;
  std::unique_ptr<shell::MainWindow> window;
  QStringList ran;
};

TEST_F(MainWindowTest, MenuBarAsStored) {
  QStringList rows;
  for (QAction* top : window->menuBar()->actions()) {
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
  EXPECT_EQ(window->windowTitle(), "框架结构计算");
  EXPECT_EQ(window->objectName(), "Form1");
}

TEST_F(MainWindowTest, OnlyNewOpenHelpSchematicAndQuitEnabledAtLoad) {
  QStringList enabled;
  for (const QString& name : kCommands) {
    ASSERT_NE(window->Item(name), nullptr) << name.toStdString();
    if (window->Item(name)->isEnabled()) enabled << name;
  }
  EXPECT_EQ(enabled, QStringList({"mnuNew", "mnuOpen", "mnuHelp", "pict", "Quit"}));
  // All nine toolbar buttons can be pressed, with their tips.
  QStringList tips;
  for (QAction* b : window->Toolbar()->actions()) {
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    tips << b->data().toString() + "=" + b->toolTip();
  }
  EXPECT_EQ(tips, QStringList({"New=新建文件", "Open=打开文件", "Save=保存文件", "Quit=退出",
                               "Pict=显示计算草图", "Data2=校对输入数据", "Link=运算",
                               "Print=浏览或打印成果", "mnuHelp=显示帮助"}));
}

TEST_F(MainWindowTest, LoadFillsTheScreenAndTheHiddenBoxNeverComesIntoView) {
  const QSize screen = platform::ScreenTwips();
  EXPECT_EQ(window->pos(), QPoint(0, 0));
  EXPECT_EQ(window->size(), QSize(platform::Px(screen.width()), platform::Px(screen.height())));
  auto* box = window->findChild<QPlainTextEdit*>("Text1");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isReadOnly());
  // Restored to other sizes, down to a sliver: the box stays beyond the right edge of the
  // page area.
  window->show();
  const QSize sizes[] = {{800, 600}, {300, 200}, {640, 10}, {1200, 900}};
  for (const QSize& s : sizes) {
    window->resize(s);
    QCoreApplication::processEvents();
    const QWidget* page = window->PageBox();
    EXPECT_GE(box->x(), page->width()) << s.width() << "x" << s.height();
  }
}

TEST_F(MainWindowTest, ToolbarKeysRunTheirMenuHandlers) {
  Record();
  struct Case {
    QString key;
    QString runs;  // empty: nothing runs
  };
  const Case cases[] = {
      {"New", "mnuNew"},   {"Open", "mnuOpen"}, {"Save", "mnuSave"},     {"Quit", "Quit"},
      {"Pict", "pict"},    {"Data2", "Data2"},  {"Link", "Link"},        {"Print", "Print1"},
      {"mnuHelp", "mnuHelp"},
      // Keys are matched exactly, letter case included; image-list keys without a button
      // and handler names are not keys.
      {"new", ""},         {"PRINT", ""},       {"Help", ""},            {"SaveAs", ""},
      {"lt", ""},          {"Print1", ""},      {"", ""},                {"New ", ""},
  };
  for (const Case& c : cases) {
    ran.clear();
    window->Dispatch(c.key);
    EXPECT_EQ(ran, c.runs.isEmpty() ? QStringList() : QStringList{c.runs}) << c.key.toStdString();
  }
  EXPECT_TRUE(ui.log().empty());
}

TEST_F(MainWindowTest, ButtonRunsHandlerWhileItsMenuItemIsDisabled) {
  Record();
  ASSERT_FALSE(window->Item("Data2")->isEnabled());
  ASSERT_FALSE(window->Item("Link")->isEnabled());
  // The disabled menu item itself cannot be clicked...
  window->Item("Data2")->trigger();
  EXPECT_TRUE(ran.isEmpty());
  // ...but its toolbar button runs the handler.
  QAction* button = window->Toolbar()->findChild<QAction*>("Toolbar1_Data2");
  ASSERT_NE(button, nullptr);
  button->trigger();
  window->Dispatch("Link");
  EXPECT_EQ(ran, QStringList({"Data2", "Link"}));
}

TEST_F(MainWindowTest, CommandsWithoutHandlerDoNothing) {
  // A bare shell window: no program command registered.
  shell::MainWindow bare(frame::FrameProfile());
  for (const char* key : {"New", "Open", "Save", "Data2", "Link", "Print"}) bare.Dispatch(key);
  bare.Enable({"Input1", "mnuSaveAs", "Print1"}, true);
  for (const char* name : {"Input1", "mnuSaveAs", "Print1"}) bare.Item(name)->trigger();
  EXPECT_TRUE(ui.log().empty());
  EXPECT_EQ(bare.Viewer(), nullptr);
}

TEST_F(MainWindowTest, ResultsGuardRefusesUntilComputed) {
  window->Enable({"Print1", "pic"}, true);  // as after an input walk that follows a computation
  struct Case {
    const char* what;
    std::function<void()> click;
  };
  const Case cases[] = {
      {"Print button", [&] { window->Dispatch("Print"); }},
      {"Print1 menu", [&] { window->Item("Print1")->trigger(); }},
      {"pic menu", [&] { window->Item("pic")->trigger(); }},
  };
  for (const Case& c : cases) {
    ui.ClearLog();
    c.click();
    EXPECT_EQ(ui.LogLines(), QStringList({"message|出错窗口|文件未运行，或其它错误。|0|48"})) << c.what;
    EXPECT_EQ(window->Viewer(), nullptr) << c.what;
  }

  ui.ClearLog();
  frame::TheProject().Rounds = 21;
  window->Dispatch("Print");
  ASSERT_NE(window->Viewer(), nullptr);
  EXPECT_TRUE(window->Viewer()->isVisible());
  EXPECT_FALSE(window->Viewer()->isModal());
  EXPECT_EQ(window->Viewer()->objectName(), "Form10");
  window->Item("pic")->trigger();
  EXPECT_TRUE(ui.log().empty());
}

TEST_F(MainWindowTest, HelpAndSchematicOpenModelessWhereFormOnePutsThem) {
  window->Dispatch("mnuHelp");
  window->Item("pict")->trigger();
  ASSERT_NE(window->Help(), nullptr);
  ASSERT_NE(window->Schematic(), nullptr);
  struct Case {
    QWidget* w;
    QString name;
    QPoint at;
  };
  const Case cases[] = {
      {window->Help(), "Form3", {platform::Px(0), platform::Px(300)}},
      {window->Schematic(), "Form2", {platform::Px(2500), platform::Px(500)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.w->objectName(), c.name);
    EXPECT_TRUE(c.w->isVisible()) << c.name.toStdString();
    EXPECT_FALSE(c.w->isModal()) << c.name.toStdString();
    EXPECT_EQ(c.w->pos(), c.at) << c.name.toStdString();
  }

  // Their exits close them and leave Form1 up; the next click opens them anew.
  QWidget* help = window->Help();
  testing_support::Trigger(help, "Comm3");
  testing_support::Click(window->Schematic(), "Command2");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->Help(), nullptr);
  EXPECT_EQ(window->Schematic(), nullptr);
  window->Run("mnuHelp");
  ASSERT_NE(window->Help(), nullptr);
  EXPECT_TRUE(window->Help()->isVisible());
}

TEST_F(MainWindowTest, QuitEndsAtOnceWithoutAQuestion) {
  int quits = 0;
  shell::MainWindow::SetQuitAction([&] { ++quits; });
  window->Dispatch("Quit");
  window->Item("Quit")->trigger();
  shell::MainWindow::SetQuitAction({});
  EXPECT_EQ(quits, 2);
  EXPECT_TRUE(ui.log().empty());
}

}  // namespace
