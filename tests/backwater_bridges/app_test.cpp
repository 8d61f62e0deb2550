// Pellisk driven through its scripted modal services: commands before a project, Open of good,
// bad and Quarnel files, New, Save, the computation with its pages and warnings, the results
// that stay with the last completed computation, the viewer's page rules, the add-a-level tool
// and the windows it opens.
#include "backwater_bridges/app.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

#include "backwater/project_file.h"
#include "backwater_bridges/project_file.h"
#include "backwater_bridges/report.h"
#include "common/textfile.h"
#include "shell/sheetwindow.h"
#include "tests/backwater_bridges/fixtures.h"
#include "tests/backwater_bridges/ui_fixtures.h"

using namespace backwater_bridges;
using namespace backwater_bridges::testing;
using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

namespace {

// These are the two refusals the tests compare against: kNoProject for commands that need an open
// file, and kNotComputed for those that need a completed computation.
const QString kNoProject = "文件未打开或其它错误，退出后纠正";
const QString kNotComputed = "文件未运行或其它错误，退出后纠正";

// An absent or unreadable file reads as "missing", so byte comparisons still run and a vanished
// file differs from any real contents.
std::string Bytes(const QString& path) {
  return common::ReadBytes(path.toStdString()).value_or("missing");
}

// SetUp installs the scripted UI before the main window and PelliskApp are built. TearDown
// destroys the main window while the scripted UI and the temporary folder are still alive.
class PelliskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.Install();
    main = std::make_unique<shell::MainWindow>(PelliskApp::MakeProfile());
    app = new PelliskApp(*main);
  }
  void TearDown() override { main.reset(); }

  // Writes the project as a file in the folder and opens it.
  QString OpenProject(const Project& p, const QString& name = "桥.Lia") {
    // The file answer is queued before mnuOpen runs because Open asks for its file during Run.
    const QString path = folder.File(name);
    std::string why;
    EXPECT_TRUE(SaveProjectFile(path.toStdString(), p, &why)) << why;
    ui.AnswerFile(path);
    main->Run("mnuOpen");
    return path;
  }
  // A result page counts as written when its file exists in the temporary folder.
  bool Page(const char* name) const { return QFileInfo::exists(folder.File(name)); }

  TempProgramFolder folder;
  ScriptedUi ui;
  std::unique_ptr<shell::MainWindow> main;
  PelliskApp* app = nullptr;
};

}  // namespace

// With no project every menu item is enabled, and each command that needs a project logs exactly
// one entry: the refusal in the error window. Through Dispatch, Print needs a computation and Link
// needs a project. Pic also refuses, and FileOK stays 0.
TEST_F(PelliskTest, EveryMenuIsOpenAndTheCommandsThatNeedAProjectSaySo) {
  for (const char* item : {"mEdit", "Link", "Text", "mnuSave", "mnuSaveAs", "Data4", "Print"})
    EXPECT_TRUE(main->Item(item)->isEnabled()) << item;
  for (const char* command : {"Data2", "Link", "mnuSave", "mnuSaveAs", "Data4"}) {
    ui.ClearLog();
    main->Run(command);
    ASSERT_EQ(ui.log().size(), 1u) << command;
    EXPECT_EQ(ui.log()[0].text, kNoProject) << command;
    EXPECT_EQ(ui.log()[0].title, "出错窗口") << command;
  }
  for (const char* key : {"Print", "Link"}) {
    ui.ClearLog();
    main->Dispatch(key);
    EXPECT_EQ(ui.Messages(), QStringList({QString(key) == "Print" ? kNotComputed : kNoProject}));
  }
  main->Run("Pic");
  EXPECT_EQ(ui.Messages().last(), kNotComputed);
  EXPECT_EQ(app->project().FileOK, 0);
}

// A structures file opens with FileOK 1 and RunOK 0. A river file written by
// backwater::SaveProjectFile opens as a project with no structures.
TEST_F(PelliskTest, OpenReadsTheStructuresAndAQuarnelFileAsARiverWithout) {
  OpenProject(ExampleWithStructures());
  EXPECT_EQ(ui.log().back().text, "文件已打开，可以作其它操作");
  EXPECT_EQ(ui.log().back().title, "提示框");
  EXPECT_EQ(DataOf(app->project()), DataOf(ExampleWithStructures()));
  EXPECT_EQ(app->project().FileOK, 1);
  EXPECT_EQ(app->project().RunOK, 0);
  const QString river = folder.File("河.Lia");
  ASSERT_TRUE(backwater::SaveProjectFile(river.toStdString(), backwater::testing::Example1(), nullptr));
  ui.AnswerFile(river);
  main->Run("mnuOpen");
  EXPECT_FALSE(app->project().HasStructures());
}

TEST_F(PelliskTest, BadOrCancelledOpenKeepsTheProject) {
  OpenProject(ExampleWithStructures());
  const QString bad = folder.File("坏.Lia");
  ASSERT_TRUE(common::WriteGbkFile(bad.toStdString(), "\"坏\",1,1,1,0,30,0,\"7\"\r\n1\r\n", nullptr));
  ui.AnswerFile(bad);
  main->Run("mnuOpen");
  EXPECT_TRUE(ui.log().back().text.startsWith("文件 坏.Lia 无法打开：文件在第 2 行提前结束")) << ui.log().back().text.toStdString();
  // The frame's project file is another program's: refused, the file kept.
  const QString frame = QString(TEST_DATA_DIR) + "/../../frame/data/example.Txt";
  const auto before = common::ReadBytes(frame.toStdString());
  ui.AnswerFile(frame);
  main->Run("mnuOpen");
  EXPECT_EQ(ui.log().back().text, "文件 example.Txt 无法打开：第 1 行只有 4 项，应有 8 项");
  EXPECT_EQ(common::ReadBytes(frame.toStdString()), before);
  ui.CancelFile();
  main->Run("mnuOpen");
  EXPECT_EQ(DataOf(app->project()), DataOf(ExampleWithStructures()));
  EXPECT_EQ(app->project().FileOK, 1);
}

// New asks for its file first and then walks the dialogs. Reading that file back must give the
// scripted project.
TEST_F(PelliskTest, NewWalksTheDialogsAndWritesRecordsOneToEight) {
  const QString path = folder.File("新.Lia");
  ui.AnswerFile(path);
  ScriptNewWalk(ui, ExampleWithStructures());
  main->Run("mnuNew");
  EXPECT_EQ(ui.log().back().text, "文件已新建可校对或运算");
  EXPECT_EQ(ui.log().back().title, "提示框");
  std::string why;
  const auto back = LoadProjectFile(path.toStdString(), &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(DataOf(*back), DataOf(ExampleWithStructures()));
  EXPECT_EQ(app->project().FileOK, 1);
}

// Every dialog of the input and the check walk, the structure dialogs too, stands on the main
// window it was opened from.
TEST_F(PelliskTest, TheWalksDialogsStandOnTheMainWindow) {
  QStringList shown, strays;
  // Look records each dialog's name, and separately the name of any dialog whose parent is not the
  // main window.
  const Look look = [&](QDialog* d) {
    shown << d->objectName();
    if (d->parentWidget() != main.get()) strays << d->objectName();
  };
  const Project p = ExampleWithStructures();
  ui.AnswerFile(folder.File("新.Lia"));
  ScriptNewWalk(ui, p, look);
  main->Run("mnuNew");
  for (const char* form : {"Form1A", "Form1B", "Form1C", "Form1D", "Form1E", "Form1F", "Form1G", "Form1H"})
    ui.OnForm(form, Fill({}, "Command1", look));
  main->Run("Data2");
  EXPECT_EQ(ui.Messages().last(), "文件已校对完毕");
  // The expected order is A, B, C, one Form1D per section from 0 to N, E, F, then all K4 Form1G
  // showings before all K4 Form1H showings. shown holds this sequence twice: once for New and once
  // for the check.
  QStringList walk = {"Form1A", "Form1B", "Form1C"};
  for (int i = 0; i <= p.N; ++i) walk << "Form1D";
  walk << "Form1E"
       << "Form1F";
  for (int ii = 1; ii <= p.K4; ++ii) walk << "Form1G";
  for (int ii = 1; ii <= p.K4; ++ii) walk << "Form1H";
  EXPECT_EQ(shown, walk + walk);
  EXPECT_EQ(strays, QStringList());
}

TEST_F(PelliskTest, SaveWritesTheFileAndAFailedSaveKeepsTheProject) {
  // Save writes the changed MM[1] to the opened path, and Save As moves FilePath to the new file.
  // A Save As into a path that cannot be written reports the failure and leaves FilePath on the
  // previous file.
  const QString path = OpenProject(ExampleWithStructures());
  app->project().MM[1] = 0.36f;
  main->Run("mnuSave");
  EXPECT_EQ(ui.log().back().text, "文件已存盘");
  EXPECT_EQ(LoadProjectFile(path.toStdString(), nullptr)->MM[1], 0.36f);
  const QString other = folder.File("另.Lia");
  ui.AnswerFile(other);
  main->Run("mnuSaveAs");
  EXPECT_EQ(app->project().FilePath, other.toStdString());
  ui.AnswerFile("/proc/不能写/桥.Lia");
  main->Run("mnuSaveAs");
  EXPECT_TRUE(ui.log().back().text.startsWith("工程文件无法保存："));
  EXPECT_EQ(app->project().FilePath, other.toStdString());
}

TEST_F(PelliskTest, ComputeWritesThreePagesAndOpensTheResults) {
  OpenProject(ExampleWithStructures());
  main->Run("Link");
  EXPECT_EQ(ui.log().back().text, "已运算完毕，可进行游览或打印");
  EXPECT_EQ(app->project().RunOK, 1);
  // This project writes pages A and C but no page B, and page C must match the golden file byte
  // for byte.
  EXPECT_TRUE(Page("HD-2A.out"));
  EXPECT_FALSE(Page("HD-2B.out"));
  EXPECT_TRUE(Page("HD-2C.out"));
  const std::string golden =
      common::ReadBytes(std::string(TEST_DATA_DIR) + "/structures_HD-2C.out").value_or("?");
  EXPECT_EQ(Bytes(folder.File("HD-2C.out")), golden);
  main->Run("Link");  // page 3 starts afresh with every computation
  EXPECT_EQ(Bytes(folder.File("HD-2C.out")), golden);
  main->Run("Print");
  ASSERT_TRUE(main->Viewer());
  // Opened, before any page command: the box across the window, 0.9 of its height.
  const QWidget* body = main->Viewer()->Body();
  // The box takes the body's full width and 0.9 of its height, truncated to an int. For example, a
  // 500-pixel body gives 450.
  EXPECT_EQ(main->Viewer()->Box()->width(), body->width());
  EXPECT_EQ(main->Viewer()->Box()->height(), static_cast<int>(0.9 * body->height()));
  // The captions are compared exactly, the first one with its trailing backtick.
  EXPECT_EQ(main->Viewer()->MenuItem("Pone")->text(), "基本资料`");
  EXPECT_EQ(main->Viewer()->MenuItem("Ltwo")->text(), "回水位成果");
  EXPECT_EQ(main->Viewer()->MenuItem("Ptwo")->text(), "计算成果");
  main->Viewer()->MenuItem("Ltwo")->trigger();
  EXPECT_EQ(ui.log().back().text, "由于文件短,已在第一页显示完");
  main->Viewer()->MenuItem("Lthree")->trigger();
  EXPECT_TRUE(main->Viewer()->Box()->toPlainText().contains("第 1座栏河建筑物( 建桥 )"));
}

TEST_F(PelliskTest, RefusedComputationWritesNothingAndClearsTheResults) {
  OpenProject(ExampleWithStructures());
  main->Run("Link");
  ASSERT_EQ(app->project().RunOK, 1);
  // Page A is removed and reach 3's roughness set to zero, so the refused run can be seen to write
  // nothing. The error names that reach, RunOK falls to 0, page A stays absent, and Print then
  // gives only kNotComputed.
  QFile::remove(folder.File("HD-2A.out"));
  app->project().N0[3] = 0;
  main->Run("Link");
  EXPECT_EQ(ui.log().back().title, "出错窗口");
  EXPECT_TRUE(ui.log().back().text.contains("第 3 河段的主槽糙率")) << ui.log().back().text.toStdString();
  EXPECT_EQ(app->project().RunOK, 0);
  EXPECT_FALSE(Page("HD-2A.out"));
  ui.ClearLog();
  main->Run("Print");
  EXPECT_EQ(ui.Messages(), QStringList({kNotComputed}));
}

TEST_F(PelliskTest, WarningsAreShownInTheWindowAndSaidBeforeTheEnd) {
  OpenProject(ElevenReaches());
  main->Run("Link");
  // ElevenReaches gives exactly three messages, and the warning is shown with the information
  // icon. Page B is written and page C is not.
  const QStringList said = ui.Messages();
  ASSERT_EQ(said.size(), 3);  // opened, the warning, computed
  EXPECT_EQ(said[1], "水位溢出,须提高计算水位,以后得出结果是不准确，溢出位置见左下角或成果");
  for (const auto& e : ui.log()) {
    if (e.text != said[1]) continue;
    EXPECT_EQ(e.title, "提示框");
    EXPECT_EQ(e.icon, platform::Information);
  }
  EXPECT_EQ(app->project().RunOK, 1);
  EXPECT_TRUE(Page("HD-2B.out"));
  EXPECT_FALSE(Page("HD-2C.out"));
  // A page 3 left from another project: both page-3 commands still refuse.
  {
    // A page 3 written into the folder by hand must not be shown. Lthree and Pthree refuse with
    // texts that differ only in their last character, and the box never holds the stale text.
    QFile old(folder.File("HD-2C.out"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old page 3\r\n");
  }
  main->Run("Print");
  main->Viewer()->MenuItem("Lthree")->trigger();
  EXPECT_EQ(ui.log().back().text, "由于没有计算桥或陂的局部损失，本页空页");
  main->Viewer()->MenuItem("Pthree")->trigger();
  EXPECT_EQ(ui.log().back().text, "由于没有计算桥或陂的局部损失，本页空");
  EXPECT_FALSE(main->Viewer()->Box()->toPlainText().contains("old page 3"));
}

// The main window's small background picture stands clear of the warning line that the
// computation writes from the window's left edge.
TEST_F(PelliskTest, BackgroundStandsClearOfTheWarningLine) {
  // The window is shown and events are processed so the page box has its real size before the
  // computation draws.
  main->show();
  QCoreApplication::processEvents();
  OpenProject(ElevenReaches());
  main->Run("Link");
  const QRect picture = main->PageBox()->BackgroundRect();
  ASSERT_FALSE(picture.isEmpty());
  EXPECT_TRUE(main->PageBox()->rect().contains(picture));
  // written grows to the bounding rectangle of every pixel with nonzero alpha. The check therefore
  // requires that whole rectangle, not just the drawn pixels, to miss the picture.
  QRect written;  // every pixel the warning line drew
  const QImage& drawn = main->PageBox()->Image();
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (qAlpha(drawn.pixel(x, y)) != 0) written |= QRect(x, y, 1, 1);
  ASSERT_FALSE(written.isEmpty());
  EXPECT_FALSE(written.intersects(picture));
}

// After a computation, Pic opens the drawing. Once another project is opened, the drawing's
// command 0 refuses with kNotComputed.
TEST_F(PelliskTest, ViewerAndDrawingReadTheLastCompletedComputation) {
  OpenProject(ExampleWithStructures());
  main->Run("Link");
  main->Run("Pic");
  ASSERT_TRUE(app->Drawing());
  EXPECT_EQ(app->Drawing()->windowTitle(), "水面线图");
  // Another project opened: the windows refuse until it is computed.
  OpenProject(ElevenReaches(), "长.Lia");
  ui.ClearLog();
  app->Drawing()->Run(0);
  EXPECT_EQ(ui.Messages(), QStringList({kNotComputed}));
}

TEST_F(PelliskTest, AddALevelKeepsTheStructuresAndReadsTheFileBack) {
  // The example of the tool: top levels 10 and 11, widths 20 and 24, side 5 and 7, h = 0.5.
  using namespace backwater::testing;
  Project p = FromRiver(Header("加高", 1, 2, 1.1f, -0.33f, 10.2f, backwater::kYes));
  p.AA2[0] = "下";
  SetReach(p, 1, "上", 200, 50, 0.03f, 0.04f);
  SetSection(p, 0, {{9, 18, 4}, {10, 20, 5}, {11, 24, 7}}, 10);
  SetSection(p, 1, {{9.5f, 18, 4}, {10.5f, 20, 5}, {11.5f, 24, 7}}, 10);
  p.Bridge = backwater::kYes;
  p.K4 = 1;
  p.MCC = 1;
  p.DimensionStructures();
  SetStructure(p, 1, 1, kWeirKind, 0.4f, 0.95f, {{20, 10}});
  const QString path = OpenProject(p);
  // The answers pick section 0 and a rise of 0.5, so the new level sits at the top 11 plus 0.5,
  // which is 11.5. The proposed widths 26 and 8 agree with the top widths 24 and 7 extended by
  // half their change per metre from the level below (4 and 2).
  ui.AnswerInputs({"0", "0.5"});
  ui.AnswerInput("26", "wid=");  // the extended main width accepted
  ui.AnswerInput("8", "wid=");   // and side width
  ui.AnswerInputs({"11.5", "26", "8"});  // elevation, main and side width checked
  // Answering No twice ends the tool, and the result is saved back to the opened path.
  ui.AnswerMessage(platform::No, "是否还要其它断面");
  ui.AnswerMessage(platform::No, "是否要重新输入新的文件名");
  main->Run("Data4");
  EXPECT_EQ(ui.log().back().text, "已加高和保存完毕");
  const QStringList defaults = [&] {
    QStringList d;
    for (const auto& e : ui.log())
      if (e.kind == "input") d << e.defaultText;
    return d;
  }();
  // After Open the tool proposes the highest section it can raise (not N + 1).
  EXPECT_EQ(defaults, QStringList({"1", "0", "26", "8", "11.5", "26", "8"}));
  const Project& now = app->project();
  // Top(0) equal to 3 means section 0 now holds levels 0 to 3, with the added level at 11.5, 26
  // and 8. The structures survive, and the reloaded file must match the project in memory.
  EXPECT_EQ(now.Top(0), 3);
  EXPECT_EQ(now.Z(0, 3), 11.5f);
  EXPECT_EQ(now.BY(0, 3), 26.0f);
  EXPECT_EQ(now.BL(0, 3), 8.0f);
  EXPECT_EQ(now.MN, 3);
  EXPECT_TRUE(now.HasStructures());
  EXPECT_EQ(DataOf(*LoadProjectFile(path.toStdString(), nullptr)), DataOf(now));
}
