// Tests of the main window on the test profile: menus as stored, menu states at Load,
// toolbar dispatch, the results guards and the child windows it opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <new>
#include <stdexcept>
#include <vector>

#include "platform/twips.h"
#include "shell/mainwindow.h"
#include "shell/toolpictures.h"
#include "tests/shell/test_profile.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

using shell_test::kCommands;
using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.Install();
    window = std::make_unique<shell::MainWindow>(shell_test::TestProfile());
  }
  void TearDown() override { window.reset(); }
  // Every command writes its name into `ran` instead of doing its work.
  void Record() {
    for (const QString& name : kCommands) window->SetHandler(name, [this, name] { ran << name; });
  }

  TempProgramFolder folder;
  ScriptedUi ui;
  std::unique_ptr<shell::MainWindow> window;
  QStringList ran;
};

TEST_F(MainWindowTest, MenusAsStoredWithTheProfilesItemsDisabledAtLoad) {
  QStringList rows;
  for (QAction* top : window->menuBar()->actions()) {
    if (top->menu() == nullptr) {
      rows << top->text() + "|" + top->objectName();
      continue;
    }
    for (QAction* item : top->menu()->actions())
      rows << top->text() + "/" + item->text() + "|" + item->objectName();
  }
  const QStringList expected = {"文件(&F)/新建|mnuNew", "文件(&F)/打开|mnuOpen", "输入(&I)|Input1",
                                "运算(&L)|Link",        "成果(&T)/浏览成果|Print1",
                                "成果(&T)/成果图|pic",  "帮助(&H)/说明|mnuHelp",
                                "帮助(&H)/示意图|pict", "退出(&Q)|Quit"};
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(window->windowTitle(), "外壳测试");
  EXPECT_EQ(window->objectName(), "Form1");
  // Named top menus are items too.
  ASSERT_NE(window->Item("mFile"), nullptr);
  EXPECT_EQ(window->Item("mFile")->text(), "文件(&F)");

  QStringList enabled;
  for (const QString& name : kCommands) {
    ASSERT_NE(window->Item(name), nullptr) << name.toStdString();
    if (window->Item(name)->isEnabled()) enabled << name;
  }
  EXPECT_EQ(enabled, QStringList({"mnuNew", "mnuOpen", "mnuHelp", "pict", "Quit"}));
  // Every toolbar button can be pressed, with its tip.
  QStringList tips;
  for (QAction* b : window->Toolbar()->actions()) {
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    tips << b->data().toString() + "=" + b->toolTip();
  }
  EXPECT_EQ(tips, QStringList({"New=新建文件", "Open=打开文件", "Quit=退出", "Link=运算",
                               "Print=浏览成果", "mnuHelp=帮助"}));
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
      {"New", "mnuNew"},   {"Open", "mnuOpen"}, {"Quit", "Quit"},  {"Link", "Link"},
      {"Print", "Print1"}, {"mnuHelp", "mnuHelp"},
      // Keys are matched exactly, letter case included; keys without a button and handler
      // names are not keys.
      {"new", ""},         {"PRINT", ""},       {"Help", ""},      {"Save", ""},
      {"Pict", ""},        {"Print1", ""},      {"", ""},          {"New ", ""},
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
  ASSERT_FALSE(window->Item("Link")->isEnabled());
  ASSERT_FALSE(window->Item("Print1")->isEnabled());
  // The disabled menu item itself cannot be clicked...
  window->Item("Link")->trigger();
  EXPECT_TRUE(ran.isEmpty());
  // ...but its toolbar button runs the handler.
  QAction* button = window->Toolbar()->findChild<QAction*>("Toolbar1_Link");
  ASSERT_NE(button, nullptr);
  button->trigger();
  window->Dispatch("Print");
  EXPECT_EQ(ran, QStringList({"Link", "Print1"}));
}

TEST_F(MainWindowTest, CommandsWithoutHandlerDoNothing) {
  // A bare shell window: no program command registered.
  for (const char* key : {"New", "Open", "Link", "Print"}) window->Dispatch(key);
  window->Enable({"Input1", "Print1"}, true);
  for (const char* name : {"Input1", "Print1"}) window->Item(name)->trigger();
  EXPECT_TRUE(ui.log().empty());
  EXPECT_EQ(window->Viewer(), nullptr);
}

TEST_F(MainWindowTest, ResultsGuardRefusesUntilReadyWithEachItemsMessage) {
  bool computed = false;
  window->SetGuarded("Print1", [&] { return computed; }, [&] { window->ShowViewer(); });
  window->SetGuarded("pic", [&] { return computed; }, [&] { ran << "pic"; });
  window->Enable({"Print1", "pic"}, true);
  struct Case {
    const char* what;
    std::function<void()> click;
    QString said;
  };
  const Case cases[] = {
      {"Print button", [&] { window->Dispatch("Print"); },
       "message|出错窗口|文件未运行，或其它错误。|0|48"},
      {"Print1 menu", [&] { window->Item("Print1")->trigger(); },
       "message|出错窗口|文件未运行，或其它错误。|0|48"},
      {"pic menu", [&] { window->Item("pic")->trigger(); }, "message|出错窗口|没有成果图。|0|48"},
  };
  for (const Case& c : cases) {
    ui.ClearLog();
    c.click();
    EXPECT_EQ(ui.LogLines(), QStringList({c.said})) << c.what;
    EXPECT_EQ(window->Viewer(), nullptr) << c.what;
  }
  EXPECT_TRUE(ran.isEmpty());

  // The test is asked at each click.
  ui.ClearLog();
  computed = true;
  window->Dispatch("Print");
  ASSERT_NE(window->Viewer(), nullptr);
  EXPECT_TRUE(window->Viewer()->isVisible());
  EXPECT_FALSE(window->Viewer()->isModal());
  EXPECT_EQ(window->Viewer()->objectName(), "Form10");
  window->Item("pic")->trigger();
  EXPECT_EQ(ran, QStringList({"pic"}));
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

// An error a command does not handle ends that command with a message, whichever way it was
// given; the program goes on.
TEST_F(MainWindowTest, ACommandThatThrowsIsStoppedWithAMessage) {
  const QString after = "，命令未完成；资料仍在内存中，可用“另存为”保存到别处。";
  std::string outOfRange;
  try {
    (void)std::vector<int>(3).at(5);
  } catch (const std::out_of_range& e) {
    outOfRange = e.what();
  }
  int quits = 0;
  shell::MainWindow::SetQuitAction([&] { ++quits; });
  window->SetGuarded("Print1", [] { return true; }, [] { throw 42; });
  struct Case {
    const char* what;
    QString item;
    std::function<void()> fault;
    std::function<void()> click;
    QString said;
  };
  const Case cases[] = {
      {"no memory, menu", "mnuOpen", [] { throw std::bad_alloc(); },
       [&] { window->Item("mnuOpen")->trigger(); }, "运行中出错：内存不足" + after},
      {"index out of range, toolbar", "Link", [] { (void)std::vector<int>(3).at(5); },
       [&] { window->Dispatch("Link"); }, "运行中出错：" + QString::fromStdString(outOfRange) + after},
      {"an error of the program, by name", "Input1",
       [] { throw std::runtime_error("第4跨不存在"); }, [&] { window->Run("Input1"); },
       "运行中出错：第4跨不存在" + after},
      {"anything else, guarded", "", {}, [&] { window->Dispatch("Print"); },
       "运行中出错：未知错误" + after},
  };
  for (const Case& c : cases) {
    ui.ClearLog();
    if (c.fault) window->SetHandler(c.item, c.fault);
    c.click();
    EXPECT_EQ(ui.LogLines(), QStringList{"message|出错窗口|" + c.said + "|0|48"}) << c.what;
  }
  shell::MainWindow::SetQuitAction({});

  // The window still takes commands, and the program did not end.
  Record();
  window->Dispatch("New");
  EXPECT_EQ(ran, QStringList{"mnuNew"});
  EXPECT_TRUE(window->isEnabled());
  EXPECT_EQ(quits, 0);
}

// Every toolbar picture is drawn and differs from the others, but for the names that mean the
// same command ("Data" and "Data2", "Out" and "Link"); a name it does not know is blank, and a
// button shows the picture its row names, else the one named like its key.
TEST(ToolPictures, EachNameItsOwnPicture) {
  const QStringList names = {"New",     "Open", "Save", "SaveAs", "Quit", "Pict",
                             "Section", "Wall", "Data2", "Link",  "Print", "lt",
                             "Pic",     "mnuHelp"};
  QImage blank(17, 17, QImage::Format_ARGB32);
  blank.fill(Qt::transparent);
  EXPECT_EQ(shell::ToolPicture("New "), blank);
  EXPECT_EQ(shell::ToolPicture("Data"), shell::ToolPicture("Data2"));
  EXPECT_EQ(shell::ToolPicture("Out"), shell::ToolPicture("Link"));
  for (int i = 0; i < names.size(); ++i) {
    EXPECT_NE(shell::ToolPicture(names[i]), blank) << names[i].toStdString();
    for (int j = i + 1; j < names.size(); ++j)
      EXPECT_NE(shell::ToolPicture(names[i]), shell::ToolPicture(names[j]))
          << names[i].toStdString() << " " << names[j].toStdString();
  }

  shell::Profile p = shell_test::TestProfile();
  p.toolbar = {{"Link", "运算", "Link"}, {"Print", "浏览成果", "Print1", "lt"}};
  shell::MainWindow window(p);
  const QList<QAction*> buttons = window.Toolbar()->actions();
  ASSERT_EQ(buttons.size(), 2);
  auto shown = [](QAction* b) {
    return b->icon().pixmap(17, 17).toImage().convertToFormat(QImage::Format_ARGB32);
  };
  EXPECT_EQ(shown(buttons[0]), shell::ToolPicture("Link"));
  EXPECT_EQ(shown(buttons[1]), shell::ToolPicture("lt"));
}

}  // namespace
