// The input and check walks through the scripted modal services: the dialogs in their order,
// their retry loops, the prompts beyond the dialogs' rows, and what the check mode locks.
#include "backwater/walk.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include "backwater/section_dialogs.h"
#include "tests/backwater/fixtures.h"
#include "tests/backwater/ui_fixtures.h"

namespace backwater {
namespace {

using testing::Cell;
using testing::Fill;
using testing::T;
using testing_support::ScriptedUi;

// SetUp installs the scripted UI before each test, so a test queues its dialog handlers, message
// answers and input answers first and only then starts RunSectionWalk, which takes them in the
// queued order.
class WalkTest : public ::testing::Test {
 protected:
  void SetUp() override { ui.Install(); }
  ScriptedUi ui;
};

// Each project goes through a full new walk from an empty Project. Requiring ScriptDone means the
// walk must use up every showing and answer that was queued for it.
TEST_F(WalkTest, NewWalkStoresEveryDialog) {
  for (const Project& expected : {testing::TwoSections(), testing::Example1()}) {
    testing::ScriptNewWalk(ui, expected);
    Project work;
    RunSectionWalk(work);
    EXPECT_EQ(testing::DataOf(work), testing::DataOf(expected));
    EXPECT_TRUE(ui.ScriptDone());
  }
}

// The first Form1A showing leaves Text1, Text4 and Text6 unfilled, so the walk names each empty
// box and shows the dialog again. There the name is still blank, Text4 reads 0 and Text2 keeps its
// 1. The handler then fills every header box so the walk can go on.
TEST_F(WalkTest, EmptyBoxesAreNamedAndTheDialogComesBackShowingZero) {
  const Project p = testing::TwoSections();
  auto header = testing::HeaderBoxes(p);
  header.erase("Text1");
  header.erase("Text4");
  header.erase("Text6");
  ui.ExpectForm("Form1A", Fill(header));
  ui.ExpectForm("Form1A", [&](QDialog* d) {
    EXPECT_EQ(testing_support::ControlText(d, "Text1"), "");
    EXPECT_EQ(testing_support::ControlText(d, "Text4"), "0");
    EXPECT_EQ(testing_support::ControlText(d, "Text2"), "1");
    Fill(testing::HeaderBoxes(p))(d);
  });
  ui.ExpectForm("Form1B", Fill(testing::CountBoxes(p)));
  // A No to the channel-split question comes between Form1B and Form1C. Form1D is then shown once
  // per section, here sections 0 and 1.
  ui.AnswerMessage(platform::No, "是否要分开主边槽");
  ui.ExpectForm("Form1C", Fill(testing::ReachBoxes(p)));
  ui.ExpectForm("Form1D", Fill(testing::LevelBoxes(p, 0)));
  ui.ExpectForm("Form1D", Fill(testing::LevelBoxes(p, 1)));
  ui.ExpectForm("Form1E", Fill(testing::AreaBoxes(p)));
  Project work;
  RunSectionWalk(work);
  // Only the first three messages are compared, in the box order Text1, Text4, Text6. Two of the
  // expected texts end in a space, and the exact comparison makes that space part of the check.
  EXPECT_EQ(ui.Messages().mid(0, 3),
            QStringList({"工程名称未输入，现用 0 代替，请改正！", "动能修正系数未输入，现用 0 代替，请改正！ ",
                         "河口起推水位未输入，现用 0 代替，请改正！ "}));
  EXPECT_EQ(testing::DataOf(work), testing::DataOf(p));
}

// Cancel ends the walk, also in a dialog shown again after an OK that found a box empty.
TEST_F(WalkTest, CancelEndsTheWalk) {
  // Mode 1 makes this the check walk, so work starts as a copy of p. Command2 in the repeated
  // Form1C throws even though 999 was typed.
  Project p = testing::TwoSections();
  p.Mode = 1;
  ui.ExpectForm("Form1A", Fill({}));
  ui.ExpectForm("Form1B", Fill({}));
  ui.ExpectForm("Form1C", Fill({{Cell("Text1", 1), ""}}));
  ui.ExpectForm("Form1C", Fill({{Cell("Text1", 1), "999"}}, "Command2"));
  Project work = p;
  EXPECT_THROW(RunSectionWalk(work), WalkCancelled);
  EXPECT_TRUE(ui.ScriptDone());
}

// In check mode the count boxes Text2 and Text3 are read-only and the stored Z0 appears in Text6.
// The whole Project must equal p with only Z0 changed to 35.1, so the 9 typed into Text2 must
// leave the counts as they were.
TEST_F(WalkTest, CheckWalkLocksTheCountsAndShowsTheStoredValues) {
  Project p = testing::Example1();
  p.Mode = 1;
  ui.ExpectForm("Form1A", [&](QDialog* d) {
    for (const char* box : {"Text2", "Text3"})
      EXPECT_TRUE(d->findChild<QLineEdit*>(box)->isReadOnly()) << box;
    EXPECT_EQ(testing_support::ControlText(d, "Label4(2)"), "校对时不能修改");
    EXPECT_EQ(testing_support::ControlText(d, "Text6"), "34.8");
    testing_support::SetControlText(d, "Text2", "9");  // a locked box cannot change the counts
    testing_support::SetControlText(d, "Text6", "35.1");
    testing_support::Click(d, "Command1");
  });
  ui.ExpectForm("Form1B", [](QDialog* d) {
    EXPECT_TRUE(d->findChild<QLineEdit*>("Text0(2)")->isReadOnly());
    EXPECT_EQ(testing_support::ControlText(d, "Text0(2)"), "3");
    EXPECT_EQ(testing_support::ControlText(d, "Label4"), " 本表在校对时,各断面的级数不能修改。");
    testing_support::Click(d, "Command1");
  });
  ui.ExpectForm("Form1C", [](QDialog* d) {
    EXPECT_EQ(testing_support::ControlText(d, "Text4(3)"), "0.048");
    EXPECT_EQ(testing_support::ControlText(d, "Label3(5)"), "边槽率\n");
    testing_support::Click(d, "Command1");
  });
  // Five Form1D showings, i from 0 to 4, and one Form1E are confirmed unchanged.
  for (int i = 0; i <= 4; ++i) ui.ExpectForm("Form1D", Fill({}));
  ui.ExpectForm("Form1E", Fill({}));
  Project work = p;
  RunSectionWalk(work);
  Project expected = p;
  expected.Z0 = 35.1f;
  EXPECT_EQ(work, expected);
}

// Section 40 lies past the dialog rows and its level 30 past the level rows, so both are asked in
// prompts. The prompt list below fixes their order: the count before the split question, the reach
// fields after Form1C, the last level after the Form1D showings, and the area after Form1E.
TEST_F(WalkTest, SectionsAndLevelsBeyondTheDialogsAreAskedInPrompts) {
  // 41 sections (0..40), one channel; sections of two levels, but section 40 has 31 (0..30).
  Project p = testing::Header("长河", 40, 30, 1, 0, 100.5f, kNo);
  p.AA2[0] = "河口";
  for (int i = 0; i <= 40; ++i) {
    std::vector<testing::Level> levels;
    for (int j = 0; j <= (i == 40 ? 30 : 1); ++j)
      levels.push_back({static_cast<Real>(100 + 0.1 * i + 0.5 * j), 20, 0});
    testing::SetSection(p, i, levels, 4);
    if (i > 0) testing::SetReach(p, i, "断面" + std::to_string(i), 100, 50, 0.03f);
  }
  // OnForm answers every Form1D showing, however many there are. The section number is the second
  // space-separated field of the Label4 heading, so a heading "A 7 B" fills section 7's levels.
  ui.OnForm("Form1D", [&](QDialog* d) {
    const QString heading = testing_support::ControlText(d, "Label4");
    const int i = heading.section(' ', 1, 1).toInt();
    Fill(testing::LevelBoxes(p, i))(d);
  });
  ui.ExpectForm("Form1A", Fill(testing::HeaderBoxes(p)));
  ui.ExpectForm("Form1B", Fill(testing::CountBoxes(p)));
  ui.AnswerInput("29.5", "以下输入或校对第 40 断面级数   M( 40 )=");  // half to even: 30
  ui.AnswerMessage(platform::No, "是否要分开主边槽");
  ui.ExpectForm("Form1C", Fill(testing::ReachBoxes(p)));
  ui.AnswerInputs({"断面40", "100", "50", "0.03"});
  ui.AnswerInputs({T(p.Z(40, 30)), "20"});  // level 30 of section 40, after its dialog
  ui.ExpectForm("Form1E", Fill(testing::AreaBoxes(p)));
  ui.AnswerInput(T(p.Wy(40, 0)));
  Project work;
  RunSectionWalk(work);
  EXPECT_EQ(testing::DataOf(work), testing::DataOf(p));
  // Every input prompt must open at 4200, 4200. Only the area prompt of section 40 carries the
  // check-box title.
  const auto& log = ui.log();
  QStringList prompts;
  for (const auto& e : log)
    if (e.kind == "input") {
      prompts << e.text;
      EXPECT_EQ(e.x, 4200);
      EXPECT_EQ(e.y, 4200);
      EXPECT_EQ(e.title, e.text.startsWith("输入或校对第 40 断面起点") ? "输入或校对校对框" : "输入或校对框");
    }
  EXPECT_EQ(prompts, QStringList({"以下输入或校对第 40 断面级数   M( 40 )=",
                                  "输入或校对第 40 断面地点(不超过六个汉字)   AA2( 40 )=",
                                  "输入或校对第 40 段长度 (单位:米)     L( 40 )=",
                                  "第 40 段流量; (单位:秒立米)  Q( 40 )=",
                                  "输入或校对第 40 段主粗率      N( 40 )=",
                                  "输入或校对第 40 断面第 30 级水位高程 (单位:米)  Z( 40 , 30 )=",
                                  "输入或校对第 40 断面第 30 级水位主槽宽度 (单位:米)  BY( 40 , 30 )=",
                                  "输入或校对第 40 断面起点水位以下的断面积 (单位:平米)    Wy( 40 ,  0)="}));
}

// The counts of sections 40 to 44 lie beyond the dialog rows, and in check mode they are shown in
// messages rather than asked. The reach fields and areas of those sections are still asked. They
// are answered with the stored values, so work must come back equal to p.
TEST_F(WalkTest, CheckWalkShowsTheCountsBeyondTheDialogs) {
  Project p = testing::Rectangular(44, 100, 0.001, 20, 0.03f, 50, 1, 0.2, 1.5);
  p.Mode = 1;
  ui.OnForm("Form1A", Fill({}));
  ui.OnForm("Form1B", Fill({}));
  ui.OnForm("Form1C", Fill({}));
  ui.OnForm("Form1D", Fill({}));
  ui.OnForm("Form1E", Fill({}));
  for (int i = 40; i <= 44; ++i) {
    ui.AnswerInputs({QString::fromStdString(p.AA2[i]), T(p.L[i]), T(p.Q[i]), T(p.N0[i])});
  }
  for (int i = 40; i <= 44; ++i) ui.AnswerInput(T(p.Wy(i, 0)));
  Project work = p;
  RunSectionWalk(work);
  EXPECT_EQ(work, p);
  // Five messages must match, one for each section from 40 to 44. The first shows M(40) with its
  // stored 3.
  QStringList counts;
  for (const QString& m : ui.Messages())
    if (m.contains("断面的级数   M(")) counts << m;
  EXPECT_EQ(counts.size(), 5);
  EXPECT_EQ(counts.first(), "第 40 断面的级数   M( 40 )=3");
}

// MakeReaches builds the reach dialog on its own, outside any walk. A left-button release on row
// 0's label must only say where reach 1 belongs and must leave the project as it was.
TEST_F(WalkTest, RowZeroOfTheReachTableSaysWhereReachOneGoes) {
  Project p = testing::TwoSections();
  auto dialog = MakeReaches(p);
  QWidget* label = dialog->Control("Label2(2)");
  ASSERT_TRUE(label);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(label, &release);
  EXPECT_EQ(ui.Messages(), QStringList({"第一河段的资料应填在下栏"}));
  EXPECT_EQ(p, testing::TwoSections());
  // One channel: the side roughness column stays locked under an empty heading.
  EXPECT_TRUE(dialog->Get<QLineEdit>("Text4(1)")->isReadOnly());
  EXPECT_EQ(dialog->Text("Label3(5)"), "");
}

// Every heading of the table dialogs stands on its lines: "断面      号 I" of the reach table
// on one, the two-line column headings on two.
TEST_F(WalkTest, EveryHeadingFitsItsLabel) {
  // CrampedHeadings must report no label for any table dialog, and the levels table is built for
  // section 1.
  Project p = testing::Example1();  // split: the side columns have headings too
  EXPECT_EQ(testing::CrampedHeadings(MakeLevelCounts(p).get(), "Label5"), QStringList());
  EXPECT_EQ(testing::CrampedHeadings(MakeReaches(p).get(), "Label5"), QStringList());
  EXPECT_EQ(testing::CrampedHeadings(MakeLevels(p, 1).get(), "Label4"), QStringList());
  EXPECT_EQ(testing::CrampedHeadings(MakeAreas(p).get(), "Label5"), QStringList());
}

}  // namespace
}  // namespace backwater
