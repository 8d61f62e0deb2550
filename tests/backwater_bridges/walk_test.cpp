// Pellisk's input and check walks through the scripted modal services: the structure stretch
// after the section dialogs, the span prompts beyond the table, what the check walk locks and
// says, the messages of empty boxes and the counts refused at OK.
#include "backwater_bridges/walk.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "backwater_bridges/structure_dialogs.h"
#include "tests/backwater_bridges/fixtures.h"
#include "tests/backwater_bridges/ui_fixtures.h"

using namespace backwater_bridges;
using namespace backwater_bridges::testing;
using testing_support::ControlText;
using testing_support::ScriptedUi;

namespace {

// Each test gets its own ScriptedUi, installed in SetUp, so the forms, messages and inputs it
// queues answer the walk that RunWalk starts. The looped tests build and install a local one per
// case instead.
class WalkTest : public ::testing::Test {
 protected:
  void SetUp() override { ui.Install(); }
  ScriptedUi ui;
};

// A small river with two structures: one of 35 spans, one of 2.
Project LongBridge() {
  // K4 and MCC are set before DimensionStructures, and SetStructure fills the sized tables only
  // after that. MCC = 35 is more than the 30 span columns SpanBoxes types, so spans 31 to 35 of
  // structure 1 must come through input prompts.
  Project p = SmallRiver();
  p.Bridge = backwater::kYes;
  p.K4 = 2;
  p.MCC = 35;
  p.DimensionStructures();
  std::vector<Span> spans;
  // Span c has width 5 + c and elevation 34 + 0.01·c. For example, c = 1 gives 6 m at 34.01, c =
  // 30 gives 35 at 34.30, and c = 35 gives 40 at 34.35.
  for (int c = 1; c <= 35; ++c) spans.push_back({static_cast<Real>(5 + c), static_cast<Real>(34 + 0.01 * c)});
  SetStructure(p, 1, 1, kBridgeKind, 0.355f, 0.9f, spans);
  SetStructure(p, 2, 0, kWeirKind, 0.4f, 0.95f, {{30, 34.2f}, {20, 34.4f}});
  return p;
}

// The messages shown, without the Yes/No questions of the walk.
QStringList Said(const ScriptedUi& ui) {
  // Messages beginning with "是否" are the walk's Yes/No questions, so they are dropped. Only the
  // refusals and notes remain, in the order they were shown.
  QStringList out;
  for (const QString& m : ui.Messages())
    if (!m.startsWith("是否")) out << m;
  return out;
}

// This reads the read-only flag of the named box taken as a QLineEdit, which is how the check
// walk's locked counts are told apart from editable boxes.
bool Locked(QDialog* d, const char* box) {
  return qobject_cast<QLineEdit*>(testing_support::FindControl(d, box))->isReadOnly();
}

}  // namespace

// The same ui serves both projects in turn, so the first script must be fully consumed before the
// second is queued. DataOf strips path, flags and mode, so only the entered data is compared.
TEST_F(WalkTest, NewWalkStoresTheRiverAndItsStructures) {
  Project none = FromRiver(backwater::testing::Example1());
  none.Bridge = backwater::kNo;
  for (const Project& expected : {ExampleWithStructures(), none}) {
    ScriptNewWalk(ui, expected);
    Project work;
    RunWalk(work);
    EXPECT_EQ(DataOf(work), DataOf(expected));
    EXPECT_TRUE(ui.ScriptDone());
  }
}

// The onClose callback passed to RunWalk must run once the walk ends; closed records that it did.
TEST_F(WalkTest, StructuresComeFirstThenTheSpansWithPromptsBeyondThirty) {
  const Project p = LongBridge();
  ScriptNewWalk(ui, p);
  Project work;
  bool closed = false;
  RunWalk(work, [&closed] { closed = true; });
  EXPECT_TRUE(closed);
  EXPECT_EQ(DataOf(work), DataOf(p));
  QStringList forms;
  // Comparing names as strings, anything above "Form1E" keeps only Form1F, Form1G and Form1H. This
  // shows that every Form1G comes before any Form1H.
  for (const auto& e : ui.log())
    if (e.kind == "form" && e.text.startsWith("Form1") && e.text > "Form1E") forms << e.text;
  EXPECT_EQ(forms, QStringList({"Form1F", "Form1G", "Form1G", "Form1H", "Form1H"}));
  const QStringList prompts = ui.Prompts();
  // There are (35 − 30) spans beyond the table, each asked for its width and then its elevation,
  // giving 10 prompts. Only structure 1 has spans beyond 30.
  ASSERT_EQ(prompts.size(), 10);
  EXPECT_EQ(prompts[0], "请输入或校对第 1 座桥或陂的第 31 跨宽度(单位:米)       B( 1 座, 31 跨)=");
  EXPECT_EQ(prompts[1],
            "请输入或校对第 1 座桥或陂的第 31 跨底高程,对于建陂,采用该跨陂顶高程(单位:米)      "
            "D( 1 座, 31 跨)=");
  for (const auto& e : ui.log()) {
    if (e.kind == "input") {
      EXPECT_EQ(e.title, "校对框");
    }
  }
}

// Structures are wanted, but with K4 = 0 the walk stops after Form1F. ScriptDone confirms that no
// Form1G or Form1H was left waiting.
TEST_F(WalkTest, NoStructuresAndNoneCounted) {
  Project p = SmallRiver();
  p.Bridge = backwater::kYes;
  p.K4 = 0;
  p.MCC = 3;
  p.DimensionStructures();
  ScriptNewWalk(ui, p);  // Form1F, then nothing more
  Project work;
  RunWalk(work);
  EXPECT_EQ(DataOf(work), DataOf(p));
  EXPECT_TRUE(ui.ScriptDone());
}

// SmallRiver has sections 0 and 1, hence two Form1D showings. In Form1G the span count is locked
// but the section box stays editable. The only edit is MM 0.355 → 0.36, so expected differs from p
// in MM[1] alone.
TEST_F(WalkTest, CheckWalkLocksTheCountsAndSaysWhatItSkips) {
  Project p = LongBridge();
  p.Mode = 1;
  ui.ExpectForm("Form1A", Fill({}));
  ui.ExpectForm("Form1B", Fill({}));
  ui.ExpectForm("Form1C", Fill({}));
  ui.ExpectForm("Form1D", Fill({}));
  ui.ExpectForm("Form1D", Fill({}));
  ui.ExpectForm("Form1E", Fill({}));
  ui.ExpectForm("Form1F", [](QDialog* d) {
    EXPECT_TRUE(Locked(d, "Text1"));
    EXPECT_TRUE(Locked(d, "Text2"));
    EXPECT_EQ(ControlText(d, "Text2"), "35");
    EXPECT_EQ(ControlText(d, "Label4(1)"), "校对时不能修改");
    Fill({})(d);
  });
  ui.ExpectForm("Form1G", [](QDialog* d) {
    EXPECT_TRUE(Locked(d, "Text4"));
    EXPECT_FALSE(Locked(d, "Text1"));
    EXPECT_EQ(ControlText(d, "Combo1"), "建桥");
    EXPECT_EQ(ControlText(d, "Text2"), "0.355");
    Fill({{"Text2", "0.36"}})(d);
  });
  ui.ExpectForm("Form1G", Fill({}));
  // Text0(30) is the width of span 30, which is 5 + 30 = 35, and Label1(16) is the column heading
  // of span 16.
  ui.ExpectForm("Form1H", [](QDialog* d) {
    EXPECT_EQ(ControlText(d, "Text0(30)"), "35");
    EXPECT_EQ(ControlText(d, "Label1(16)"), " 16");
    Fill({})(d);
  });
  // The prompts for spans 31..35 are answered with the stored values (36 at 34.31 … 40 at 34.35),
  // so the spans end unchanged.
  ui.AnswerInputs({"36", "34.31", "37", "34.32", "38", "34.33", "39", "34.34", "40", "34.35"});
  ui.ExpectForm("Form1H", Fill({}));
  Project work = p;
  RunWalk(work);
  Project expected = p;
  expected.MM[1] = 0.36f;
  EXPECT_EQ(DataOf(work), DataOf(expected));
  // Not split: the note before the reach table; the structure question is not asked.
  EXPECT_TRUE(ui.Messages().contains("注意；本工程由于不分开主边槽,后面各表不用输入或校对边槽率"));
  EXPECT_FALSE(ui.Messages().join("").contains("局部水头壅高"));
}

// Example1 has five sections, hence five Form1D showings. Since nothing is typed, the whole
// project, flags included, must come back equal. The single note is the only message.
TEST_F(WalkTest, CheckWithoutStructuresSaysSoAndShowsNoStructureDialog) {
  Project p = FromRiver(backwater::testing::Example1());
  p.Bridge = backwater::kNo;
  p.Mode = 1;
  for (const char* form : {"Form1A", "Form1B", "Form1C", "Form1D", "Form1D", "Form1D", "Form1D",
                           "Form1D", "Form1E"})
    ui.ExpectForm(form, Fill({}));
  Project work = p;
  RunWalk(work);
  EXPECT_EQ(work, p);
  EXPECT_EQ(ui.Messages(), QStringList({"注意；本工程由于不计算河中由于加桥或陂引起的局部水头壅高，"
                                        "以下不用输入桥或陂有关资料"}));
}

// Form1G is filled without kind, side contraction or span count, and Form1H without span 3's
// elevation. Each refusal brings its form back, so each form is queued twice. The second Form1G
// starts empty, with the kind combo unselected (index −1) and not editable.
TEST_F(WalkTest, EmptyBoxesAreNamedAndTheDialogComesBackEmpty) {
  const Project p = LongBridge();
  backwater::testing::ScriptNewWalk(ui, p);
  ui.AnswerMessage(platform::Yes, "局部水头壅高");
  ui.ExpectForm("Form1F", Fill(CountsBoxes(p)));
  Boxes partial = StructureBoxes(p, 1);
  partial.erase("Combo1");
  partial.erase("Text3");
  partial.erase("Text4");
  ui.ExpectForm("Form1G", Fill(partial));
  ui.ExpectForm("Form1G", [&](QDialog* d) {
    EXPECT_FALSE(qobject_cast<QComboBox*>(testing_support::FindControl(d, "Combo1"))->isEditable());
    EXPECT_EQ(ControlText(d, "Text1"), "");  // a second showing in New starts empty
    EXPECT_EQ(qobject_cast<QComboBox*>(testing_support::FindControl(d, "Combo1"))->currentIndex(), -1);
    Fill(StructureBoxes(p, 1))(d);
  });
  ui.ExpectForm("Form1G", Fill(StructureBoxes(p, 2)));
  Boxes spans = SpanBoxes(p, 1);
  spans.erase(Cell("Text1", 3));
  ui.ExpectForm("Form1H", Fill(spans));
  ui.ExpectForm("Form1H", Fill(SpanBoxes(p, 1)));
  for (int c = 31; c <= 35; ++c) ui.AnswerInputs({T(p.B(1, c)), T(p.D(1, c))});
  ui.ExpectForm("Form1H", Fill(SpanBoxes(p, 2)));
  Project work;
  RunWalk(work);
  EXPECT_EQ(DataOf(work), DataOf(p));
  // There is one message per empty box, in the order the boxes are checked. The three Form1G
  // messages come before the span message.
  EXPECT_EQ(Said(ui), QStringList({"栏河建筑物类型未选好", "桥或陂的侧收缩系数未输入",
                                        "桥或陂上桥的跨数未输入 ", "第 3 跨的跨底高程未输入"}));
}

// Each case queues its bad fill ahead of the good one on the form it targets. For a Form1F case
// the good Form1F is the second showing. For a Form1G case the good Form1F is shown first, and
// ScriptStructureTables then supplies the second, good Form1G.
TEST_F(WalkTest, CountsOutOfRangeAreRefusedAtOk) {
  const Project p = LongBridge();  // sections 0..1, MCC 35
  struct Case { const char* form; Boxes bad; const char* says; };
  const Case cases[] = {
      {"Form1F", {{"Text1", "-1"}, {"Text2", "35"}}, "不能为负数"},
      {"Form1F", {{"Text1", "2"}, {"Text2", "-3"}}, "不能为负数"},
      {"Form1F", {{"Text1", "30000"}, {"Text2", "30000"}}, "太大"},
      {"Form1G", {{"Text1", "2"}}, "第 1 座栏河建筑物所在的断面号 2 不在 0 至 N=1 之间"},  // beyond the river
      {"Form1G", {{"Text4", "0"}}, "第 1 座栏河建筑物的跨数 0 须在 1 至 MCC=35 之间"},
      {"Form1G", {{"Text2", "-0.355"}}, "第 1 座栏河建筑物的流量系数 M=-0.355 不能为负数，请改正！"},
      {"Form1G", {{"Text3", "-0.9"}}, "第 1 座栏河建筑物的侧收缩系数 EE1=-0.9 不能为负数，请改正！"},
      {"Form1G", {{"Text4", "36"}}, "不在 0 至 35 之间"},  // more spans than MCC
      {"Form1G", {{"Text4", "-1"}}, "不在 0 至 35 之间"},
      {"Form1G", {{"Text2", "abc"}}, "不是数字"},
      {"Form1G", {{"Text3", "1e39"}}, "超出单精度实数的范围"},
  };
  // A fresh local script per case keeps one case's leftover answers from reaching the next walk.
  for (const auto& c : cases) {
    ScriptedUi local;
    local.Install();
    backwater::testing::ScriptNewWalk(local, p);
    local.AnswerMessage(platform::Yes, "局部水头壅高");
    if (QString(c.form) == "Form1F") local.ExpectForm("Form1F", Fill(c.bad));
    local.ExpectForm("Form1F", Fill(CountsBoxes(p)));  // shown again: the good counts
    if (QString(c.form) == "Form1G") {
      Boxes bad = StructureBoxes(p, 1);
      for (const auto& [box, text] : c.bad) bad[box] = text;
      local.ExpectForm("Form1G", Fill(bad));
    }
    ScriptStructureTables(local, p);
    Project work;
    RunWalk(work);
    // The data must equal p, so a refused entry stores nothing. The message is matched as a
    // substring of all messages joined.
    EXPECT_EQ(DataOf(work), DataOf(p)) << c.form << " " << c.says;
    EXPECT_TRUE(local.Messages().join("|").contains(c.says)) << local.Messages().join("|").toStdString();
  }
}

// The discharge of reach 1 (Text2(1)) is left empty. When Form1C comes back, section 0's place
// name stays "河口" while Text1(1) is empty.
TEST_F(WalkTest, RiverDialogsSpeakPellisksWords) {
  // An empty discharge in the reach table: Pellisk's message, and the table comes back empty
  // but for the place name of section 0.
  const Project p = SmallRiver();
  ui.ExpectForm("Form1A", Fill(backwater::testing::HeaderBoxes(p)));
  ui.ExpectForm("Form1B", Fill(backwater::testing::CountBoxes(p)));
  ui.AnswerMessage(platform::No, "是否要分开主边槽");
  Boxes reaches = backwater::testing::ReachBoxes(p);
  reaches.erase(Cell("Text2", 1));
  ui.ExpectForm("Form1C", Fill(reaches));
  ui.ExpectForm("Form1C", [&](QDialog* d) {
    EXPECT_EQ(ControlText(d, Cell("Text0", 0)), "河口");
    EXPECT_EQ(ControlText(d, Cell("Text1", 1)), "");
    // The number headings of the two halves, the right one a blank shorter.
    EXPECT_EQ(ControlText(d, "Label3(0)"), "断面      号 I");
    // The right half's heading has one blank fewer than the left one's.
    EXPECT_EQ(ControlText(d, "Label3(20)"), "断面      号I");
    Fill(backwater::testing::ReachBoxes(p))(d);
  });
  ui.ExpectForm("Form1D", [&](QDialog* d) {
    EXPECT_EQ(ControlText(d, "Label3(1)"), " 高  程\nZ(J)   米");
    EXPECT_EQ(ControlText(d, "Label3(21)"), " 高  程\nZ(J)  米");
    Fill(backwater::testing::LevelBoxes(p, 0))(d);
  });
  ui.ExpectForm("Form1D", Fill(backwater::testing::LevelBoxes(p, 1)));
  ui.ExpectForm("Form1E", Fill(backwater::testing::AreaBoxes(p)));
  ui.AnswerMessage(platform::No, "局部水头壅高");
  Project work;
  RunWalk(work);
  EXPECT_EQ(Said(ui), QStringList({"第 1 河段的流量未输入"}));
  EXPECT_EQ(DataOf(work).Q, DataOf(p).Q);
}

// What Pellisk's computation refuses in the river is refused in New where it is typed, in the
// words of its data check, and asked again: the entry never has to be typed twice.
TEST_F(WalkTest, RiverDialogsRefuseWhatTheComputationWould) {
  // With no structures, the closing structure question is answered No.
  Project p = SmallRiver();
  p.Bridge = backwater::kNo;
  using backwater::testing::AreaBoxes;
  using backwater::testing::CountBoxes;
  using backwater::testing::HeaderBoxes;
  using backwater::testing::LevelBoxes;
  using backwater::testing::ReachBoxes;
  // showing counts the Form1D showings, 0 for section 0 and 1 for section 1, so a case can target
  // a single section's level table.
  struct Case {
    const char* form;
    int showing;  // Form1D: the section
    QString box, bad, says;
  };
  const Case cases[] = {
      {"Form1A", 0, "Text3", "1", "所有断面中最多级数 MN=1，除第 0 断面外各断面至少要有 3 级（MN 至少为 2），请改正！"},
      {"Form1B", 0, Cell("Text0", 1), "1", "第 1 断面的级数 M=1，除第 0 断面外各断面至少要有 3 级（M 至少为 2），请改正！"},
      {"Form1D", 1, Cell("Text1", 2), "0", "第 1 断面第 2 级的主槽宽与边槽宽都为 0，请改正！"},
      {"Form1D", 1, Cell("Text0", 2), "38", "第 1 断面第 2 级的高程 38 不高于下一级的 38，各级高程须逐级升高，请改正！"},
  };
  for (const Case& c : cases) {
    ScriptedUi local;
    local.Install();
    // This is the New walk of SmallRiver. The split question, answered No, is queued just before
    // Form1C.
    const std::pair<const char*, Boxes> walk[] = {
        {"Form1A", HeaderBoxes(p)}, {"Form1B", CountBoxes(p)}, {"Form1C", ReachBoxes(p)},
        {"Form1D", LevelBoxes(p, 0)}, {"Form1D", LevelBoxes(p, 1)}, {"Form1E", AreaBoxes(p)}};
    int sections = 0;
    for (const auto& [form, boxes] : walk) {
      if (QString(form) == "Form1C") local.AnswerMessage(platform::No, "是否要分开主边槽");
      // The post-increment gives the first Form1D showing 0 and the second 1, while other forms
      // stay at 0.
      const int showing = QString(form) == "Form1D" ? sections++ : 0;
      if (QString(form) == c.form && showing == c.showing) {
        Boxes bad = boxes;
        bad[c.box] = c.bad;
        local.ExpectForm(form, Fill(bad));
      }
      local.ExpectForm(form, Fill(boxes));
    }
    local.AnswerMessage(platform::No, "局部水头壅高");
    Project work;
    RunWalk(work);
    // ScriptDone shows that the bad fill was used and the form was shown again exactly once. The
    // single message proves the entry was refused where it was typed.
    EXPECT_TRUE(local.ScriptDone()) << c.says.toStdString();
    EXPECT_EQ(Said(local), QStringList({c.says}));
    EXPECT_EQ(DataOf(work), DataOf(p)) << c.says.toStdString();
  }
}

// Pellisk's dialog titles in the sizes of its forms (the span table's 15.75 points bold, the
// river tables' 14.25), and every heading on its lines.
TEST_F(WalkTest, TitlesAndHeadingsStandInTheirLabels) {
  // The span table is built for structure 1. The river tables use the same PelliskStyle as the
  // walk.
  Project p = ExampleWithStructures();
  const backwater::DialogStyle style = PelliskStyle();
  auto spans = MakeSpans(p, 1);
  const QFont title = spans->Control("Label4")->font();
  EXPECT_EQ(title.pointSizeF(), 15.75);
  EXPECT_TRUE(title.bold());
  EXPECT_EQ(backwater::testing::CrampedHeadings(spans.get(), "Label4"), QStringList());
  auto reaches = backwater::MakeReaches(p, style);
  EXPECT_EQ(reaches->Control("Label5")->font().pointSizeF(), 14.25);
  EXPECT_EQ(backwater::testing::CrampedHeadings(reaches.get(), "Label5"), QStringList());
  EXPECT_EQ(backwater::testing::CrampedHeadings(backwater::MakeLevelCounts(p, style).get(), "Label5"),
            QStringList());
  EXPECT_EQ(backwater::testing::CrampedHeadings(backwater::MakeLevels(p, 1, style).get(), "Label4"),
            QStringList());
  EXPECT_EQ(backwater::testing::CrampedHeadings(backwater::MakeAreas(p, style).get(), "Label5"),
            QStringList());
}
