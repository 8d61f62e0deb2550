// The culvert's data entry and main-window commands, scripted through the modal services:
// the header dialog, the input and check walks, the file commands and Compute, and bad
// answers in every prompt and dialog.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "common/messages.h"
#include "common/textfile.h"
#include "culvert/commands.h"
#include "culvert/header_form.h"
#include "culvert/project_file.h"
#include "platform/canvas.h"
#include "shell/mainwindow.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace culvert {
namespace {

using platform::Answer;
using testing_support::Click;
using testing_support::ScriptedUi;
using testing_support::SetControlText;

// Builds the main window's profile for the tests: four file items, then input, check, compute and
// two result items. Each item named in disabledAtLoad starts off, so a test sees Save, Input,
// Check, Compute or a result item enabled only after a command has turned it on.
shell::Profile TestProfile() {
  shell::Profile p;
  p.name = "culvert";
  p.caption = "框架结构计算";
  for (const char* n : {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs"})
    p.menus.push_back({"文件", n, n, "mFile"});
  p.menus.push_back({"输入资料(&I)", "", "Input1"});
  p.menus.push_back({"校对资料(&D) ", "", "Data2"});
  p.menus.push_back({"运算(&L)", "", "Link"});
  p.menus.push_back({"成果", "浏览或打印成果", "Print1"});
  p.menus.push_back({"成果", "浏览或打印成果图", "Pic"});
  // On() reads these items' enabled state, so every expectation that an item is on relies on some
  // earlier command enabling it.
  p.disabledAtLoad = {"mnuSave", "mnuSaveAs", "Data2", "Input1", "Link", "Print1", "Pic"};
  return p;
}

using Boxes = std::vector<std::pair<int, QString>>;

// Fills the named boxes of a shown form and presses its OK.
std::function<void(QDialog*)> Confirm(Boxes boxes) {
  // The lambda holds its own copy of the boxes, so the returned filler stays usable after the
  // caller's list is gone. It sets each box Text<n>, then presses Command1. A box not listed keeps
  // what the form showed, so Confirm({}) accepts the form's current values.
  return [boxes](QDialog* d) {
    for (const auto& [box, text] : boxes) SetControlText(d, QStringLiteral("Text%1").arg(box), text);
    Click(d, "Command1");
  };
}

// The header dialog's five boxes in order: 1 the name, 2 the cell count, 3 the height, 4 the top
// slab, 5 the bottom slab. These match the re-entry prompts for AA$, P3, HHH1, HHH2 and HHH3
// checked below.
std::function<void(QDialog*)> Header(const QString& name, const QString& cells, const QString& h,
                                     const QString& top, const QString& bottom) {
  return Confirm({{1, name}, {2, cells}, {3, h}, {4, top}, {5, bottom}});
}

// Each test gets a fresh temporary folder, main window, recording surface, scripted UI and
// project. The commands installed in SetUp act on this fixture's project.
class Entry : public ::testing::Test {
 protected:
  // The scripted UI is installed before any command runs, so every dialog, prompt and message a
  // command raises is answered from the script and logged.
  void SetUp() override {
    ui.Install();
    main.Page().SetSurface(&page);
    InstallCommands(main, project);
  }
  // page is declared after main and is destroyed before it, so the window is detached from the
  // surface here and never keeps a pointer to it.
  void TearDown() override { main.Page().SetSurface(nullptr); }

  QString FilePath() const { return folder.File("箱涵.Txt"); }
  // New: names the file.
  void New() {
    // The scripted file dialog gets its answer before mnuNew runs, so New names the project file
    // without a real dialog.
    ui.AnswerFile(FilePath());
    main.Run("mnuNew");
  }
  // The one-cell example entered by the input walk: 2 t/m down on the top slab, up on the
  // bottom slab.
  void EnterOneCell() {
    // The scripts are queued first and consumed in order while Input1 runs. The width prompt gets
    // 3 and the two wall prompts 0.3. The first slab table is node 1's (the bottom slab), so it
    // gets -2, and the second gets 2. Both wall tables are accepted as shown.
    New();
    ui.ExpectForm("Form1A", Header("例一", "1", "2", "0.3", "0.4"));
    ui.AnswerInputs({"3", "0.3", "0.3"});
    ui.ExpectForm("Form8", Confirm({{1, "-2"}}));
    ui.ExpectForm("Form8", Confirm({{1, "2"}}));
    ui.ExpectForm("Form7", Confirm({})).ExpectForm("Form7", Confirm({}));
    main.Run("Input1");
  }
  // The texts printed on the main window, each clear starting afresh.
  QStringList PageText() const {
    // Only the texts drawn since the latest Clear are kept. For example, the ops Text a, Clear,
    // Text b give {"b"}.
    QStringList t;
    for (const auto& op : page.ops()) {
      if (op.kind == platform::OpKind::Clear) t.clear();
      if (op.kind == platform::OpKind::Text) t << op.text;
    }
    return t;
  }
  QStringList Forms() const {
    QStringList f;
    for (const auto& e : ui.log())
      if (e.kind == "form") f << e.text;
    return f;
  }
  std::string FileBytes() const {
    // A missing file reads as "(none)", so comparing it with a real file's bytes fails the
    // expectation instead of throwing.
    return common::ReadBytes(FilePath().toStdString()).value_or("(none)");
  }
  bool On(const char* item) { return main.Item(item)->isEnabled(); }

  testing_support::TempProgramFolder folder;
  shell::MainWindow main{TestProfile()};
  platform::RecordingSurface page;
  ScriptedUi ui;
  Project project;
};

// ---------------------------------------------------------------- header dialog

TEST_F(Entry, HeaderDialogStoresTheHeaderAndFixesTheShape) {
  // Each case gives the text typed for the cell count and the P3 and P expected. "2.5" gives 2 and
  // "3.5" gives 4, as round-half-to-even would. "2孔" reads as 2 from its leading digits. P is P3 +
  // 1 in every case.
  struct Case {
    QString cells;
    int P3, P;
  };
  for (const Case& c : {Case{"2.5", 2, 3}, Case{"3.5", 4, 5}, Case{"2孔", 2, 3}}) {
    Project p;
    // NC is preset to 3 to show that an accepted header resets it to 0.
    p.NC = 3;
    HeaderForm f(p);
    // The form is built here rather than shown by a command, so the filler is called directly
    // instead of through the script queue.
    Header("涵", c.cells, "2", "0.3", "0.4")(&f);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(p.P3, c.P3);
    EXPECT_EQ(p.P, c.P);
    EXPECT_EQ(p.N, 2);
    EXPECT_EQ(p.NC, 0);
    EXPECT_EQ(p.HHH3, 0.4f);
    EXPECT_EQ(p.ProjectName, "涵");
  }
  EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(Entry, EmptyBoxesAreAskedForAtOnceInOrder) {
  Project p;
  HeaderForm f(p);
  // A fresh project shows 0 in the numeric boxes. The test then empties all five boxes.
  EXPECT_EQ(f.Text("Text2"), "0");
  EXPECT_EQ(f.Text("Text3"), "0");
  for (int b = 1; b <= 5; ++b) SetControlText(&f, QStringLiteral("Text%1").arg(b), "");
  // Each empty box gets a message and then a re-entry prompt, in box order, so the five answers
  // are consumed in the same order: name, count, height, top, bottom.
  ui.AnswerInputs({"例一", "3", "2", "0.3", "0.4"});
  Click(&f, "Command1");
  EXPECT_EQ(ui.Messages(), (QStringList{"工程名称未输入", "箱涵孔数未输入", "箱涵孔轴线高未输入",
                                        "箱涵顶板厚未输入", "箱涵底板厚未输入"}));
  EXPECT_EQ(ui.Prompts(), (QStringList{"请补输入工程名称          AA$=",
                                       "请补输箱涵孔数(由一计起)          P3=",
                                       "请补输箱涵孔轴线高(单位:米)          HHH1=",
                                       "请补输箱涵顶板厚(单位:米)          HHH2=",
                                       "请补输箱涵底板厚(单位:米)          HHH3="}));
  // Every re-entry prompt has the same title and position. The name prompt defaults to empty and
  // the number prompts to "0".
  for (const auto& e : ui.log())
    if (e.kind == "input") {
      EXPECT_EQ(e.title, "补输框");
      EXPECT_EQ(e.x, 4200);
      EXPECT_EQ(e.y, 4200);
      EXPECT_EQ(e.defaultText, e.text.contains("AA$") ? "" : "0");
    }
  // The re-entered count 3 gives P3 = 3 and P = 4, the same rule as the accepted dialog.
  EXPECT_EQ(p.P3, 3);
  EXPECT_EQ(p.P, 4);
  EXPECT_EQ(p.HHH1, 2.0f);
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(Entry, CheckModeLocksTheCellCountAndCancelStoresNothing) {
  // Mode 1 makes the form lock the cell-count box and show its label. Cancel (Command2) rejects
  // the dialog, so the name typed into box 1 is not stored.
  project.Mode = 1;
  project.ProjectName = "坝";
  project.P3 = 2;
  project.HHH1 = 2.5f;
  HeaderForm f(project);
  EXPECT_TRUE(f.Get<QLineEdit>("Text2")->isReadOnly());
  EXPECT_EQ(f.Text("Label4(2)"), "校对时不能修改");
  EXPECT_EQ(f.Text("Text2"), "2");
  EXPECT_EQ(f.Text("Text3"), "2.5");
  SetControlText(&f, "Text1", "新名");
  Click(&f, "Command2");
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_EQ(project.ProjectName, "坝");
}

// Bad values in the header dialog: a filled box keeps the dialog open with a message; a
// re-entry box asks again after a message; a cancelled re-entry leaves the dialog open.
// Nothing is stored in either case.
TEST_F(Entry, HeaderDialogRefusesWhatCannotBeComputed) {
  struct Case {
    const char* what;
    Boxes boxes;
    QStringList answers;  // re-entry answers, "<cancel>" for Cancel
    QString says;         // the last message
    bool accepted;
  };
  // Each case starts from a valid two-cell header and then overrides the boxes it lists. A top
  // slab of 0 is refused for one cell but accepted for two, after the "not entered" message that
  // re-entry gives.
  const Case cases[] = {
      {"no cell", {{2, "0"}}, {}, "箱涵孔数应为1至16382之间的整数，请改正。", false},
      {"negative cells", {{2, "-2"}}, {}, "箱涵孔数应为1至16382之间的整数", false},
      {"huge cells", {{2, "99999"}}, {}, "箱涵孔数应为1至16382之间的整数", false},
      {"text for the height", {{3, "高"}}, {}, "箱涵孔轴线高应为大于0的数", false},
      {"negative top slab", {{4, "-0.3"}}, {}, "箱涵顶板厚应为大于0的数", false},
      {"one cell without top slab", {{2, "1"}, {4, "0"}}, {}, "箱涵顶板厚应为大于0的数（两孔及以上的箱涵可为0，即无顶板）", false},
      {"re-entry: one cell without top slab", {{2, "1"}, {4, ""}}, {"0"}, "箱涵顶板厚应为大于0的数（两孔", false},
      {"re-entry: two cells without top slab", {{4, ""}}, {"0"}, "箱涵顶板厚未输入", true},
      {"bottom slab beyond a real", {{5, "1e39"}}, {}, "箱涵底板厚超出实数范围，请改正。", false},
      {"double quote in the name", {{1, "a\"b"}}, {}, "工程名称不能为空，也不能有双引号或换行", false},
      {"re-entry cancelled", {{3, ""}}, {"<cancel>"}, "箱涵孔轴线高未输入", false},
      {"re-entry text, then zero, then good", {{5, ""}}, {"厚", "0", "0.35"}, "箱涵底板厚应为大于0的数", true},
      {"re-entry of the name empty, then good", {{1, ""}}, {"", "涵"}, "工程名称不能为空", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.ClearLog();
    Project p;
    // The name "旧" and P3 0 are the markers checked later to show that a refused header stored
    // nothing.
    p.ProjectName = "旧";
    HeaderForm f(p);
    for (const auto& [box, text] : Boxes{{1, "涵"}, {2, "2"}, {3, "2"}, {4, "0.3"}, {5, "0.4"}})
      SetControlText(&f, QStringLiteral("Text%1").arg(box), text);
    for (const auto& [box, text] : c.boxes) SetControlText(&f, QStringLiteral("Text%1").arg(box), text);
    // Re-entry answers are queued before the click. "<cancel>" queues a cancelled input instead of
    // an answer.
    for (const QString& a : c.answers) {
      if (a == "<cancel>") ui.CancelInput();
      else ui.AnswerInput(a);
    }
    Click(&f, "Command1");
    ASSERT_FALSE(ui.Messages().isEmpty());
    // Only the last message is checked, and only its start, because re-entry cases show earlier
    // messages before the one that decides.
    EXPECT_TRUE(ui.Messages().last().startsWith(c.says)) << ui.Messages().last().toStdString();
    EXPECT_EQ(f.result() == QDialog::Accepted, c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(p.ProjectName, "旧");
      EXPECT_EQ(p.P3, 0);
    }
    // ScriptDone fails if a queued answer was left unused, which catches a prompt that asked fewer
    // times than the case expects.
    EXPECT_TRUE(ui.ScriptDone());
  }
}

// ---------------------------------------------------------------- the walks

TEST_F(Entry, InputWalkOfTwoCellsAsksInOrderAndWritesTheFile) {
  New();
  EXPECT_TRUE(On("Input1"));
  ui.ExpectForm("Form1A", Header("双孔", "2", "2", "0.3", "0.4"));
  // These answers carry the exact prompt texts, so a width or wall prompt asked out of order or
  // worded differently fails.
  ui.AnswerInput("3", "请校对第 1 孔的孔轴线宽(由左至右,单位:米) L1(1)=");
  ui.AnswerInput("2.5", "请校对第 2 孔的孔轴线宽(由左至右,单位:米) L1(2)=");
  ui.AnswerInput("0.3", "输入第 1 节点的上直墙的厚(即第1 孔左直墙的厚,单位:米)  H2(1,上)=");
  ui.AnswerInput("0.25", "输入第 2 节点的上直墙的厚(即第2 孔左直墙的厚,单位:米)  H2(2,上)=");
  ui.AnswerInput("0.3", "输入第 3 节点的上直墙的厚(即第2 孔右直墙的厚,单位:米)  H2(3,上)=");
  QStringList titles, lines;
  // Both wrappers record the form's title label (Label6 on a slab table, Label3 on a wall table)
  // and the page text as the form opens, then fill it. The inner lambda copies b but captures the
  // lists by reference; they outlive the Run that calls it.
  auto slab = [&](Boxes b) {
    return [&, b](QDialog* d) {
      titles << d->findChild<QLabel*>("Label6")->text();
      lines << PageText().join("|");
      Confirm(b)(d);
    };
  };
  auto wall = [&](Boxes b) {
    return [&, b](QDialog* d) {
      titles << d->findChild<QLabel*>("Label3")->text();
      lines << PageText().join("|");
      Confirm(b)(d);
    };
  };
  // Slab tables come for nodes 1 and 2 (bottom) and then 4 and 5 (top). Wall tables then walk from
  // node 6 to node 4. In the last slab table, box 10 is the first point load's value and box 11
  // its position, so BP1(5) becomes 5.
  ui.ExpectForm("Form8", slab({{1, "-4"}})).ExpectForm("Form8", slab({}));
  ui.ExpectForm("Form8", slab({{1, "2"}})).ExpectForm("Form8", slab({{10, "5"}, {11, "1"}}));
  ui.ExpectForm("Form7", wall({{1, "-1.5"}})).ExpectForm("Form7", wall({})).ExpectForm("Form7", wall({{1, "1.5"}}));
  main.Run("Input1");

  EXPECT_EQ(titles, (QStringList{"第1节点右横板荷载表", "第2节点右横板荷载表", "第4节点右横板荷载表",
                                 "第5节点右横板荷载表", "第6节点下侧墙荷载表", "第5节点下侧墙荷载表",
                                 "第4节点下侧墙荷载表"}));
  EXPECT_EQ(lines[0], " 选输第 1 节点右横板的荷载组合资料|注意1,荷载方向与图相反时,把q或P为负值");
  EXPECT_EQ(lines[4], " 选输第  6  节点下侧墙的荷载组合资料|注意1,荷载方向与图相反时,把q或P为负值");
  const auto& log = ui.log();
  EXPECT_EQ(log[log.size() - 1].text, "资料已输完。");
  // The wall prompt for H2(3 has its own title, the other wall prompts share a second title and
  // the width prompts a third.
  for (const auto& e : log) {
    if (e.kind != "input") continue;
    EXPECT_EQ(e.title, e.text.contains("H2(3") ? "输入框" : (e.text.contains("H2") ? "输入校对框" : "校对框"));
  }
  for (const char* item : {"mnuSave", "mnuSaveAs", "Data2", "Link"}) EXPECT_TRUE(On(item)) << item;
  // An input walk leaves no results, so Rounds is 0 until Compute runs.
  EXPECT_EQ(project.Rounds, 0);
  EXPECT_EQ(project.H1(1), 2e-05f);
  EXPECT_EQ(project.H2(5, kDown), 0.25f);
  EXPECT_EQ(project.H2(4, kRight), 0.3f);
  EXPECT_EQ(project.BP1(5), 5.0f);
  // The two terms are -2 and +2, so the expected value is 0 within 1e-6.
  EXPECT_NEAR(project.MS(2), -1.5 * 2 / 2 * 2.0 / 3.0 * 2 + 1.5 * 2 / 2 * 2.0 / 3.0 * 2, 1e-6);
  const std::string bytes = FileBytes();
  // The file holds exactly ProjectText converted to GBK, 106 lines in all.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 106);
  EXPECT_EQ(bytes, *common::Utf8ToGbk(ProjectText(project)));
}

TEST_F(Entry, CheckWalkShowsTheStoredValuesAndRewritesTheSameFile) {
  EnterOneCell();
  const std::string before = FileBytes();
  // Computing first makes Rounds nonzero, so the check walk can be seen resetting it and turning
  // the results off.
  main.Run("Link");
  EXPECT_NE(project.Rounds, 0);
  ui.ClearLog();
  QStringList shown;
  ui.ExpectForm("Form1A", [&](QDialog* d) {
    shown << testing_support::ControlText(d, "Text2") << testing_support::ControlText(d, "Text5");
    Click(d, "Command1");
  });
  ui.AnswerInputs({"3", "0.3", "0.3"});
  ui.ExpectForm("Form8", [&](QDialog* d) {
    shown << testing_support::ControlText(d, "Text1") << PageText().join("|");
    Click(d, "Command1");
  });
  // The second slab table is closed without pressing anything; the loads stored for it stay as
  // they were.
  ui.ExpectForm("Form8", [](QDialog*) {});  // closed without its OK: the stored loads stay
  ui.ExpectForm("Form7", Confirm({})).ExpectForm("Form7", Confirm({}));
  main.Run("Data2");
  EXPECT_EQ(shown, (QStringList{"1", "0.4", "-2",
                                " 选输第 1 节点右校对横板的荷载组合资料|注意1,荷载方向与图相反时,把q或P为负值"}));
  QStringList defaults, titles;
  for (const auto& e : ui.log())
    if (e.kind == "input") {
      defaults << e.defaultText;
      titles << e.title;
    }
  // Each check prompt defaults to the stored value, so the answers 3, 0.3, 0.3 change nothing and
  // the rewritten file equals the one written before.
  EXPECT_EQ(defaults, (QStringList{"3", "0.3", "0.3"}));
  EXPECT_EQ(titles, (QStringList{"校对框", "校对框", "校对框"}));
  EXPECT_TRUE(ui.Prompts()[1].startsWith("校对第 1 节点的上直墙的厚"));
  EXPECT_EQ(ui.Messages().last(), "资料已校对完,可进行运算。");
  EXPECT_FALSE(On("Print1"));
  EXPECT_FALSE(On("Pic"));
  EXPECT_EQ(project.Rounds, 0);
  EXPECT_EQ(FileBytes(), before);
}

// Without its top slab the box stands on its inner walls: the edge walls stand free, so
// they have no table, and one inner wall at least must carry. Computed, the open box gives
// its page; the check walk goes the same way.
TEST_F(Entry, OpenTopSkipsTheEdgeWallTablesAndComputes) {
  New();
  ui.ClearLog();
  ui.ExpectForm("Form1A", Header("明渠", "2", "2", "0", "0.4"));
  // The answers are the widths 3 and 2.5, then the walls 0.3 and 0. The 0 for the only inner wall
  // is refused with one message and asked again, taking 0.25, and the last wall takes 0.3.
  ui.AnswerInputs({"3", "2.5", "0.3", "0", "0.25", "0.3"});
  // The first two tables get q = -3. The last two have box 1 emptied, which means no such load.
  for (int i = 0; i < 4; ++i) ui.ExpectForm("Form8", Confirm({{1, i < 2 ? "-3" : ""}}));
  QString title;
  // Only one wall table opens, node 5's above the inner wall. The edge walls stand free and get
  // none.
  ui.ExpectForm("Form7", [&](QDialog* d) {
    title = d->findChild<QLabel*>("Label3")->text();
    Confirm({{1, "1"}})(d);
  });
  main.Run("Input1");
  EXPECT_TRUE(ui.ScriptDone());
  EXPECT_EQ(title, "第5节点下侧墙荷载表");
  EXPECT_EQ(ui.Messages(), (QStringList{"无顶板时两边墙不承力，中间各道墙的厚不能都为0，请重新输入。",
                                        "资料已输完。"}));
  EXPECT_EQ(project.HHH2, 0.0f);
  EXPECT_EQ(project.H2(5, kDown), 0.25f);
  ui.ClearLog();
  main.Run("Link");
  EXPECT_EQ(ui.Messages(), (QStringList{"已运算完毕,可进行浏览或打印"}));

  ui.ClearLog();
  ui.ExpectForm("Form1A", Confirm({}));
  // The check walk asks the three walls straight through, since the stored values already have an
  // inner wall that carries.
  ui.AnswerInputs({"3", "2.5", "0.3", "0.25", "0.3"});
  for (int i = 0; i < 4; ++i) ui.ExpectForm("Form8", Confirm({}));
  ui.ExpectForm("Form7", Confirm({}));
  main.Run("Data2");
  EXPECT_TRUE(ui.ScriptDone());
  EXPECT_EQ(Forms(), (QStringList{"Form1A", "Form8", "Form8", "Form8", "Form8", "Form7"}));
  EXPECT_EQ(ui.Messages(), (QStringList{"资料已校对完,可进行运算。"}));
}

// A walk the engineer cancels says so once and keeps nothing: the project, its results and its
// file stay. (The check walk's header cancelled goes on: see the bad answers.)
TEST_F(Entry, CancelledWalksLeaveProjectResultsAndFile) {
  EnterOneCell();
  main.Run("Link");
  const std::string file = FileBytes();
  const std::string text = ProjectText(project);
  struct Step {
    const char* what;
    std::function<void()> script;
  };
  const Step steps[] = {
      {"header cancelled", [&] { ui.ExpectForm("Form1A", [](QDialog* d) { Click(d, "Command2"); }); }},
      {"header closed", [&] { ui.ExpectForm("Form1A", [](QDialog*) {}); }},
      {"width prompt cancelled",
       [&] {
         ui.ExpectForm("Form1A", Header("改", "3", "2", "0.3", "0.4"));
         ui.CancelInput("L1(1)");
       }},
      {"wall prompt cancelled",
       [&] {
         ui.ExpectForm("Form1A", Header("改", "1", "2", "0.3", "0.4"));
         ui.AnswerInputs({"3", "0.5"}).CancelInput("H2(2,上)");
       }},
  };
  // Only the wall-prompt step runs in the check walk, because a check walk whose header is
  // cancelled goes on instead of stopping.
  for (const Step& s : steps)
    for (const char* walk : {"Input1", "Data2"}) {
      SCOPED_TRACE(std::string(s.what) + " in " + walk);
      const std::string what = s.what;
      if (std::string(walk) == "Data2" && what != "wall prompt cancelled") continue;
      ui.ClearLog();
      s.script();
      main.Run(walk);
      EXPECT_TRUE(ui.ScriptDone());
      EXPECT_EQ(ui.Messages(), QStringList{common::kWalkCancelled});
      EXPECT_EQ(ProjectText(project), text);
      // Rounds stays at 21 from the Link before the loop, so a cancelled walk does not discard the
      // results.
      EXPECT_EQ(project.Rounds, 21);
      EXPECT_EQ(FileBytes(), file);
      EXPECT_TRUE(PageText().isEmpty());
    }
}

// Bad answers in the walk's prompts: each gets a message and the prompt again; the value
// stored is the good answer that follows.
TEST_F(Entry, PromptsAskAgainUntilAValueCanBeStored) {
  New();
  ui.ClearLog();
  ui.ExpectForm("Form1A", Header("涵", "1", "2", "0.3", "0.4"));
  // The width prompt refuses "" and "三" as non-numbers, 0 and -3 as not above 0, 1e39 as beyond a
  // real, and "nan" as a non-number, then stores 3.
  ui.AnswerInputs({"", "三", "0", "-3", "1e39", "nan", "3"});
  // Wall 1 refuses -0.3 and takes 0. Wall 2's 0 is refused because every wall would then be 0, and
  // 0.35 is stored.
  ui.AnswerInputs({"-0.3", "0", "0", "0.35"});
  ui.ExpectForm("Form8", Confirm({})).ExpectForm("Form8", Confirm({}));
  ui.ExpectForm("Form7", Confirm({})).ExpectForm("Form7", Confirm({}));
  main.Run("Input1");
  EXPECT_EQ(ui.Messages(), (QStringList{"输入的不是数，请重新输入。", "输入的不是数，请重新输入。",
                                        "第 1 孔的孔轴线宽应为大于0的数，请重新输入。",
                                        "第 1 孔的孔轴线宽应为大于0的数，请重新输入。",
                                        "第 1 孔的孔轴线宽超出实数范围，请重新输入。",
                                        "输入的不是数，请重新输入。",
                                        "第 1 节点的上直墙的厚不能为负数，请重新输入。",
                                        "各道墙的厚不能都为0，请重新输入。",
                                        "资料已输完。"}));
  EXPECT_EQ(project.L1(1), 3.0f);
  EXPECT_EQ(project.H2(1, kUp), 0.0f);  // a wall may be left out, as long as one carries
  EXPECT_EQ(project.H2(4, kDown), 0.35f);
}

// Bad values in the slab and wall tables: each is refused with a message naming the row and
// the table stays open; the good value typed next is stored. Text reads as 0, as in every
// number box of the tables, and an empty box means no such load.
TEST_F(Entry, LoadTablesRefuseValuesTheyCannotUse) {
  struct Case {
    const char* form;
    Boxes bad;
    int fixed;  // the box then set to 1
    QString says;
    std::function<Real(const Project&)> stored;  // what the fixed box was stored in
  };
  const Case cases[] = {
      {"Form8", {{1, "1e39"}}, 1, "均布荷载的q的数值超出实数范围，请改正。",
       [](const Project& p) { return p.BQ(1); }},
      {"Form8", {{10, "5"}, {11, "7"}}, 11, "集中(一)的A超出构件范围，应在0至3米之间，请改正。",
       [](const Project& p) { return p.BAP1(1); }},
      {"Form8", {{8, "2"}, {9, "-0.5"}}, 9, "弯曲荷载的A超出构件范围，应在0至3米之间，请改正。",
       [](const Project& p) { return p.BAM(1); }},
      {"Form7", {{2, "-5e38"}}, 2, "三角荷载(上)的q的数值超出实数范围，请改正。",
       [](const Project& p) { return p.CT1(4); }},
      {"Form7", {{6, "2"}, {7, "2.5"}}, 7, "集中荷载(一)的A超出构件范围，应在0至2米之间，请改正。",
       [](const Project& p) { return p.CAP1(4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says.toStdString());
    // The project is reset so that each case starts from an empty project and not from the
    // previous case's values.
    project = Project{};
    New();
    ui.ClearLog();
    ui.ExpectForm("Form1A", Header("涵", "1", "2", "0.3", "0.4"));
    ui.AnswerInputs({"3", "0.3", "0.3"});
    // The first click with the bad values is refused and leaves the table open. The lambda then
    // sets the fixed box to 1 and clicks again, and that value is the one stored.
    auto fill = [&c](QDialog* d) {
      Confirm(c.bad)(d);  // refused: the table stays open
      SetControlText(d, QStringLiteral("Text%1").arg(c.fixed), "1");
      Click(d, "Command1");
    };
    const bool slab = std::string(c.form) == "Form8";
    // A slab case puts the filler in the first slab table, node 1's, and a wall case in the first
    // wall table, node 4's. The other tables are accepted as shown.
    ui.ExpectForm("Form8", slab ? fill : Confirm({})).ExpectForm("Form8", Confirm({}));
    ui.ExpectForm("Form7", slab ? Confirm({}) : fill).ExpectForm("Form7", Confirm({}));
    main.Run("Input1");
    EXPECT_EQ(ui.Messages(), (QStringList{c.says, "资料已输完。"}));
    EXPECT_EQ(c.stored(project), 1.0f);
    EXPECT_TRUE(ui.ScriptDone());
  }
}

TEST_F(Entry, CheckWalkBeforeAnyProjectSaysSo) {
  main.Run("Data2");
  EXPECT_EQ(ui.Messages(), (QStringList{"还没有工程资料，请先新建并输入资料，或打开工程文件。"}));
  // The message shown with no project open is titled as an error window.
  EXPECT_EQ(ui.log()[0].title, "出错窗口");
}

// ---------------------------------------------------------------- file commands, Compute

TEST_F(Entry, FileCommandsRefuseWithAMessageAndLoseNothing) {
  // Both queued file answers are cancels, so New and Open change nothing and show no message.
  ui.CancelFile().CancelFile();
  main.Run("mnuNew");
  main.Run("mnuOpen");
  EXPECT_TRUE(ui.Messages().isEmpty());
  main.Run("mnuSave");  // before any project
  main.Run("Link");
  EXPECT_EQ(ui.Messages(), (QStringList{"还没有建立或打开工程文件，没有可以存盘的资料。",
                                        "文件未打开或未建立，或其它错误。"}));
  EnterOneCell();
  const std::string text = ProjectText(project);
  const QString bad = folder.File("frame.Txt");
  QFile f(bad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // This file is not culvert data, so Open refuses it with one message and the project entered
  // before stays unchanged.
  f.write("\"x\",2,3,0\r\n4.5\r\n4.5\r\n");
  f.close();
  ui.ClearLog();
  ui.AnswerFile(bad);
  main.Run("mnuOpen");
  ASSERT_EQ(ui.Messages().size(), 1);
  EXPECT_TRUE(ui.Messages()[0].contains("不是箱涵的资料"));
  EXPECT_EQ(ProjectText(project), text);
  // A save the folder refuses says that the data are still there to be saved elsewhere.
  const std::string where = project.FilePath;
  // The subfolder "gone" is never created, so writing fails for both Save and Save As. Both
  // messages end with kStillInMemory, and FilePath is put back afterwards.
  project.FilePath = folder.File("gone/箱涵.Txt").toStdString();
  ui.ClearLog();
  ui.AnswerFile(folder.File("gone/另存.Txt"));
  main.Run("mnuSave");
  main.Run("mnuSaveAs");
  ASSERT_EQ(ui.Messages().size(), 2);
  for (const QString& m : ui.Messages()) EXPECT_TRUE(m.endsWith(common::kStillInMemory)) << m.toStdString();
  EXPECT_EQ(ProjectText(project), text);
  project.FilePath = where;
}

// A walk whose file is refused at its end keeps the project in memory and says it can be
// saved elsewhere.
TEST_F(Entry, WalkWhoseFileIsRefusedSaysTheDataAreStillThere) {
  // New names a file in a folder that does not exist. The walk finishes, but writing fails at its
  // end, so the single message is the still-in-memory one.
  ui.AnswerFile(folder.File("gone/箱涵.Txt"));
  main.Run("mnuNew");
  ui.ExpectForm("Form1A", Header("例一", "1", "2", "0.3", "0.4"));
  ui.AnswerInputs({"3", "0.3", "0.3"});
  ui.ExpectForm("Form8", Confirm({})).ExpectForm("Form8", Confirm({}));
  ui.ExpectForm("Form7", Confirm({})).ExpectForm("Form7", Confirm({}));
  ui.ClearLog();
  main.Run("Input1");
  EXPECT_TRUE(ui.ScriptDone());
  ASSERT_EQ(ui.Messages().size(), 1);
  EXPECT_TRUE(ui.Messages()[0].endsWith(common::kStillInMemory)) << ui.Messages()[0].toStdString();
  EXPECT_EQ(project.ProjectName, "例一");
}

TEST_F(Entry, EnteredAndComputedExampleGivesTheGoldenPage) {
  EnterOneCell();
  ui.ClearLog();
  main.Run("Link");
  EXPECT_EQ(ui.Messages(), (QStringList{"已运算完毕,可进行浏览或打印"}));
  EXPECT_EQ(project.Rounds, 21);
  EXPECT_TRUE(On("Print1"));
  EXPECT_TRUE(On("Pic"));
  // The page written by Compute must match the stored golden output byte for byte.
  EXPECT_EQ(common::ReadBytes(folder.File("QX-1a.out").toStdString()),
            common::ReadBytes(TEST_DATA_DIR "/one_cell_QX-1a.out"));
  // Opening the written file again disables the results.
  ui.AnswerFile(FilePath());
  // Reopening the file reads only the data, so Rounds returns to 0 and the result items turn off
  // while Check stays on.
  main.Run("mnuOpen");
  EXPECT_EQ(project.Rounds, 0);
  EXPECT_FALSE(On("Print1"));
  EXPECT_FALSE(On("Pic"));
  EXPECT_TRUE(On("Data2"));
}

}  // namespace
}  // namespace culvert
