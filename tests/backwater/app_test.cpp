// Quarnel driven through its scripted modal services: the start state and the refusals, New,
// Open, Save, the computation and its pages, the results that stay with the last completed
// computation, the add-a-level tool, and the windows it opens.
#include "backwater/app.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QToolBar>

#include "backwater/help_text.h"
#include "backwater/profile_drawing.h"
#include "backwater/project_file.h"
#include "backwater/report.h"
#include "backwater/schematic.h"
#include "common/textfile.h"
#include "tests/backwater/fixtures.h"
#include "platform/printing.h"
#include "platform/twips.h"
#include "tests/backwater/ui_fixtures.h"

namespace backwater {
namespace {

using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

const QString kNoProject = "文件未打开或其它错误，退出后纠正";
const QString kNotComputed = "文件未运行或其它错误，退出后纠正";

std::string Bytes(const QString& path) { return common::ReadBytes(path.toStdString()).value_or("missing"); }
std::string Golden(const std::string& name) {
  return common::ReadBytes(std::string(TEST_DATA_DIR) + "/" + name).value_or("missing " + name);
}

class QuarnelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.Install();
    main = std::make_unique<shell::MainWindow>(QuarnelApp::MakeProfile());
    app = new QuarnelApp(*main);
  }
  void TearDown() override { main.reset(); }

  bool Enabled(const QString& item) const { return main->Item(item)->isEnabled(); }

  // Writes the project as a file in the folder and opens it.
  QString OpenProject(const Project& p, const QString& name = "河.Lia") {
    const QString path = folder.File(name);
    std::string why;
    EXPECT_TRUE(SaveProjectFile(path.toStdString(), p, &why)) << why;
    ui.AnswerFile(path);
    main->Run("mnuOpen");
    return path;
  }

  TempProgramFolder folder;
  ScriptedUi ui;
  std::unique_ptr<shell::MainWindow> main;
  QuarnelApp* app = nullptr;
};

TEST_F(QuarnelTest, StartStateAndTheCommandsThatNeedAProject) {
  for (const char* item : {"mEdit", "Link", "Text", "mnuSave", "mnuSaveAs"})
    EXPECT_FALSE(Enabled(item)) << item;
  for (const char* item : {"mnuNew", "mnuOpen", "mnuHelp", "pict", "Quit"}) EXPECT_TRUE(Enabled(item)) << item;
  EXPECT_EQ(main->windowTitle(), "河道Quarnel");
  // Quarnel's main window is plain white: no background picture.
  EXPECT_TRUE(main->PageBox()->BackgroundRect().isEmpty());
  // The toolbar reaches the commands whatever their menus say; each refuses by itself.
  for (const char* key : {"Data2", "Link", "Save"}) main->Dispatch(key);
  main->Run("mnuSaveAs");
  main->Run("Data4");
  for (const char* key : {"Print"}) main->Dispatch(key);
  main->Run("Clink");
  const QStringList expected = {kNoProject, kNoProject, kNoProject, kNoProject, kNoProject,
                                kNotComputed, kNotComputed};
  EXPECT_EQ(ui.Messages(), expected);
  for (const auto& e : ui.log()) EXPECT_EQ(e.title, "出错窗口");
  EXPECT_EQ(app->project().FileOK, 0);
}

TEST_F(QuarnelTest, NewWalksTheDialogsAndWritesTheProject) {
  ui.CancelFile();
  main->Dispatch("New");  // a cancelled name does nothing
  EXPECT_EQ(ui.log().size(), 1u);
  const Project p = testing::TwoSections();
  ui.AnswerFile(folder.File("新.Lia"));
  testing::ScriptNewWalk(ui, p);
  main->Dispatch("New");
  EXPECT_EQ(Bytes(folder.File("新.Lia")), ProjectFileBytes(p));
  EXPECT_EQ(ui.Messages().last(), "文件已新建完毕");
  EXPECT_EQ(app->project().FileOK, 1);
  for (const char* item : {"mEdit", "Link", "mnuSave", "mnuSaveAs"}) EXPECT_TRUE(Enabled(item)) << item;
  EXPECT_FALSE(Enabled("Text"));
}

// Every dialog of the input and the check walk stands on the main window it was opened from.
TEST_F(QuarnelTest, TheWalksDialogsStandOnTheMainWindow) {
  QStringList shown, strays;
  const testing::Look look = [&](QDialog* d) {
    shown << d->objectName();
    if (d->parentWidget() != main.get()) strays << d->objectName();
  };
  const Project p = testing::TwoSections();
  ui.AnswerFile(folder.File("新.Lia"));
  testing::ScriptNewWalk(ui, p, look);
  main->Run("mnuNew");
  for (const char* form : {"Form1A", "Form1B", "Form1C", "Form1D", "Form1E"})
    ui.OnForm(form, testing::Fill({}, "Command1", look));
  main->Run("Data2");
  EXPECT_EQ(ui.Messages().last(), "文件已校对完毕");
  QStringList walk = {"Form1A", "Form1B", "Form1C"};
  for (int i = 0; i <= p.N; ++i) walk << "Form1D";
  walk << "Form1E";
  EXPECT_EQ(shown, walk + walk);
  EXPECT_EQ(strays, QStringList());
}

TEST_F(QuarnelTest, OpenReplacesTheProjectOnlyWhenTheWholeFileReads) {
  const QString good = OpenProject(testing::Example1());
  EXPECT_EQ(ui.log().back().ToString(), "message|提示框|文件已打开。|0|0");
  EXPECT_EQ(testing::DataOf(app->project()), testing::Example1());
  EXPECT_EQ(app->project().FilePath, good.toStdString());
  for (const char* item : {"mEdit", "Link", "mnuSave", "mnuSaveAs"}) EXPECT_TRUE(Enabled(item)) << item;
  // A cancelled dialog and a bad file change nothing.
  ui.CancelFile();
  main->Run("mnuOpen");
  std::string text = *common::GbkToUtf8(ProjectFileBytes(testing::TwoSections()));
  text.replace(text.find("35,35,0"), 7, "35,x,0");
  QFile bad(folder.File("坏.Lia"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write(common::Utf8ToGbk(text)->c_str());
  bad.close();
  ui.AnswerFile(folder.File("坏.Lia"));
  main->Run("mnuOpen");
  EXPECT_EQ(ui.Messages().last(), "文件 坏.Lia 无法打开：第 8 行第 2 项不是数字：x");
  EXPECT_EQ(testing::DataOf(app->project()), testing::Example1());
  EXPECT_EQ(app->project().FilePath, good.toStdString());
  // The frame's project file is another program's: refused, the project and the file kept.
  const QString frame = QString(TEST_DATA_DIR) + "/../../frame/data/example.Txt";
  const std::string before = Bytes(frame);
  ui.AnswerFile(frame);
  main->Run("mnuOpen");
  EXPECT_EQ(ui.Messages().last(), "文件 example.Txt 无法打开：第 1 行只有 4 项，应有 8 项");
  EXPECT_EQ(testing::DataOf(app->project()), testing::Example1());
  EXPECT_EQ(app->project().FilePath, good.toStdString());
  EXPECT_EQ(Bytes(frame), before);
}

TEST_F(QuarnelTest, SaveKeepsTheStructuresOfABridgeProgramFile) {
  const std::string structures =
      "\"6\"\r\n1,2\r\n1\r\n\"建桥\",0.355,2,0.9\r\n10,35.2\r\n12.5,35\r\n";
  const QString path = folder.File("桥.Lia");
  const std::string bytes = ProjectFileBytes(testing::TwoSections()) + *common::Utf8ToGbk(structures);
  ASSERT_TRUE(common::ReplaceFile(path.toStdString(), bytes, nullptr));
  ui.AnswerFile(path);
  main->Run("mnuOpen");
  EXPECT_EQ(testing::DataOf(app->project()).Kept, structures);
  main->Dispatch("Save");
  EXPECT_EQ(ui.log().back().ToString(), "message|提示框|文件已存盘|0|0");
  EXPECT_EQ(Bytes(path), bytes);
}

TEST_F(QuarnelTest, SaveAndSaveAs) {
  const QString path = OpenProject(testing::Example1());
  main->Dispatch("Save");
  EXPECT_EQ(ui.log().back().ToString(), "message|提示框|文件已存盘|0|0");
  ui.CancelFile();
  main->Run("mnuSaveAs");
  EXPECT_EQ(app->project().FilePath, path.toStdString());
  ui.AnswerFile(folder.File("另.Lia"));
  const size_t before = ui.Messages().size();
  main->Run("mnuSaveAs");
  EXPECT_EQ(ui.Messages().size(), before);  // no message
  EXPECT_EQ(app->project().FilePath, folder.File("另.Lia").toStdString());
  EXPECT_EQ(Bytes(folder.File("另.Lia")), Bytes(path));
}

TEST_F(QuarnelTest, ComputationWritesThePagesAndOpensTheResults) {
  OpenProject(testing::Example1());
  main->Dispatch("Link");
  EXPECT_EQ(ui.Messages().last(), "已运算完毕，可进行游览或打印");
  EXPECT_EQ(app->project().RunOK, 1);
  EXPECT_TRUE(Enabled("Text"));
  EXPECT_EQ(Bytes(folder.File("HD-2A.out")), Golden("split_one_page_HD-2A.out"));
  main->Dispatch("Print");
  shell::ReportViewer* viewer = main->Viewer();
  ASSERT_TRUE(viewer);
  viewer->MenuItem("Lone")->trigger();
  EXPECT_TRUE(viewer->Box()->toPlainText().contains("计  算  成  果  表"));
  viewer->MenuItem("Ltwo")->trigger();
  viewer->MenuItem("Ptwo")->trigger();
  EXPECT_EQ(ui.Messages().mid(ui.Messages().size() - 2),
            QStringList({"由于文件短,已在第一页显示完", "由于文件短,已在第一页打印完毕"}));
  EXPECT_EQ(viewer->MenuItem("Pone")->text(), "基本资料`");
  EXPECT_EQ(viewer->MenuItem("Lone")->text(), "基本资料");
  EXPECT_EQ(viewer->windowTitle(), "浏览打印");
}

TEST_F(QuarnelTest, BadDataIsRefusedAndNothingIsWritten) {
  Project p = testing::Example1();
  p.N0[3] = 0;
  OpenProject(p);
  main->Dispatch("Link");
  EXPECT_EQ(ui.log().back().ToString(),
            "message|出错窗口|第 3 河段的主槽糙率 0 须大于 0，须改正后再运算。|0|48");
  EXPECT_EQ(app->project().RunOK, 0);
  EXPECT_FALSE(QFile::exists(folder.File("HD-2A.out")));
}

// The results stay those of the last completed computation: a computation that stops clears
// RunOK and leaves the pages alone; the page-2 rule asks the computed counts.
TEST_F(QuarnelTest, ResultsBelongToTheLastCompletedComputation) {
  OpenProject(testing::Example1());
  main->Dispatch("Link");
  const std::string pages = Bytes(folder.File("HD-2A.out"));
  Project high = testing::Example1();
  high.Z0 = 37.5f;  // above section 0: the computation stops
  OpenProject(high, "高.Lia");
  main->Dispatch("Link");
  EXPECT_EQ(ui.Messages().last(), "断面 0 号不够高,现退出,须提高或增加该断面最高级");
  EXPECT_EQ(app->project().RunOK, 0);
  EXPECT_EQ(Bytes(folder.File("HD-2A.out")), pages);
  main->Dispatch("Print");
  EXPECT_EQ(ui.Messages().last(), kNotComputed);
}

TEST_F(QuarnelTest, PageTwoRuleAsksTheCountsOfTheComputation) {
  // N = 10 and MN = 4: one page. Raising a section at MN makes MN 5 in the project (N·MN = 50)
  // while the results on disk stay those of the one-page computation.
  OpenProject(testing::Rectangular(10, 100, 0.002, 20, 0.03f, 50, 1.5, 0.2, 2));
  main->Dispatch("Link");
  ui.AnswerInputs({"3", "0.5", "102.9", "20"});
  ui.AnswerMessage(platform::No, "是否还要其它断面");
  ui.AnswerMessage(platform::No, "是否要重新输入新的文件名");
  main->Run("Data4");
  EXPECT_EQ(app->project().MN, 5);
  EXPECT_EQ(app->project().RunOK, 1);
  main->Dispatch("Print");
  main->Viewer()->MenuItem("Ltwo")->trigger();
  EXPECT_EQ(ui.Messages().last(), "由于文件短,已在第一页显示完");
}

TEST_F(QuarnelTest, CheckWalkMarksTheProjectNotComputed) {
  OpenProject(testing::Example1());
  main->Dispatch("Link");
  main->Run("Clink");
  ASSERT_TRUE(app->Drawing());
  ui.OnForm("Form1A", testing::Fill({}));
  ui.OnForm("Form1B", testing::Fill({}));
  ui.OnForm("Form1C", testing::Fill({}));
  ui.OnForm("Form1D", testing::Fill({}));
  ui.OnForm("Form1E", testing::Fill({}));
  main->Dispatch("Data2");
  EXPECT_EQ(ui.Messages().last(), "文件已校对完毕");
  EXPECT_EQ(app->project().RunOK, 0);
  main->Dispatch("Print");
  EXPECT_EQ(ui.Messages().last(), kNotComputed);
  // The drawing window still open asks again at its command.
  app->Drawing()->MenuItem("comm1")->trigger();
  EXPECT_EQ(ui.log().back().ToString(), "message|出错窗口|" + kNotComputed + "|0|48");
}

TEST_F(QuarnelTest, AddALevelExample) {
  // Section 1 tops out at 10 and 11 m with main widths 20 and 24 and side widths 5 and 7.
  Project p = testing::Header("加高", 2, 3, 1, 0, 9, kYes);
  p.AA2[0] = "河口";
  testing::SetSection(p, 0, {{8, 30, 4}, {9, 32, 5}, {10, 34, 6}, {12, 36, 8}}, 5);
  testing::SetSection(p, 1, {{9, 18, 4}, {10, 20, 5}, {11, 24, 7}}, 6);
  testing::SetSection(p, 2, {{9.5f, 18, 4}, {10.5f, 20, 5}}, 6);
  testing::SetReach(p, 1, "甲", 100, 10, 0.03f, 0.04f);
  testing::SetReach(p, 2, "乙", 100, 10, 0.03f, 0.04f);
  const QString path = OpenProject(p);
  ui.ClearLog();
  ui.AnswerInputs({"1", "0.5", "11.5", "26", "8"});
  ui.AnswerMessage(platform::No, "是否还要其它断面的最高级水位加一级");
  ui.AnswerMessage(platform::No, "是否要重新输入新的文件名,以免复盖原文件!");
  main->Run("Data4");
  QStringList inputs;
  for (const auto& e : ui.log())
    if (e.kind == "input") inputs << e.ToString();
  EXPECT_EQ(inputs, QStringList({
                        // after Open: the highest section it can raise, not N + 1
                        "input|输入框|输入要加高的断面号数  No=|2|4200|4200",
                        "input|输入框|输入要加高的高度(单位：米。最好不超过一米)    height=|0|4200|4200",
                        "input|校对框|校对第1断面第3级加高后最高级的水位高程(单位:米),=|11.5|4200|4200",
                        "input|校对框|校对第1断面第3级提高后最高级的主槽宽度,(框中数值为按下断面比例的默认值,这里可以修改,单位:米)=|26|4200|4200",
                        "input|校对框|校对第1断面第3级提高后的边槽宽度:(框中数值为按下断面比例的默认值,这里可以修改.单位:米)=|8|4200|4200"}));
  EXPECT_EQ(ui.Messages().last(), "已加高和保存完毕");
  Project raised = p;
  raised.M[1] = 3;
  raised.Z(1, 3) = 11.5f;
  raised.BY(1, 3) = 26;
  raised.BL(1, 3) = 8;
  EXPECT_EQ(testing::DataOf(app->project()), raised);
  EXPECT_EQ(Bytes(path), ProjectFileBytes(raised));
}

// A river of 8 km: 300 m of river to the unit, 7.2 km to a page, so the drawing takes two pages,
// and the engineer steps through them on the window and on the printer.
TEST_F(QuarnelTest, ProfileDrawingPagesOnTheWindowAndThePrinter) {
  Project p = testing::Rectangular(80, 100, 0.002, 20, 0.03f, 50, 1.5, 0.2, 2);
  OpenProject(p);
  main->Dispatch("Link");
  ASSERT_EQ(app->project().RunOK, 1);
  main->Run("Clink");
  shell::SheetWindow* w = app->Drawing();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Form7");
  const int pages = static_cast<int>(PagesOf(BuildProfile(app->results(), draw::Target::Window)).size());
  ASSERT_EQ(pages, 2);
  ui.ClearLog();
  w->MenuItem("comm1")->trigger();
  EXPECT_EQ(ui.Messages(), QStringList(QVector<QString>(pages - 1, "回车显示下页").toList()));
  ui.ClearLog();
  platform::UsePdfFallbackIfNoPrinter();
  w->MenuItem("comm2")->trigger();
  QStringList printed(QVector<QString>(pages - 1, "回车打印下页").toList());
  printed << "打印完毕";
  EXPECT_EQ(ui.Messages(), printed);
  EXPECT_TRUE(QFile::exists(platform::PdfFallbackPath()));
  w->MenuItem("comm3")->trigger();
  EXPECT_FALSE(w->isVisible());
}

TEST_F(QuarnelTest, HelpAndSchematicWindows) {
  main->Dispatch("mnuHelp");
  ASSERT_TRUE(main->Help());
  EXPECT_TRUE(QFile::exists(folder.File("readVo1.Txt")));
  EXPECT_TRUE(main->Help()->Box()->toPlainText().contains("天然河道水面线计算说明："));
  EXPECT_EQ(main->Help()->windowTitle(), "Form3");
  main->Dispatch("Pict");
  ASSERT_TRUE(app->Schematic());
  EXPECT_EQ(app->Schematic()->windowTitle(), "工程示意图");
  EXPECT_TRUE(app->Schematic()->Text("Label1").startsWith("工程输入主要数据："));
  // Both print on the program's printer (here its PDF file), without a message.
  platform::UsePdfFallbackIfNoPrinter();
  QFile::remove(platform::PdfFallbackPath());
  EXPECT_TRUE(static_cast<SchematicWindow*>(app->Schematic())->PrintWindow());
  EXPECT_TRUE(QFile::exists(platform::PdfFallbackPath()));
  QFile::remove(platform::PdfFallbackPath());
  EXPECT_TRUE(main->Help()->PrintHelp());
  EXPECT_TRUE(QFile::exists(platform::PdfFallbackPath()));
  EXPECT_TRUE(ui.Messages().isEmpty());
  // A printer that cannot print says so once, and the print reports it.
  platform::ThePrinter().setOutputFileName(folder.File("无此文件夹/打印.pdf"));
  EXPECT_FALSE(static_cast<SchematicWindow*>(app->Schematic())->PrintWindow());
  EXPECT_EQ(ui.log().size(), 1u);
  EXPECT_EQ(ui.log().back().title, "出错窗口");
  platform::UsePdfFallbackIfNoPrinter();
}

TEST_F(QuarnelTest, PrinterFontKeepsTheLastChoice) {
  OpenProject(testing::Example1());
  main->Dispatch("Link");
  main->Dispatch("Print");
  QFont chosen("Serif");
  chosen.setPointSizeF(9);
  chosen.setBold(true);
  ui.AnswerFont(chosen);
  main->Viewer()->MenuItem("EP2")->trigger();
  ui.AnswerFont(std::nullopt);  // cancelled: the last choice is copied again
  platform::SetPrinterFont(QFont("Sans"));
  main->Viewer()->MenuItem("EP2")->trigger();
  EXPECT_EQ(platform::PrinterFont().pointSizeF(), 9);
  EXPECT_TRUE(platform::PrinterFont().bold());
  EXPECT_EQ(ui.Messages().last(), "已设置,可指定打印页,进行打印");
}

}  // namespace
}  // namespace backwater
