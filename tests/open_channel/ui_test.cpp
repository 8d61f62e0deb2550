// The open-channel program driven through its scripted modal services: the file commands,
// the scheme loop with its prompts and defaults, the refusals, and the windows it opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <memory>
#include <optional>

#include "common/textfile.h"
#include "open_channel/app.h"
#include "open_channel/project_file.h"
#include "open_channel/report.h"
#include "open_channel/windows.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "platform/ui.h"
#include "platform/wait.h"
#include "shell/mainwindow.h"
#include "shell/program.h"
#include "tests/open_channel/fixtures.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace open_channel {
namespace {

using testing_support::LogEntry;
using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

const QString kNoProject = "文件未打开或其它错误，退出后纠正";

std::string Bytes(const QString& path) {
  return common::ReadBytes(path.toStdString()).value_or("missing");
}

std::function<void(QDialog*)> PickKind(int kind) {
  return [kind](QDialog* d) {
    static_cast<SchemeChoice*>(d)->List()->setCurrentRow(kind - 1);
    testing_support::Click(d, "Command1");
  };
}

class TamseryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.Install();
    window = std::make_unique<shell::MainWindow>(TamseryApp::MakeProfile());
    app = new TamseryApp(*window);
  }
  void TearDown() override { window.reset(); }

  QString Report() const { return folder.File("QDL-4A.out"); }
  std::vector<LogEntry> Inputs() const {
    std::vector<LogEntry> out;
    for (const LogEntry& e : ui.log())
      if (e.kind == "input") out.push_back(e);
    return out;
  }
  void NewProject(const QString& name = "渠道一号") {
    ui.AnswerFile(folder.File("a.Dat"));
    ui.AnswerInput(name, "Mane=");
    window->Run("mnuNew");
  }

  TempProgramFolder folder;
  ScriptedUi ui;
  std::unique_ptr<shell::MainWindow> window;
  TamseryApp* app = nullptr;
};

TEST_F(TamseryTest, NewWritesAnEmptyProjectAndTheReportHeader) {
  NewProject();
  EXPECT_EQ(Bytes(folder.File("a.Dat")), common::Utf8ToGbk("\"渠道一号\",0\r\n").value());
  EXPECT_EQ(Bytes(Report()), common::Utf8ToGbk(ReportHeader("渠道一号")).value());
  EXPECT_EQ(ui.Messages().last(), "文件已建立,请进行各种方案的选择与运算.");
  // The file is named in a save dialog titled as in the other programs.
  EXPECT_EQ(ui.log().front().kind, "save");
  EXPECT_EQ(ui.log().front().title, "新建");
  ASSERT_EQ(Inputs().size(), 1u);
  EXPECT_EQ(Inputs()[0].title, "输入框");
  EXPECT_EQ(Inputs()[0].x, 4200);
  EXPECT_EQ(Inputs()[0].y, 4200);
  EXPECT_EQ(app->project().FileOK, 1);
}

// A new project's folder is where the next file dialog starts.
TEST_F(TamseryTest, FileDialogsFollowTheProject) {
  EXPECT_EQ(platform::DialogFolder(), folder.path());
  QDir(folder.path()).mkdir("channels");
  ui.AnswerFile(folder.File("channels/a.Dat"));
  ui.AnswerInput("渠道一号", "Mane=");
  window->Run("mnuNew");
  EXPECT_EQ(platform::DialogFolder(), folder.File("channels"));
}

TEST_F(TamseryTest, SchemeLoopAsksDefaultsFromThePreviousScheme) {
  NewProject();
  ui.ClearLog();
  ui.ExpectForm("Form7", PickKind(2));
  ui.AnswerInputs({"1.5", "10", "0.0004", "0.025", "2", "4", "0.5"});
  ui.AnswerMessage(platform::Yes, "是否再选择方案");
  ui.ExpectForm("Form7", PickKind(5));
  ui.AnswerInputs({"1.5", "10", "0.025", "4", "1.742"});
  ui.AnswerMessage(platform::No, "是否再选择方案");
  window->Dispatch("Data2");

  const std::vector<LogEntry> in = Inputs();
  const QStringList prompts = {
      "输入渠道边坡系数[(1：M(高：底)]               M= ",
      "输入流量(单位:秒立米)                         Q= ",
      "输入渠道比降                                  J= ",
      "输入粗率                                      n= ",
      "输入起点底宽(单位:米)                        B1= ",
      "输入终点底宽(单位:米)                        B2= ",
      "输入每级底宽步长(可精度到小数后两位; 单位:米)   F= ",
      "输入渠道边坡系数[(1：M(高：底)]               M= ",
      "输入流量(单位:秒立米)                         Q= ",
      "输入粗率                                      n= ",
      "输入底宽(单位:米)                             B= ",
      "输入水深(单位:米)                             H= ",
  };
  ASSERT_EQ(in.size(), static_cast<size_t>(prompts.size()));
  // The first scheme is offered 0 everywhere; the second the first one's values, the width
  // and depth of its last row included.
  const Project& p = app->project();
  const QStringList defaults = {"0", "0", "0", "0", "0", "0", "0", "1.5", "10", "0.025", "4",
                                QString::fromStdString(common::TextNum(p.H[1]))};
  for (size_t i = 0; i < in.size(); ++i) {
    EXPECT_EQ(in[i].text, prompts[i]) << i;
    EXPECT_EQ(in[i].title, "输入框");
    EXPECT_EQ(in[i].defaultText, defaults[i]) << i;
    EXPECT_EQ(in[i].x, 4200);
  }
  const LogEntry& last = ui.log().back();
  EXPECT_EQ(last.text, "本次已运算完毕，注意存盘后.可进行浏览或打印");
  EXPECT_EQ(last.title, "提示框");
  for (const LogEntry& e : ui.log()) {
    if (e.text == "本方案已运算完毕，是否再选择方案") {
      EXPECT_EQ(e.title, "选择框");
      EXPECT_EQ(e.buttons, platform::YesNo);
      EXPECT_EQ(e.icon, platform::Question);
    }
  }
  EXPECT_EQ(p.NS, 2);
  EXPECT_EQ(p.RunOK, 1);
  EXPECT_EQ(p.E[1], 2);
  EXPECT_EQ(p.E[2], 5);
  // The window shows the last scheme's table alone, with its lead line.
  ASSERT_FALSE(app->Shown().empty());
  EXPECT_EQ(app->Shown()[0][0].text, "本方案 (第 2 方案) 计算成果：");

  // The report holds both tables; Save then Open rebuilds exactly the same report.
  const std::string written = Bytes(Report());
  ui.AnswerMessage(platform::Ok, "文件已存盘");
  window->Run("mnuSave");
  ASSERT_TRUE(QFile::remove(Report()));
  ui.AnswerFile(folder.File("a.Dat"));
  ui.AnswerMessage(platform::Ok, "文件已打开");
  window->Run("mnuOpen");
  EXPECT_EQ(Bytes(Report()), written);
  EXPECT_EQ(app->project().NS, 2);
  EXPECT_EQ(app->project().RunOK, 0);

  // A second pass of the loop continues the numbering.
  ui.ExpectForm("Form7", PickKind(4));
  ui.AnswerInputs({"0", "0.001", "0.02", "2", "1"});
  ui.AnswerMessage(platform::No);
  window->Run("Data2");
  EXPECT_EQ(app->project().NS, 3);
  const std::string after = Bytes(Report());
  EXPECT_EQ(after.substr(0, written.size()), written);
  EXPECT_NE(after.find(common::Utf8ToGbk("        第 3 方案已知底宽").value()), std::string::npos);
}

TEST_F(TamseryTest, SaveAsSwitchesTheFileForLaterSaves) {
  NewProject();
  ui.ClearLog();
  ui.AnswerFile(folder.File("b.Dat"));
  window->Run("mnuSaveAs");
  EXPECT_TRUE(ui.Messages().isEmpty());
  EXPECT_EQ(app->project().FilePath, folder.File("b.Dat").toStdString());
  ASSERT_TRUE(QFile::remove(folder.File("b.Dat")));
  ui.AnswerMessage(platform::Ok, "文件已存盘");
  window->Run("mnuSave");
  EXPECT_EQ(Bytes(folder.File("b.Dat")), common::Utf8ToGbk("\"渠道一号\",0\r\n").value());
}

TEST_F(TamseryTest, CommandsThatNeedAProjectSaySo) {
  for (const char* command : {"Data2", "mnuSave", "mnuSaveAs", "Link"}) {
    ui.ClearLog();
    window->Run(command);
    ASSERT_EQ(ui.log().size(), 1u) << command;
    EXPECT_EQ(ui.log()[0].text, kNoProject);
    EXPECT_EQ(ui.log()[0].title, "出错窗口");
    EXPECT_EQ(ui.log()[0].icon, platform::Exclamation);
  }
  EXPECT_EQ(app->Results(), nullptr);
  // Once a project exists the results window shows the report, header alone at first;
  // the toolbar keys "Link" and "Print" both open it.
  NewProject();
  window->Dispatch("Print");
  ASSERT_NE(app->Results(), nullptr);
  EXPECT_TRUE(app->Results()->Box()->toPlainText().contains("工程渠道断面水力计算"));
  EXPECT_EQ(app->Results()->windowTitle(), "Tamsery浏览打印");
}

TEST_F(TamseryTest, CancelledOrBadAnswersCommitNothing) {
  NewProject();
  const std::string header = Bytes(Report());
  ui.ClearLog();
  // A text that is not a number is asked again; a cancel ends the scheme.
  ui.ExpectForm("Form7", PickKind(4));
  ui.AnswerInputs({"1", "abc"});
  ui.AnswerMessage(platform::Ok, "不是数值");
  ui.AnswerInput("0.001", "J= ");
  ui.CancelInput("n= ");
  window->Run("Data2");
  EXPECT_EQ(app->project().NS, 0);
  EXPECT_EQ(Bytes(Report()), header);
  EXPECT_FALSE(ui.Messages().contains("本次已运算完毕，注意存盘后.可进行浏览或打印"));

  // Input the solvers cannot handle is refused; the scheme is not counted.
  ui.ClearLog();
  ui.ExpectForm("Form7", PickKind(4));
  ui.AnswerInputs({"1", "0.001", "0", "2", "1"});
  ui.AnswerMessage(platform::Ok, "粗率 n 必须大于 0");
  window->Run("Data2");
  EXPECT_EQ(app->project().NS, 0);
  EXPECT_EQ(Bytes(Report()), header);
  EXPECT_EQ(ui.log().back().title, "出错窗口");
}

TEST_F(TamseryTest, SchemeChoiceWithoutARowStaysOpen) {
  NewProject();
  ui.ExpectForm("Form7", [](QDialog* d) {
    auto* form = static_cast<SchemeChoice*>(d);
    form->List()->clearSelection();
    testing_support::Click(d, "Command1");
    EXPECT_EQ(form->Retry, 1);
    EXPECT_FALSE(form->List()->selectedItems().size());
    form->List()->setCurrentRow(0);
    testing_support::Click(d, "Command1");
    EXPECT_EQ(form->Retry, 0);
  });
  ui.AnswerMessage(platform::Ok, "计算方案未选好");
  ui.CancelInput("M= ");
  window->Run("Data2");
  EXPECT_EQ(app->Choice()->windowTitle(), "选择窗口");
  EXPECT_EQ(app->project().NS, 0);
}

// The scheme choice opens with the keyboard in its list, and its six rows are shown whole, in
// type as large as the report's, each a comfortable target.
TEST_F(TamseryTest, SchemeChoiceTakesTheKeyboardAndShowsEveryRowWhole) {
  NewProject();
  ui.ExpectForm("Form7", [](QDialog* d) {
    auto* form = static_cast<SchemeChoice*>(d);
    form->show();
    QCoreApplication::processEvents();
    QListWidget* list = form->List();
    EXPECT_EQ(form->focusWidget(), list);
    EXPECT_GE(list->font().pointSizeF(), 12);
    const QRect view = list->viewport()->rect();
    for (int i = 0; i < list->count(); ++i) {
      const QRect row = list->visualItemRect(list->item(i));
      EXPECT_TRUE(view.contains(row)) << "row " << i + 1 << " cut off";
      EXPECT_GE(row.height(), QFontMetrics(list->font()).height() + 4) << "row " << i + 1;
      EXPECT_GE(row.width(), QFontMetrics(list->font()).horizontalAdvance(list->item(i)->text()))
          << "row " << i + 1;
    }
    form->hide();
    list->setCurrentRow(3);
    testing_support::Click(d, "Command1");
  });
  ui.CancelInput("M= ");
  window->Run("Data2");
}

TEST_F(TamseryTest, HundredSchemesIsTheLimit) {
  Project full;
  full.Mane = "满";
  full.NS = 100;
  for (int s = 1; s <= 100; ++s) testing::DischargeScheme(full, s);
  std::string error;
  ASSERT_TRUE(SaveProjectFile(folder.File("full.Dat").toStdString(), full, &error));
  ui.AnswerFile(folder.File("full.Dat"));
  window->Run("mnuOpen");
  ui.ClearLog();
  ui.AnswerMessage(platform::Ok, "100 个方案");
  window->Run("Data2");
  EXPECT_EQ(app->project().NS, 100);
  for (const LogEntry& e : ui.log()) EXPECT_NE(e.kind, "form");
}

TEST_F(TamseryTest, BadFileKeepsTheCurrentProject) {
  NewProject("甲");
  QFile bad(folder.File("bad.Dat"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("\"x\",1\r\n4,1,2,oops,4,5,6,7,8,9,10,11,12,13,14,15\r\n");
  bad.close();
  const std::string report = Bytes(Report());
  ui.AnswerFile(folder.File("bad.Dat"));
  ui.AnswerMessage(platform::Ok, "第 2 行");
  window->Run("mnuOpen");
  EXPECT_EQ(app->project().Mane, "甲");
  EXPECT_EQ(Bytes(Report()), report);
}

TEST_F(TamseryTest, ProjectNameWithAQuoteIsAskedAgain) {
  ui.AnswerFile(folder.File("q.Dat"));
  ui.AnswerInput("a\"b", "Mane=");
  ui.AnswerMessage(platform::Ok, "双引号");
  ui.AnswerInput("ab", "Mane=");
  window->Run("mnuNew");
  EXPECT_EQ(app->project().Mane, "ab");
  // A cancelled file dialog does nothing.
  ui.CancelFile();
  window->Run("mnuNew");
  EXPECT_EQ(app->project().FilePath, folder.File("q.Dat").toStdString());
}

TEST_F(TamseryTest, HelpAndSketchWindows) {
  window->Dispatch("mnuHelp");
  ASSERT_NE(app->Help(), nullptr);
  EXPECT_EQ(app->Help()->windowTitle(), "Tamsery帮助");
  EXPECT_TRUE(app->Help()->Box()->isReadOnly());
  const auto text = common::ReadGbkFile(folder.File("QDL-4.txt").toStdString());
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("方案累加不超过100个"), std::string::npos);
  // Its exit hides it; it stays loaded.
  app->Help()->MenuItem("Comm3")->trigger();
  EXPECT_FALSE(app->Help()->isVisible());
  EXPECT_NE(app->Help(), nullptr);
  window->Dispatch("Pict");
  ASSERT_NE(app->Sketch(), nullptr);
  EXPECT_EQ(app->Sketch()->windowTitle(), "工程断面草图");
}

// The main window has its background picture, in the corner the scheme tables leave free.
TEST_F(TamseryTest, BackgroundStandsClearOfTheSchemeTable) {
  window->show();
  QCoreApplication::processEvents();
  NewProject();
  ui.ExpectForm("Form7", PickKind(2));
  ui.AnswerInputs({"1.5", "10", "0.0004", "0.025", "2", "4", "0.25"});
  ui.AnswerMessage(platform::No, "是否再选择方案");
  window->Dispatch("Data2");
  ASSERT_GE(app->Shown().size(), 14u);  // the headings and nine rows
  const QRect picture = window->PageBox()->BackgroundRect();
  ASSERT_FALSE(picture.isEmpty());
  // Where the table was drawn: every pixel that is not transparent.
  const QImage& drawn = window->PageBox()->Image();
  QRect table;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (qAlpha(drawn.pixel(x, y)) != 0) table |= QRect(x, y, 1, 1);
  ASSERT_FALSE(table.isEmpty());
  EXPECT_FALSE(table.intersects(picture));
}

// A program folder that cannot be written: the help window says so and shows its own text.
TEST_F(TamseryTest, HelpWithoutItsFileShowsTheBuiltInText) {
  const QString notAFolder = folder.File("plain");
  {
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  platform::SetProgramFolder(notAFolder);
  window->Dispatch("mnuHelp");
  platform::SetProgramFolder(folder.path());
  ASSERT_NE(app->Help(), nullptr);
  EXPECT_EQ(app->Help()->Box()->toPlainText(), UsageText().join("\n") + "\n");
  ASSERT_EQ(ui.log().size(), 1u);
  EXPECT_EQ(ui.log().front().title, "出错窗口");
  EXPECT_TRUE(ui.log().front().text.contains("QDL-4.txt")) << ui.log().front().text.toStdString();
}

// A clock that moves half a second per reading and notes where the title window stood
// and whether the main window was up while the start-up waited.
class StepClock : public platform::Clock {
 public:
  float Timer() override { return now += 0.5f; }
  void ProcessEvents() override {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "Form4" && w->isVisible()) {
        titleAt = w->pos();
        titleSize = w->size();
        titleCaption = w->windowTitle();
      }
      if (w->objectName() == "Form1" && w->isVisible()) mainDuringWait = true;
    }
  }
  float now = 1000;
  std::optional<QPoint> titleAt;
  QSize titleSize;
  QString titleCaption;
  bool mainDuringWait = false;
};

TEST_F(TamseryTest, StartShowsTheTitleWindowDuringTheWaitThenTheMainWindowAlone) {
  StepClock clock;
  std::unique_ptr<shell::MainWindow> main(
      shell::Main(TamseryApp::MakeProfile(), shell::Attach<TamseryApp>, clock).main);
  ASSERT_TRUE(clock.titleAt.has_value());
  EXPECT_EQ(*clock.titleAt, QPoint(platform::Px(1500), platform::Px(3000)));
  EXPECT_EQ(clock.titleSize, QSize(platform::Px(8220), platform::Px(4170)));
  EXPECT_EQ(clock.titleCaption, "标题窗口");
  EXPECT_FALSE(clock.mainDuringWait);
  EXPECT_GE(clock.now, 1002.5f);  // more than two seconds
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(main->windowTitle(), "Tamsery");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->objectName() == "Form4" && w->isVisible()) << "title window left open";
}

}  // namespace
}  // namespace open_channel
