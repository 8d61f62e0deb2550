// Window-level tests of Vintrel: the input form walked through the scripted modal services,
// the project-file commands with cancelled dialogs and bad files, the sketch form, the
// results and drawing guards, the help window, and the section drawing as a sheet.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <map>

#include "wall/wall_file.h"
#include "common/messages.h"
#include "common/textfile.h"
#include "tests/wall/wall_test_support.h"
#include "gravity_wall/gravity_app.h"
#include "gravity_wall/gravity_core.h"
#include "gravity_wall/gravity_form.h"
#include "gravity_wall/gravity_geometry.h"
#include "platform/canvas.h"
#include "platform/twips.h"
#include "shell/mainwindow.h"
#include "shell/viewer.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

using testing_support::Click;
using testing_support::ScriptedUi;
using testing_support::SetControlText;
using testing_support::TempProgramFolder;
using wall::WallData;

// The example wall of the report: box name → text typed.
const std::map<QString, QString> kExample = {
    {"Text0", "挡墙一"}, {"Text1", "0.6"},  {"Text2", "0.3"},   {"Text3", "0.8"},
    {"Text4", "0.4"},   {"Text5", "0.6"},  {"Text6", "0.3"},   {"Text7", "4"},
    {"Text8", "0.5"},   {"Text9", "2"},    {"Text10", "2"},    {"Text11", "2.2"},
    {"Text12", "1.8"},  {"Text13", "2.4"}, {"Text14", "0.45"}, {"Text15", "30"},
    {"Text16", "0"}};

void Example(WallData& d) {
  d.C = "挡墙一";
  d.B0 = 0.6f, d.B1 = 0.3f, d.B2 = 0.8f, d.B3 = 0.4f, d.B4 = 0.6f, d.B5 = 0.3f;
  d.H0 = 4, d.H1 = 0.5f, d.H3 = 2, d.H4 = 2;
  d.C0 = 2.2f, d.C1 = 1.8f, d.C3 = 2.4f, d.f = 0.45f, d.F1 = 30, d.B = 0;
}

// Fills Form2 with the given boxes (the others stay empty) and presses OK.
std::function<void(QDialog*)> FillAndOk(std::map<QString, QString> boxes) {
  return [boxes](QDialog* d) {
    for (const auto& [name, text] : boxes) SetControlText(d, name, text);
    Click(d, "Command1");
  };
}

// The menu bar as captions: a top menu followed by its items in brackets.
QStringList MenuTree(shell::MainWindow& main) {
  QStringList tree;
  for (QAction* top : main.menuBar()->actions()) {
    QString entry = top->text();
    if (top->menu()) {
      QStringList items;
      for (QAction* a : top->menu()->actions()) items << a->text();
      entry += "[" + items.join("|") + "]";
    }
    tree << entry;
  }
  return tree;
}

class VintrelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.Install();
    shell::MainWindow::SetQuitAction([this] { ++quits; });
  }
  void TearDown() override { shell::MainWindow::SetQuitAction({}); }

  QString Path(const QString& name) const { return folder.File(name); }
  // The input entries of the log, in order.
  std::vector<testing_support::LogEntry> Inputs() const {
    std::vector<testing_support::LogEntry> out;
    for (const auto& e : ui.log())
      if (e.kind == "input") out.push_back(e);
    return out;
  }
  // Opens a prepared project through the Open command.
  void OpenExample(const QString& name = "ex.tl") {
    WallData d;
    Example(d);
    ASSERT_TRUE(wall::WriteWallProject(wall::WallProgram::Gravity, Path(name).toStdString(), d).ok);
    ui.AnswerFile(Path(name));
    program.Open();
  }

  TempProgramFolder folder;
  ScriptedUi ui;
  shell::MainWindow window{wall::GravityApp::MakeProfile()};
  wall::GravityApp program{window};
  int quits = 0;
};

TEST_F(VintrelTest, NewAsksAgainForEveryEmptyBoxAndWritesTheProject) {
  auto boxes = kExample;
  boxes.erase("Text0");   // the name
  boxes.erase("Text3");   // B2
  boxes["Text6"] = "  ";  // blanks only: not empty, read as 0 without a prompt
  boxes["Text14"] = "x";  // not a number: read as 0 without a message
  boxes.erase("Text16");  // B
  ui.AnswerFile(Path("new.tl"))
      .ExpectForm("Form2", FillAndOk(boxes))
      .AnswerInput("挡墙二", "C$=")
      .AnswerInput("abc", "B2=")   // not a number: said and asked again
      .AnswerInput(" 0.8 ", "B2=")
      .AnswerInput("1e40", "B=")   // does not fit a single: asked again
      .AnswerInput("5", "B=");
  program.New();
  EXPECT_TRUE(ui.ScriptDone());

  const WallData& d = program.Data();
  EXPECT_EQ(d.C, "挡墙二");
  EXPECT_FLOAT_EQ(d.B2, 0.8f);
  EXPECT_FLOAT_EQ(d.B5, 0);
  EXPECT_FLOAT_EQ(d.f, 0);
  EXPECT_FLOAT_EQ(d.B, 5);
  EXPECT_FLOAT_EQ(d.H0, 4);
  EXPECT_EQ(d.FileOK, 1);
  EXPECT_EQ(d.RunOK, 0);
  EXPECT_EQ(d.Mode, 0);
  EXPECT_EQ(QString::fromStdString(d.FilePath), Path("new.tl"));

  // Messages without a title, prompts under "补输入框" at (4000, 4700) with the current value;
  // an answer that is not a number that fits a single is said.
  EXPECT_EQ(ui.Messages(), (QStringList{"工程名称 C$ 未输入,补输！", "前坡斜宽 B2 未输入,补输！",
                                        common::kNotANumber, "墙顶背填土角 b 未输入,补输！",
                                        common::kNotANumber, "文件已新建完毕，可进入校对或运行"}));
  for (const auto& e : ui.log()) {
    if (e.kind == "input") {
      EXPECT_EQ(e.title, "补输入框");
      EXPECT_EQ(e.x, 4000);
      EXPECT_EQ(e.y, 4700);
      EXPECT_EQ(e.defaultText, e.text.endsWith("C$=") ? "" : "0");
    } else if (e.kind == "message" && e.text.contains("未输入")) {
      EXPECT_EQ(e.title, "");
      EXPECT_EQ(e.buttons, platform::OkOnly);
    } else if (e.kind == "message" && e.text == common::kNotANumber) {
      EXPECT_EQ(e.title, "出错窗口");
    } else if (e.kind == "message") {
      EXPECT_EQ(e.title, "提示框");
    }
  }

  WallData back;
  ASSERT_TRUE(wall::ReadWallProject(wall::WallProgram::Gravity, Path("new.tl").toStdString(), back).ok);
  EXPECT_EQ(back.C, "挡墙二");
  EXPECT_FLOAT_EQ(back.B2, 0.8f);
  EXPECT_FLOAT_EQ(back.B, 5);
}

TEST_F(VintrelTest, OkOnAnEmptyFormAsksSeventeenTimesInBoxOrder) {
  const QStringList prompts = {
      "请补输工程名称(最好五个汉字)               C$=",
      "请补输墙顶宽     (单位:米)                  B0=",
      "请补输前址宽     (单位:米)                  B1=",
      "请补输前坡斜宽   (单位:米)                  B2=",
      "请补输后坡上部宽 (单位:米)                  B3=",
      "请补输后坡下部宽 (单位:米)                  B4=",
      "请补输入后址宽     (单位:米)                  B5=",
      "请补输入挡墙全高   (单位:米)                  H0=",
      "请补输入挡墙底板厚 (单位:米)                  H1=",
      "请补输入墙背斜坡下部高(单位:米)               H3=",
      "请补输入墙背斜坡上部高(单位:米)               H4=",
      "请补输入墙身砌石体自重(单位:吨/立米)          C0=",
      "请补输入墙背填土湿重  (单位:吨/立米)          C1=",
      "请补输入墙底板自重   (单位:吨/立米)           C3=",
      "请补输入墙身与基础摩擦系数                      F=",
      "请补输入墙背填土摩擦角 (单位:度)              F1=",
      "请补输入输入墙背上部填土倾角 (单位:度)          B=",
  };
  ui.AnswerFile(Path("e.tl")).ExpectForm("Form2", FillAndOk({}));
  QStringList answers = {"名"};
  for (int i = 1; i < 17; ++i) answers << QString::number(i);
  ui.AnswerInputs(answers);
  program.New();
  EXPECT_EQ(ui.Prompts(), prompts);
  const QStringList messages = ui.Messages();
  ASSERT_EQ(messages.size(), 18);
  EXPECT_EQ(messages[6], "后址宽 B5 未输入.补输！");
  EXPECT_EQ(messages[7], "挡墙全高 H0 未输入 ,补输！");
  EXPECT_EQ(messages[13], "墙底板砼自重 C3 未输入,补输！");
  const WallData& d = program.Data();
  EXPECT_EQ(d.C, "名");
  EXPECT_FLOAT_EQ(d.B0, 1);
  EXPECT_FLOAT_EQ(d.H0, 7);
  EXPECT_FLOAT_EQ(d.B, 16);
}

TEST_F(VintrelTest, CheckShowsTheStoredValuesAndExitKeepsNothingOfTheWalk) {
  OpenExample();
  const std::string file = common::ReadBytes(Path("ex.tl").toStdString()).value_or("");
  ui.ClearLog();
  // Check: the boxes show the stored values; OK without changes stores them again.
  ui.ExpectForm("Form2", [](QDialog* d) {
    EXPECT_EQ(testing_support::ControlText(d, "Text0"), "挡墙一");
    EXPECT_EQ(testing_support::ControlText(d, "Text1"), "0.6");
    EXPECT_EQ(testing_support::ControlText(d, "Text7"), "4");
    EXPECT_EQ(testing_support::ControlText(d, "Text14"), "0.45");
    SetControlText(d, "Text1", "0.7");
    Click(d, "Command2");  // exit: nothing of the walk is kept
  });
  program.Data().RunOK = 1;
  const WallData before = program.Data();
  program.Check();
  EXPECT_FLOAT_EQ(program.Data().B0, 0.6f);
  EXPECT_EQ(program.Data().RunOK, 1);
  EXPECT_EQ(program.Data().Mode, before.Mode);
  EXPECT_EQ(ui.Messages(), QStringList{common::kWalkCancelled});
  EXPECT_EQ(common::ReadBytes(Path("ex.tl").toStdString()), file);
}

// New cancelled in its form or in a prompt after it: said once; the project before New, its
// results and its file stay, and the file named for the new project is not written.
TEST_F(VintrelTest, NewCancelledKeepsTheProjectBeforeIt) {
  auto boxes = kExample;
  boxes.erase("Text3");  // B2
  for (const bool inPrompt : {false, true}) {
    OpenExample();
    program.Data().RunOK = 1;
    const std::string file = common::ReadBytes(Path("ex.tl").toStdString()).value_or("");
    const WallData before = program.Data();
    ui.ClearLog();
    ui.AnswerFile(Path("new.tl"));
    if (inPrompt) ui.ExpectForm("Form2", FillAndOk(boxes)).CancelInput("B2=");
    else ui.ExpectForm("Form2", [](QDialog* d) { Click(d, "Command2"); });
    program.New();
    EXPECT_TRUE(ui.ScriptDone());
    EXPECT_EQ(ui.Messages().filter(common::kWalkCancelled).size(), 1) << inPrompt;
    EXPECT_EQ(ui.Messages().value(ui.Messages().size() - 1), common::kWalkCancelled) << inPrompt;
    const WallData& d = program.Data();
    EXPECT_EQ(d.C, before.C);
    EXPECT_FLOAT_EQ(d.B0, before.B0);
    EXPECT_EQ(d.FilePath, before.FilePath);
    EXPECT_EQ(d.RunOK, 1);
    EXPECT_EQ(d.FileOK, before.FileOK);
    EXPECT_FALSE(QFile::exists(Path("new.tl"))) << inPrompt;
    EXPECT_EQ(common::ReadBytes(Path("ex.tl").toStdString()), file);
  }
}

TEST_F(VintrelTest, CancelledDialogsAndSaveWithoutAProjectChangeNothing) {
  ui.CancelFile();
  program.New();  // no form, no file ready
  EXPECT_EQ(program.Data().FileOK, 0);
  EXPECT_TRUE(program.Data().FilePath.empty());

  ui.CancelFile();
  program.Open();
  ui.CancelFile();
  program.SaveAs();
  program.Save();  // no project named: says so, writes nothing
  program.Check();
  const QStringList messages = ui.Messages();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0], "文件未打开或其它错误，退出后纠正");
  EXPECT_EQ(ui.log().back().title, "出错窗口");
  EXPECT_EQ(ui.log().back().icon, platform::Exclamation);
  EXPECT_EQ(program.Data().FileOK, 0);
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(VintrelTest, OpenReplacesTheProjectOnlyAfterAWholeCleanRead) {
  OpenExample();
  EXPECT_EQ(ui.Messages().value(0), "文件已打开，可进入校对或运算");
  program.Data().RunOK = 1;

  // A file whose second record holds a bad value: refused, naming the line; nothing changes.
  QFile bad(Path("bad.tl"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("\"bad\",1,2,3,4,5,6\r\n1,zz,3,4\r\n1,2,3,4,5,6\r\n");
  bad.close();
  ui.ClearLog();
  ui.AnswerFile(Path("bad.tl"));
  program.Open();
  ASSERT_EQ(ui.log().size(), 2u);
  EXPECT_EQ(ui.log()[1].title, "出错窗口");
  EXPECT_TRUE(ui.log()[1].text.contains("2")) << ui.log()[1].text.toStdString();
  EXPECT_EQ(program.Data().C, "挡墙一");
  EXPECT_FLOAT_EQ(program.Data().B1, 0.3f);
  EXPECT_EQ(QString::fromStdString(program.Data().FilePath), Path("ex.tl"));
  EXPECT_EQ(program.Data().RunOK, 1);

  // A missing file: the same.
  ui.AnswerFile(Path("none.tl"));
  program.Open();
  EXPECT_EQ(QString::fromStdString(program.Data().FilePath), Path("ex.tl"));
}

TEST_F(VintrelTest, SaveAndSaveAsWriteWholeFilesAndAFailedWriteIsSaid) {
  OpenExample();
  program.Data().B0 = 0.9f;
  ui.ClearLog();
  program.Save();
  EXPECT_EQ(ui.Messages().value(0), "文件已存盘");
  WallData back;
  ASSERT_TRUE(wall::ReadWallProject(wall::WallProgram::Gravity, Path("ex.tl").toStdString(), back).ok);
  EXPECT_FLOAT_EQ(back.B0, 0.9f);

  ui.AnswerFile(Path("other.tl"));
  program.SaveAs();
  EXPECT_EQ(QString::fromStdString(program.Data().FilePath), Path("other.tl"));
  EXPECT_TRUE(QFile::exists(Path("other.tl")));

  // A folder that does not exist: said under "出错窗口"; the project keeps its file.
  ui.ClearLog();
  ui.AnswerFile(Path("no/such/dir/x.tl"));
  program.SaveAs();
  ASSERT_EQ(ui.log().size(), 2u);
  EXPECT_EQ(ui.log()[1].title, "出错窗口");
  EXPECT_EQ(QString::fromStdString(program.Data().FilePath), Path("other.tl"));
}

TEST_F(VintrelTest, OkOnTheSketchFormMakesTheResultsNoLongerCurrent) {
  OpenExample();
  program.Data().RunOK = 1;
  program.Data().Mode = 1;
  program.ShowPict();  // toolbar key "Pict"
  wall::GravityForm* sketch = program.Sketch();
  ASSERT_NE(sketch, nullptr);
  EXPECT_FALSE(sketch->isModal());
  EXPECT_EQ(sketch->Text("Text1"), "0.6");
  SetControlText(sketch, "Text1", "0.65");
  Click(sketch, "Command1");
  EXPECT_FLOAT_EQ(program.Data().B0, 0.65f);
  EXPECT_EQ(program.Data().RunOK, 0);
  // The file keeps the old values until Save.
  WallData back;
  ASSERT_TRUE(wall::ReadWallProject(wall::WallProgram::Gravity, Path("ex.tl").toStdString(), back).ok);
  EXPECT_FLOAT_EQ(back.B0, 0.6f);

  // Exit on the sketch stores nothing and leaves the flag.
  program.Data().RunOK = 1;
  program.Main().Dispatch("Pict");
  ASSERT_NE(program.Sketch(), nullptr);
  SetControlText(program.Sketch(), "Text1", "9");
  Click(program.Sketch(), "Command2");
  EXPECT_FLOAT_EQ(program.Data().B0, 0.65f);
  EXPECT_EQ(program.Data().RunOK, 1);
}

TEST_F(VintrelTest, ResultsAndDrawingOpenOnlyAfterAComputation) {
  for (const QString& key : {QString("Print"), QString("Pic")}) program.Main().Dispatch(key);
  ASSERT_EQ(ui.log().size(), 2u);
  for (const auto& e : ui.log()) {
    EXPECT_EQ(e.text, "文件未运算或其它错误，退出后纠正");
    EXPECT_EQ(e.title, "出错窗口");
    EXPECT_EQ(e.icon, platform::Exclamation);
  }
  EXPECT_EQ(program.Main().Viewer(), nullptr);
  EXPECT_EQ(program.Drawing(), nullptr);

  OpenExample();
  ui.ClearLog();
  program.Main().Dispatch("Link");
  EXPECT_EQ(ui.Messages().value(0), "已运算完毕，可进行游览或打印");
  EXPECT_EQ(program.Data().RunOK, 1);
  EXPECT_FLOAT_EQ(program.Data().BD, 3);

  program.Main().Run("Print");
  shell::ReportViewer* viewer = program.Main().Viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->windowTitle(), "Form6");
  QAction* print = viewer->MenuItem("Comm2");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->text(), "打印计算成果");
  QMenu* menu = nullptr;
  for (QAction* top : viewer->findChild<QMenuBar*>()->actions())
    if (top->menu() && top->menu()->actions().contains(print)) menu = top->menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "打 印");
  EXPECT_EQ(menu->actions().value(0), viewer->MenuItem("Comman1C"));
  viewer->MenuItem("comm1")->trigger();
  EXPECT_TRUE(viewer->Box()->toPlainText().contains("工程重力式档土墙稳定,应力计算"));

  program.Main().Run("Pic");
  shell::SheetWindow* drawing = program.Drawing();
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->windowTitle(), "成果图框");
  drawing->resize(800, 600);
  drawing->MenuItem("Comm1")->trigger();  // "浏 览" draws on the window's sheet
  const QImage& sheet = drawing->Box()->Image();
  int dark = 0, red = 0;
  for (int y = 0; y < sheet.height(); y += 2)
    for (int x = 0; x < sheet.width(); x += 2) {
      const QColor c = sheet.pixelColor(x, y);
      if (c.red() < 80 && c.green() < 80) ++dark;
      if (c.red() > 200 && c.green() < 80) ++red;
    }
  EXPECT_GT(dark, 100);
  EXPECT_GT(red, 10);

  // A check makes the guards refuse again, the open drawing window's too: its picture stays.
  ui.ExpectForm("Form2", [](QDialog* d) { Click(d, "Command1"); });
  program.Check();
  ui.ClearLog();
  program.Main().Run("Print");
  EXPECT_EQ(ui.Messages().value(0), "文件未运算或其它错误，退出后纠正");
  ASSERT_NE(program.Drawing(), nullptr);
  const QImage before = drawing->Box()->Image();
  for (const char* item : {"Comm1", "Comm2"}) drawing->MenuItem(item)->trigger();
  EXPECT_EQ(ui.Messages(), QStringList(3, "文件未运算或其它错误，退出后纠正"));
  EXPECT_EQ(drawing->Box()->Image(), before);
}

TEST_F(VintrelTest, DataTheComputationCannotTakeIsRefusedWithoutAPage) {
  OpenExample();
  program.Data().H3 = 0;  // no back height: no earth pressure can be computed
  program.Data().H4 = 0;
  ui.ClearLog();
  program.Main().Dispatch("Link");
  ASSERT_EQ(ui.log().size(), 1u);
  EXPECT_EQ(ui.log()[0].title, "出错窗口");
  EXPECT_EQ(program.Data().RunOK, 0);
  EXPECT_FALSE(QFile::exists(Path("TL-1.out")));
}

// Bad answers in the check form's boxes and in the prompts that follow: each is said and asked
// again until the stored value is given back, so the project in memory and on disk is as it was.
TEST_F(VintrelTest, BadAnswersInTheFormAndItsPromptsLeaveTheProjectAsItWas) {
  const QString cancel = "<cancel>";
  const struct {
    QString box, bad;
    QStringList answers;  // the prompts' answers, the last one good
    QString message;
  } cases[] = {
      {"Text1", "", {"", "abc", "1e39", "-1e39", "0.6"}, "墙顶宽 B0 未输入,补输！"},
      {"Text1", "", {"abc", cancel}, common::kWalkCancelled},  // a cancel ends the walk
      {"Text7", "1e39", {"4"}, "挡墙全高 H0 未输入 ,补输！"},
      {"Text15", "-4e38", {"30"}, "墙背填土摩擦角 f1 未输入,补输！"},
      {"Text0", "", {"挡\"墙", "挡墙一"}, "工程名称 C$ 未输入,补输！"},
      {"Text0", "", {cancel}, common::kWalkCancelled},
      {"Text0", "挡\"墙一", {"挡墙一"}, "工程名称中不能有双引号"},
  };
  for (const auto& c : cases) {
    OpenExample();
    const std::string before = common::ReadBytes(Path("ex.tl").toStdString()).value_or("");
    ui.ClearLog();
    ui.ExpectForm("Form2", [&](QDialog* d) {
      SetControlText(d, c.box, c.bad);
      Click(d, "Command1");
    });
    for (const QString& a : c.answers) a == cancel ? ui.CancelInput() : ui.AnswerInput(a);
    program.Check();
    EXPECT_TRUE(ui.ScriptDone()) << c.box.toStdString() << " " << c.bad.toStdString();
    EXPECT_TRUE(ui.Messages().join("\n").contains(c.message))
        << c.message.toStdString() << " in\n" << ui.Messages().join("\n").toStdString();
    EXPECT_EQ(program.Data().C, "挡墙一");
    EXPECT_EQ(common::ReadBytes(Path("ex.tl").toStdString()), before) << c.bad.toStdString();
  }
}

// Values a wall cannot have: the computation says why, writes no page and leaves the results
// closed.
TEST_F(VintrelTest, ValuesWithoutAWallAreRefusedByTheComputation) {
  wall::ExpectRefused(
      {{&WallData::H0, 0, "挡墙全高 H0 为零"},
       {&WallData::C0, 0, "墙身砌石体自重 C0 为零"},
       {&WallData::F1, 10, "土压力系数无解"},  // below the backfill angle
       {&WallData::H3, -2, "墙背斜坡高 H3+H4 为零"}},
      [this]() -> WallData& {
        OpenExample();
        ui.ClearLog();
        return program.Data();
      },
      [this] {
        program.Main().Dispatch("Link");
        return ui.Messages().join("\n").toStdString();
      },
      {Path("TL-1.out").toStdString()});
}

TEST_F(VintrelTest, HelpWindowWritesAndShowsTheGravityWallText) {
  program.Main().Run("Help");
  auto* help = program.Main().findChild<QDialog*>("Form7");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), "Form8");
  auto* box = help->findChild<QPlainTextEdit*>("Text1");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isReadOnly());
  EXPECT_TRUE(QFile::exists(Path("Tt-1.Txt")));
  EXPECT_TRUE(box->toPlainText().contains("三；本程序演算流程是："));
  EXPECT_FALSE(box->toPlainText().contains("二；"));
}

// The help file cannot be replaced (a folder stands under its name) while an older file that
// reads back under the other letter case still holds the other wall program's text: the
// window shows this program's own text all the same.
TEST_F(VintrelTest, HelpWindowShowsItsOwnTextOverAnOlderHelpFile) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("Tt-1.Txt"));
  QFile old(Path("Tt-1.txt"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("older help text of the other program\r\n");
  old.close();
  program.Main().Run("Help");
  EXPECT_EQ(ui.log().size(), 1u);  // the failed write is said
  auto* box = program.Main().findChild<QDialog*>("Form7")->findChild<QPlainTextEdit*>("Text1");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->toPlainText().contains("三；本程序演算流程是："));
  EXPECT_FALSE(box->toPlainText().contains("older help text"));

  // Showing it again while it is open keeps the engineer's edits.
  box->setPlainText("edited");
  program.Main().Run("Help");
  EXPECT_EQ(box->toPlainText(), "edited");
}

// The main window's title bar (a close button only, the taskbar entry kept), the menus, all
// enabled from the start, and the toolbar: each key with its tip runs its own handler, seen by
// what that handler asks or says first.
TEST_F(VintrelTest, TitleBarMenusAndToolbarKeysReachTheirHandlers) {
  EXPECT_EQ(testing_support::TitleBar(program.Main()), QStringList{"close"});
  EXPECT_EQ(MenuTree(program.Main()),
            (QStringList{"文件(&F)[新建|打开|保存|另存为|退出]", "校对", "运算",
                         "成果[游览或打印成果|显示或打印成果图]", "帮助[使用说明]"}));
  for (QAction* top : program.Main().menuBar()->actions()) {
    EXPECT_TRUE(top->isEnabled()) << top->text().toStdString();
    if (top->menu()) {
      for (QAction* a : top->menu()->actions()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    }
  }
  QStringList tips;
  for (QAction* b : program.Main().Toolbar()->actions())
    tips << b->data().toString() + " " + b->toolTip();
  EXPECT_EQ(tips, (QStringList{"New 新建文件", "Open 打开文件", "Save 保存文件", "Quit 退出",
                               "Pict 显示计算草图", "Data2 校对输入数据", "Link 运算",
                               "Print 浏览或打印成果", "Pic 显示或打印成果图"}));

  OpenExample();
  struct Case {
    const char* key;
    const char* kind;   // first log entry: its kind, title and text
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {"New", "save", "新建", "Text File (*.tl)|*.tl"},
      {"Open", "open", "", "Text File (*.Tl)|*.Tl"},
      {"Save", "message", "提示框", "文件已存盘"},
      {"Data2", "form", "Vintrel输入或校对框", "Form2"},
      {"Link", "message", "", "已运算完毕，可进行游览或打印"},
  };
  for (const Case& c : cases) {
    ui.ClearLog();
    const QString kind = c.kind;
    if (kind == "form") ui.ExpectForm("Form2", [](QDialog* d) { Click(d, "Command2"); });
    if (kind == "save" || kind == "open") ui.CancelFile();
    program.Main().Dispatch(c.key);
    ASSERT_FALSE(ui.log().empty()) << c.key;
    EXPECT_EQ(ui.log()[0].kind, c.kind) << c.key;
    EXPECT_EQ(ui.log()[0].title, c.title) << c.key;
    EXPECT_EQ(ui.log()[0].text, c.text) << c.key;
  }
  program.Main().Dispatch("Print");
  EXPECT_NE(program.Main().Viewer(), nullptr);
  program.Main().Dispatch("Pic");
  EXPECT_NE(program.Drawing(), nullptr);
  program.Main().Dispatch("Pict");
  EXPECT_NE(program.Sketch(), nullptr);
}

TEST_F(VintrelTest, QuitFromMenuAndToolbar) {
  program.Main().Run("Quit");
  program.Main().Dispatch("Quit");
  program.Main().Dispatch("quit");  // keys are compared with their letter case
  EXPECT_EQ(quits, 2);
}

// Each value's symbol ("B2=", "f=") reads as large as the Chinese name of its row: capital
// letters at least 0.7 of an ideograph's height (as in any fitting Latin and Chinese pair),
// shown whole, between its name and its box and covering neither.
TEST(VintrelForm2, SymbolsReadAsLargeAsTheChineseNames) {
  WallData d;
  wall::GravityForm form(d);
  const auto labels = form.findChildren<QLabel*>();
  auto labelWith = [&](const QString& text, bool symbol) -> QLabel* {
    for (QLabel* l : labels) {
      const QString t = l->text().simplified();
      if (symbol ? t.endsWith(text) : t.startsWith(text)) return l;
    }
    return nullptr;
  };
  auto rect = [&](const QWidget* w) { return QRect(w->mapTo(&form, QPoint(0, 0)), w->size()); };
  const struct {
    const char* name;
    const char* symbol;
    const char* box;
  } rows[] = {{"墙顶宽", "B0=", "Text1"},          {"前址宽", "B1=", "Text2"},
              {"前坡斜宽", "B2=", "Text3"},        {"档墙全高", "H0=", "Text7"},
              {"墙背斜坡上部高", "H4=", "Text10"}, {"墙底板圬工自重", "C3=", "Text13"},
              {"墙身与基础摩擦系数", "f=", "Text14"}, {"墙背填土磨擦角", "F1=", "Text15"},
              {"墙顶背填土角度", "B=", "Text16"}};
  for (const auto& r : rows) {
    const QString name = QString::fromUtf8(r.name), symbol = QString::fromUtf8(r.symbol);
    SCOPED_TRACE(symbol.toStdString());
    QLabel* nameLabel = labelWith(name, false);
    QLabel* symbolLabel = labelWith(symbol, true);
    auto* box = form.findChild<QLineEdit*>(r.box);
    ASSERT_TRUE(nameLabel && symbolLabel && box);
    const QFontMetricsF chinese(nameLabel->font()), latin(symbolLabel->font());
    const double ideograph = chinese.tightBoundingRect(name.left(1)).height();
    const double capital = latin.tightBoundingRect(symbol.left(1).toUpper()).height();
    EXPECT_GE(capital, 0.7 * ideograph) << capital << " against " << ideograph;
    EXPECT_GE(symbolLabel->font().pointSizeF(), nameLabel->font().pointSizeF());
    EXPECT_LE(latin.horizontalAdvance(symbol), symbolLabel->width());
    EXPECT_LE(rect(symbolLabel).right(), rect(box).left());
    if (symbolLabel != nameLabel) {
      EXPECT_LE(rect(nameLabel).left() + chinese.horizontalAdvance(name),
                rect(symbolLabel).right() - latin.horizontalAdvance(symbol));
    }
  }
}

// The section drawing as the lines and texts of its sheet: outline from the crest around the
// section, check sections in red dash-dot, dimension texts in millimetres.
TEST(VintrelDrawing, SheetLinesAndTexts) {
  WallData d;
  Example(d);
  d.B1 = 0.35f;
  d.BD = d.B0 + d.B1 + d.B2 + d.B3 + d.B4 + d.B5;
  for (draw::Target surface : {draw::Target::Window, draw::Target::Printer}) {
    const wall::WallDrawing drawing = wall::GravitySectionDrawing(d, surface);
    ASSERT_TRUE(drawing.ok);

    const auto lines = draw::LinesOf(drawing.steps);
    ASSERT_GE(lines.size(), 9u);
    // The crest, then the eight sides from the current point, back to the crest's front corner.
    const double WS = 0.6 + 0.35 + 0.8 + 0.4 + 0.6 + 0.3, HS = 4.5;
    const double DX = 0.1 * WS, DY = 0.1 * HS;
    EXPECT_NEAR(lines[0].x1, DX + 0.35 + 0.8, 1e-5);
    EXPECT_NEAR(lines[0].y1, DY, 1e-5);
    EXPECT_NEAR(lines[0].x2, DX + 0.35 + 0.8 + 0.6, 1e-5);
    EXPECT_NEAR(lines[8].x2, DX + 0.35 + 0.8, 1e-5);
    EXPECT_NEAR(lines[8].y2, DY, 1e-5);
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(lines[i].color, draw::kBlack);
      EXPECT_EQ(lines[i].width, surface == draw::Target::Window ? 3 : 5);
      EXPECT_EQ(lines[i].style, draw::LineStyle::Solid);
    }
    EXPECT_EQ(lines[9].color, draw::kRed);  // the first check section
    EXPECT_EQ(lines[9].style, draw::LineStyle::DashDot);

    QStringList texts;
    for (const auto& t : draw::StepsOf(drawing.steps, draw::Step::Text))
      texts << QString::fromStdString(t.text);
    for (const char* t : {" 350 ", " 600 ", " 800 ", " 4000 ", " 500 ", " 3050 ", "E", "B'",
                          "A'", "尺寸单位：毫米"})
      EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(texts.contains(surface == draw::Target::Window ? " 工程断面图 "
                                                               : " 工 程 断 面 图 "));
    const bool ended = !draw::StepsOf(drawing.steps, draw::Step::EndDoc).empty();
    EXPECT_EQ(ended, surface == draw::Target::Printer);
  }
}

}  // namespace
