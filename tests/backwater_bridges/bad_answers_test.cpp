// Bad answers in Pellisk's dialog boxes and prompts: empty, text, a huge number, a count out of
// range, a value that is no number or that the computation would refuse. Each is said and
// asked again; what the engineer then enters is all that stays, in memory and on disk. Cancel
// ends the walk and keeps nothing.
#include <gtest/gtest.h>

#include "backwater/add_level.h"
#include "backwater_bridges/app.h"
#include "backwater_bridges/project_file.h"
#include "common/messages.h"
#include "common/textfile.h"
#include "tests/backwater_bridges/fixtures.h"
#include "tests/backwater_bridges/ui_fixtures.h"

using namespace backwater_bridges;
using namespace backwater_bridges::testing;
using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

namespace {

std::string Bytes(const QString& path) {
  return common::ReadBytes(path.toStdString()).value_or("missing");
}

// The project opened in a fresh program, with the path of its file.
struct Session : backwater::testing::OpenedSession<PelliskApp> {
  explicit Session(const Project& p)
      : OpenedSession("桥.Lia", [&p](const std::string& f) { return SaveProjectFile(f, p, nullptr); }) {}
};

// One bad answer typed into a box of a dialog of the check walk, then the good one.
struct BoxCase {
  const char* form;
  int showing;  // which showing of that dialog (Form1D: the section; Form1G, Form1H: II − 1)
  QString box, bad, good;
  QString message;
};

}  // namespace

TEST(BadAnswers, DialogBoxesOfTheCheckWalk) {
  const Project p = ExampleWithStructures();
  const std::vector<BoxCase> cases = {
      {"Form1A", 0, "Text1", "", "例一", "工程名称未输入"},
      {"Form1A", 0, "Text6", "高", "34.8", "河口起推水位「高」不是数字，请改正！"},
      {"Form1A", 0, "Text4", "1e39", "1.1", "动能修正系数 1e39 超出单精度实数的范围，请改正！"},
      {"Form1C", 0, Cell("Text0", 1), "甲\"村", "甲村", "第 1 断面的地点不能含有双引号 \"，请改正！"},
      {"Form1C", 0, Cell("Text2", 3), "", "190", "第 3 河段的流量未输入"},
      {"Form1D", 2, Cell("Text0", 1), "x", "37", "第 2 断面第 1级的高程「x」不是数字，请改正！"},
      {"Form1E", 0, Cell("Text0", 4), "九", "9", "第 4 断面起点以下的面积「九」不是数字，请改正！"},
      {"Form1G", 0, "Text1", "9", "2", "第 1 座栏河建筑物所在的断面号 9 不在 0 至 N=4 之间，请改正！"},
      {"Form1G", 1, "Text2", "", "0.355", "流量系数未输入"},
      {"Form1G", 2, "Text3", "nan", "0.95", "桥或陂的侧收缩系数「nan」不是数字，请改正！"},
      {"Form1H", 0, Cell("Text0", 2), "", "10", "第 2 跨的宽度未输入"},
      {"Form1H", 1, Cell("Text1", 2), "-", "37.8", "第 2 跨的跨底高程「-」不是数字，请改正！"},
      {"Form1H", 2, Cell("Text0", 1), "1e40", "40", "第 1 跨的宽度 1e40 超出单精度实数的范围，请改正！"},
      // What the computation would refuse, in the words of its data check.
      {"Form1C", 0, Cell("Text1", 2), "-400", "400", "第 2 河段的长度 L=-400 不能为负数，请改正！"},
      {"Form1C", 0, Cell("Text3", 2), "0", "0.033", "第 2 河段的主槽糙率 0 须大于 0，请改正！"},
      {"Form1D", 2, Cell("Text0", 1), "35", "37", "第 2 断面第 1 级的高程 35 不高于下一级的 36，各级高程须逐级升高，请改正！"},
      {"Form1D", 3, Cell("Text1", 2), "-5", "40", "第 3 断面第 2 级的主槽宽 -5 是负数，请改正！"},
      {"Form1E", 0, Cell("Text0", 2), "-1", "7", "第 2 断面起点水位以下的面积 -1 不能为负数，请改正！"},
      {"Form1G", 1, "Text2", "-0.355", "0.355", "第 2 座栏河建筑物的流量系数 M=-0.355 不能为负数，请改正！"},
      {"Form1G", 2, "Text3", "-1", "0.95", "第 3 座栏河建筑物的侧收缩系数 EE1=-1 不能为负数，请改正！"},
      {"Form1H", 1, Cell("Text0", 2), "-12", "12", "第 2 座栏河建筑物的第 2 跨宽度 B=-12 不能为负数，请改正！"},
  };
  const std::pair<const char*, int> walk[] = {
      {"Form1A", 0}, {"Form1B", 0}, {"Form1C", 0}, {"Form1D", 0}, {"Form1D", 1}, {"Form1D", 2},
      {"Form1D", 3}, {"Form1D", 4}, {"Form1E", 0}, {"Form1F", 0}, {"Form1G", 0}, {"Form1G", 1},
      {"Form1G", 2}, {"Form1H", 0}, {"Form1H", 1}, {"Form1H", 2}};
  for (const BoxCase& c : cases) {
    Session s(p);
    const std::string before = Bytes(s.path);
    for (const auto& [form, showing] : walk) {
      if (QString(form) != c.form || showing != c.showing) {
        s.ui.ExpectForm(form, Fill({}));
        continue;
      }
      s.ui.ExpectForm(form, Fill({{c.box, c.bad}}));
      s.ui.ExpectForm(form, Fill({{c.box, c.good}}));
    }
    s.main->Run("Data2");
    EXPECT_TRUE(s.ui.Messages().contains(c.message))
        << c.message.toStdString() << " in\n" << s.ui.Messages().join("\n").toStdString();
    EXPECT_EQ(DataOf(s.app->project()), DataOf(p)) << c.message.toStdString();
    EXPECT_EQ(Bytes(s.path), before) << c.message.toStdString();
  }
}

// Cancel in any dialog or prompt of a walk ends it: one message, and the project, its computed
// flag and its file stay as they were (after New too, whose file is never written).
TEST(BadAnswers, CancelEndsTheWalkAndKeepsNothing) {
  const Project structures = ExampleWithStructures();
  Project spans = SmallRiver();  // one structure of 31 spans: the walk asks for span 31
  spans.Bridge = backwater::kYes;
  spans.K4 = 1;
  spans.MCC = 31;
  spans.DimensionStructures();
  SetStructure(spans, 1, 1, kBridgeKind, 0.355f, 0.9f, std::vector<Span>(31, {4, 34.5f}));
  const auto cancel = Fill({}, "Command2");
  // The check walk's dialogs confirmed up to (not including) the `n`-th.
  auto confirm = [](ScriptedUi& ui, const std::vector<const char*>& forms, size_t n) {
    for (size_t k = 0; k < n; ++k) ui.ExpectForm(forms[k], Fill({}));
  };
  const std::vector<const char*> long_ = {"Form1A", "Form1B", "Form1C", "Form1D", "Form1D", "Form1D",
                                         "Form1D", "Form1D", "Form1E", "Form1F", "Form1G", "Form1G",
                                         "Form1G", "Form1H", "Form1H", "Form1H"};
  const std::vector<const char*> short_ = {"Form1A", "Form1B", "Form1C", "Form1D", "Form1D",
                                          "Form1E", "Form1F", "Form1G", "Form1H"};
  using Case = backwater::testing::CancelCase<Project>;
  const std::vector<Case> cases = {
      {"Form1A of the check walk", &structures, "Data2",
       [&](ScriptedUi& ui, const QString&) { ui.ExpectForm("Form1A", Fill({{"Text6", "99"}}, "Command2")); }},
      {"Form1G after an OK that found a box empty", &structures, "Data2",
       [&](ScriptedUi& ui, const QString&) {
         confirm(ui, long_, 11);
         ui.ExpectForm("Form1G", Fill({{"Text2", ""}}));
         ui.ExpectForm("Form1G", cancel);
       }},
      {"Form1H of the last structure", &structures, "Data2",
       [&](ScriptedUi& ui, const QString&) {
         confirm(ui, long_, 15);
         ui.ExpectForm("Form1H", cancel);
       }},
      {"the prompt of span 31", &spans, "Data2",
       [&](ScriptedUi& ui, const QString&) {
         confirm(ui, short_, short_.size());
         ui.AnswerInput("5", "B( 1 座, 31 跨)=");
         ui.CancelInput("D( 1 座, 31 跨)=");
       }},
      {"Form1C of New", &structures, "mnuNew",
       [&](ScriptedUi& ui, const QString& newFile) {
         ui.AnswerFile(newFile);
         ui.ExpectForm("Form1A", Fill(backwater::testing::HeaderBoxes(structures)));
         ui.ExpectForm("Form1B", Fill(backwater::testing::CountBoxes(structures)));
         ui.AnswerMessage(platform::Yes, "是否要分开主边槽");
         ui.ExpectForm("Form1C", cancel);
       }},
  };
  for (const Case& c : cases) {
    Session s(*c.p);
    backwater::testing::RunCancelled(s, c, [](const Project& p) { return DataOf(p); });
  }
}

TEST(BadAnswers, SpanPromptsBeyondTheTable) {
  // One structure of 31 spans: the walk asks the width and elevation of span 31.
  Project p = SmallRiver();
  p.Bridge = backwater::kYes;
  p.K4 = 1;
  p.MCC = 31;
  p.DimensionStructures();
  std::vector<Span> spans(31, {4, 34.5f});
  SetStructure(p, 1, 1, kBridgeKind, 0.355f, 0.9f, spans);
  Session s(p);
  const std::string before = Bytes(s.path);
  for (const char* form : {"Form1A", "Form1B", "Form1C", "Form1D", "Form1D", "Form1E", "Form1F",
                           "Form1G", "Form1H"})
    s.ui.ExpectForm(form, Fill({}));
  s.ui.AnswerInputs({"", "abc", "1e39", "4"});
  s.ui.AnswerInputs({"nan", "34.5"});
  s.main->Run("Data2");
  const QStringList said = s.ui.Messages();
  EXPECT_TRUE(said.contains("未输入数字，请重新输入。")) << said.join("\n").toStdString();
  EXPECT_TRUE(said.contains("「abc」不是数字，请重新输入。"));
  EXPECT_TRUE(said.contains("1e39 超出单精度实数的范围，请重新输入。"));
  EXPECT_TRUE(said.contains("「nan」不是数字，请重新输入。"));
  EXPECT_EQ(DataOf(s.app->project()), DataOf(p));
  EXPECT_EQ(Bytes(s.path), before);
}

TEST(BadAnswers, AddALevelPrompts) {
  const Project p = ExampleWithStructures();
  Session s(p);
  s.ui.AnswerInputs({"abc", "9", "-1", "3"});   // the section: text, beyond N, negative, then 3
  s.ui.AnswerInputs({"", "-0.5", "0.5"});       // the height: empty, not positive, then 0.5
  s.ui.AnswerInputs({"-2", "46"});              // the actual main width: negative, then 46
  s.ui.AnswerInputs({"1e39", "17"});            // the actual side width
  s.ui.AnswerInputs({"39", "40.5"});            // the elevation: not above the top, then 40.5
  s.ui.AnswerInputs({"46", "17"});              // the widths checked
  s.ui.AnswerMessage(platform::No, "是否还要其它断面");
  s.ui.AnswerMessage(platform::No, "是否要重新输入新的文件名");
  s.main->Run("Data4");
  EXPECT_EQ(s.ui.log().back().text, "已加高和保存完毕");
  EXPECT_EQ(s.ui.Messages().filter("请重新输入").size(), 8) << s.ui.Messages().join("\n").toStdString();
  Project expected = p;
  backwater::AppendLevel(expected, 3, 40.5f, 46, 17);
  EXPECT_EQ(DataOf(s.app->project()), DataOf(expected));
  EXPECT_EQ(DataOf(*LoadProjectFile(s.path.toStdString(), nullptr)), DataOf(expected));
}

// Cancel in the add-a-level tool ends it without writing or keeping anything; its first
// proposal after Open is a section it can raise.
TEST(BadAnswers, CancelEndsTheAddALevelTool) {
  const Project p = ExampleWithStructures();
  Session s(p);
  const std::string before = Bytes(s.path);
  s.ui.ClearLog();
  s.ui.AnswerInputs({"3", "0.5"});
  s.ui.CancelInput("wid=");
  s.main->Run("Data4");
  EXPECT_TRUE(s.ui.ScriptDone());
  EXPECT_EQ(s.ui.log().front().defaultText, "4");  // section 4 (N), not N + 1
  EXPECT_EQ(s.ui.log().back().ToString(),
            QStringLiteral("message|提示框|%1|0|0").arg(common::kWalkCancelled));
  EXPECT_EQ(DataOf(s.app->project()), DataOf(p));
  EXPECT_EQ(Bytes(s.path), before);
}
