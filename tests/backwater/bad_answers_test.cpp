// Bad answers in every dialog box and prompt of Quarnel: empty, text, a huge number, a negative
// count, a value that would break the tables or that the computation would refuse. Each gets
// its message and is asked again; what the engineer then enters is all that stays, in memory
// and on disk. Cancel ends the walk and keeps nothing.
#include <gtest/gtest.h>

#include "backwater/app.h"
#include "backwater/project_file.h"
#include "backwater/walk.h"
#include "common/messages.h"
#include "common/textfile.h"
#include "tests/backwater/fixtures.h"
#include "tests/backwater/ui_fixtures.h"

namespace backwater {
namespace {

using testing::Boxes;
using testing::Cell;
using testing::Fill;
using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

std::string Bytes(const QString& path) { return common::ReadBytes(path.toStdString()).value_or("missing"); }

// A project opened in a fresh Quarnel, with the path of its file.
struct Session : testing::OpenedSession<QuarnelApp> {
  Session(const Project& p, const QString& name)
      : OpenedSession(name, [&p](const std::string& f) { return SaveProjectFile(f, p, nullptr); }) {}
};

// One bad answer typed into a box of a dialog of the check walk.
struct BoxCase {
  const char* form;  // the dialog
  int showing;       // which showing of it (Form1D: the section)
  QString box, bad, good;
  QString message;
};

TEST(BadAnswers, DialogBoxesOfTheCheckWalk) {
  const Project p = testing::Example1();  // main and side channel apart
  const std::vector<BoxCase> cases = {
      {"Form1A", 0, "Text1", "", "例一", "工程名称未输入，现用 0 代替，请改正！"},
      {"Form1A", 0, "Text1", "例\"一", "例一", "工程名称不能含有双引号 \"，请改正！"},
      {"Form1A", 0, "Text6", "", "34.8", "河口起推水位未输入，现用 0 代替，请改正！ "},
      {"Form1A", 0, "Text6", "高", "34.8", "河口起推水位「高」不是数字，请改正！"},
      {"Form1A", 0, "Text4", "1e39", "1.1", "动能修正系数 1e39 超出单精度实数的范围，请改正！"},
      {"Form1C", 0, Cell("Text0", 1), "甲\"村", "甲村", "第 1 断面的地点不能含有双引号 \"，请改正！"},
      {"Form1C", 0, Cell("Text1", 2), "四百", "400", "第 2 河段的长度「四百」不是数字，请改正！"},
      {"Form1C", 0, Cell("Text2", 3), "1e40", "190", "第 3 河段的流量 1e40 超出单精度实数的范围，请改正！"},
      {"Form1C", 0, Cell("Text4", 4), "", "0.04", "第 4 河段的边粗率未输入，现用 0 代替，请改正！"},
      {"Form1D", 2, Cell("Text0", 1), "x", "37", "第 2 断面第 1级的高程「x」不是数字，请改正！"},
      {"Form1D", 3, Cell("Text2", 3), "", "16", "第 3 断面第 3级的边槽宽未输入，现用 0 代替，请改正！"},
      {"Form1E", 0, Cell("Text0", 4), "九", "9", "第 4 断面起点以下的面积「九」不是数字，请改正！"},
      // What the computation would refuse, in the words of its data check.
      {"Form1C", 0, Cell("Text1", 3), "-400", "400", "第 3 河段的长度 L=-400 不能为负数，请改正！"},
      {"Form1C", 0, Cell("Text3", 1), "0", "0.033", "第 1 河段的主槽糙率 0 须大于 0，请改正！"},
      {"Form1C", 0, Cell("Text4", 2), "-0.04", "0.04", "第 2 河段的边槽糙率 -0.04 须大于 0（分开主边槽），请改正！"},
      {"Form1D", 1, Cell("Text0", 3), "37", "39.5", "第 1 断面第 3 级的高程 37 不高于下一级的 37，各级高程须逐级升高，请改正！"},
      {"Form1D", 4, Cell("Text2", 0), "-12", "12", "第 4 断面第 0 级的边槽宽 -12 是负数，请改正！"},
      {"Form1E", 0, Cell("Text0", 0), "-5", "5", "第 0 断面起点水位以下的面积 -5 不能为负数，请改正！"},
  };
  for (const BoxCase& c : cases) {
    Session s(p, "例一.Lia");
    const std::string before = Bytes(s.path);
    const std::pair<const char*, int> walk[] = {{"Form1A", 0}, {"Form1B", 0}, {"Form1C", 0},
                                                {"Form1D", 0}, {"Form1D", 1}, {"Form1D", 2},
                                                {"Form1D", 3}, {"Form1D", 4}, {"Form1E", 0}};
    for (const auto& [form, showing] : walk) {
      if (QString(form) != c.form || showing != c.showing) {
        s.ui.ExpectForm(form, Fill({}));
        continue;
      }
      s.ui.ExpectForm(form, Fill({{c.box, c.bad}}));
      s.ui.ExpectForm(form, Fill({{c.box, c.good}}));
    }
    s.main->Run("Data2");
    EXPECT_TRUE(s.ui.Messages().contains(c.message)) << c.message.toStdString() << " in\n"
                                                   << s.ui.Messages().join("\n").toStdString();
    EXPECT_EQ(testing::DataOf(s.app->project()), testing::DataOf(p)) << c.message.toStdString();
    EXPECT_EQ(Bytes(s.path), before) << c.message.toStdString();
  }
}

// Counts in the header and level-count dialogs of New: a negative or oversized count is said.
TEST(BadAnswers, CountsOfNew) {
  const Project p = testing::TwoSections();
  struct Case {
    const char* form;
    QString box, bad, message;
  };
  const Case cases[] = {
      {"Form1A", "Text2", "-1", "河道断面数 -1 不能为负数，请改正！"},
      {"Form1A", "Text3", "1e6", "所有断面中最多级数 1000000 超出整数范围，请改正！"},
      {"Form1A", "Text2", "-0.6", "河道断面数 -0.6 不能为负数，请改正！"},
      {"Form1A", "Text2", "0", "河道断面数 N=0，至少要有一个河段（N 由 1 起），请改正！"},
      {"Form1A", "Text3", "0", "所有断面中最多级数 MN=0，每个断面至少 2 级（MN 至少为 1），请改正！"},
      {"Form1B", Cell("Text0", 1), "-1", "第 1 断面的级数 M=-1，须在 1 至 MN=1 之间（每个断面至少 2 级），请改正！"},
      {"Form1B", Cell("Text0", 0), "2", "第 0 断面的级数 M=2，须在 1 至 MN=1 之间（每个断面至少 2 级），请改正！"},
      {"Form1B", Cell("Text0", 1), "0", "第 1 断面的级数 M=0，须在 1 至 MN=1 之间（每个断面至少 2 级），请改正！"},
  };
  for (const Case& c : cases) {
    ScriptedUi ui;
    ui.Install();
    testing::Boxes header = testing::HeaderBoxes(p), counts = testing::CountBoxes(p);
    testing::Boxes& boxes = QString(c.form) == "Form1A" ? header : counts;
    testing::Boxes badBoxes = boxes;
    badBoxes[c.box] = c.bad;
    if (QString(c.form) == "Form1A") {
      ui.ExpectForm("Form1A", Fill(badBoxes));
      ui.ExpectForm("Form1A", Fill(header));
      ui.ExpectForm("Form1B", Fill(counts));
    } else {
      ui.ExpectForm("Form1A", Fill(header));
      ui.ExpectForm("Form1B", Fill(badBoxes));
      ui.ExpectForm("Form1B", Fill(counts));
    }
    ui.AnswerMessage(platform::No, "是否要分开主边槽");
    ui.ExpectForm("Form1C", Fill(testing::ReachBoxes(p)));
    ui.ExpectForm("Form1D", Fill(testing::LevelBoxes(p, 0)));
    ui.ExpectForm("Form1D", Fill(testing::LevelBoxes(p, 1)));
    ui.ExpectForm("Form1E", Fill(testing::AreaBoxes(p)));
    Project work;
    RunSectionWalk(work);
    bool said = false;
    for (const QString& m : ui.Messages()) said = said || m.contains(c.message);
    EXPECT_TRUE(said) << c.message.toStdString() << " in\n" << ui.Messages().join("\n").toStdString();
    EXPECT_EQ(testing::DataOf(work), testing::DataOf(p)) << c.message.toStdString();
  }
}

// The prompts beyond the dialogs: an empty, textual, huge or out-of-range answer, or one the
// computation would refuse, is said and asked again.
TEST(BadAnswers, PromptsOfTheWalk) {
  Project p = testing::Header("长河", 40, 3, 1, 0, 100.5f, kNo);
  p.AA2[0] = "河口";
  for (int i = 0; i <= 40; ++i) {
    testing::SetSection(p, i, {{static_cast<Real>(100 + 0.1 * i), 20, 0},
                               {static_cast<Real>(101 + 0.1 * i), 20, 0}}, 4);
    if (i > 0) testing::SetReach(p, i, "断面" + std::to_string(i), 100, 50, 0.03f);
  }
  ScriptedUi ui;
  ui.Install();
  ui.OnForm("Form1D", [&](QDialog* d) {
    const int i = testing_support::ControlText(d, "Label4").section(' ', 1, 1).toInt();
    Fill(testing::LevelBoxes(p, i))(d);
  });
  ui.ExpectForm("Form1A", Fill(testing::HeaderBoxes(p)));
  ui.ExpectForm("Form1B", Fill(testing::CountBoxes(p)));
  ui.AnswerInputs({"", "四", "1e39", "-1", "4", "1"});
  ui.AnswerMessage(platform::No, "是否要分开主边槽");
  ui.ExpectForm("Form1C", Fill(testing::ReachBoxes(p)));
  ui.AnswerInputs({"断\"面", "断面40", "-100", "100", "50", "0", "0.03"});
  ui.ExpectForm("Form1E", Fill(testing::AreaBoxes(p)));
  ui.AnswerInputs({"abc", "-4", "4"});
  Project work;
  RunSectionWalk(work);
  EXPECT_EQ(testing::DataOf(work), testing::DataOf(p));
  EXPECT_EQ(ui.Messages(), QStringList({"未输入数字，请重新输入。", "「四」不是数字，请重新输入。",
                                        "1e39 超出单精度实数的范围，请重新输入。",
                                        "第 40 断面的级数 M=-1，须在 1 至 MN=3 之间（每个断面至少 2 级），请重新输入。",
                                        "第 40 断面的级数 M=4，须在 1 至 MN=3 之间（每个断面至少 2 级），请重新输入。",
                                        "是否要分开主边槽",
                                        "地点名称不能含有双引号 \"，请重新输入。",
                                        "第 40 河段的长度 L=-100 不能为负数，请重新输入。",
                                        "第 40 河段的主槽糙率 0 须大于 0，请重新输入。",
                                        "「abc」不是数字，请重新输入。",
                                        "第 40 断面起点水位以下的面积 -4 不能为负数，请重新输入。"}));
}

// Cancel in any dialog or prompt of a walk ends it: one message, and the project, its computed
// flag and its file stay as they were (after New too, whose file is never written).
TEST(BadAnswers, CancelEndsTheWalkAndKeepsNothing) {
  const Project example = testing::Example1();
  const Project wide = testing::Rectangular(44, 100, 0.001, 20, 0.03f, 50, 1);
  const auto cancel = Fill({}, "Command2");
  using Case = testing::CancelCase<Project>;
  const std::vector<Case> cases = {
      {"Form1A of the check walk", &example, "Data2",
       [&](ScriptedUi& ui, const QString&) { ui.ExpectForm("Form1A", Fill({{"Text6", "99"}}, "Command2")); }},
      {"Form1D of section 2 after two good ones", &example, "Data2",
       [&](ScriptedUi& ui, const QString&) {
         for (const char* form : {"Form1A", "Form1B", "Form1C", "Form1D", "Form1D"})
           ui.ExpectForm(form, Fill({}));
         ui.ExpectForm("Form1D", Fill({{Cell("Text1", 0), "21"}}, "Command2"));
       }},
      {"the prompt of the place of section 40", &wide, "Data2",
       [&](ScriptedUi& ui, const QString&) {
         for (const char* form : {"Form1A", "Form1B", "Form1C"}) ui.ExpectForm(form, Fill({}));
         ui.CancelInput("AA2( 40 )=");
       }},
      {"the prompt of the level count of section 40 in New", &wide, "mnuNew",
       [&](ScriptedUi& ui, const QString& newFile) {
         ui.AnswerFile(newFile);
         ui.ExpectForm("Form1A", Fill(testing::HeaderBoxes(wide)));
         ui.ExpectForm("Form1B", Fill(testing::CountBoxes(wide)));
         ui.AnswerInput("abc", "M( 40 )=");  // a wrong answer is still said and asked again
         ui.CancelInput("M( 40 )=");
       }},
      {"Form1E of New", &example, "mnuNew",
       [&](ScriptedUi& ui, const QString& newFile) {
         ui.AnswerFile(newFile);
         ui.ExpectForm("Form1A", Fill(testing::HeaderBoxes(example)));
         ui.ExpectForm("Form1B", Fill(testing::CountBoxes(example)));
         ui.AnswerMessage(platform::Yes, "是否要分开主边槽");
         ui.ExpectForm("Form1C", Fill(testing::ReachBoxes(example)));
         for (int i = 0; i <= example.N; ++i) ui.ExpectForm("Form1D", Fill(testing::LevelBoxes(example, i)));
         ui.ExpectForm("Form1E", cancel);
       }},
  };
  for (const Case& c : cases) {
    Session s(*c.p, "河.Lia");
    testing::RunCancelled(s, c, [](const Project& p) { return testing::DataOf(p); });
  }
}

// The add-a-level tool's prompts: every bad answer is said and asked again; the raised section
// is what the good answers make of it, in memory and in the file.
TEST(BadAnswers, PromptsOfTheAddALevelTool) {
  Project p = testing::TwoSections();
  p.Z(0, 1) = p.Z(0, 0) + 0;  // section 0's top two levels share one elevation
  Session s(p, "河.Lia");
  s.ui.ClearLog();
  s.ui.AnswerInputs({"", "一", "9", "-1", "0", "1"});               // the section
  s.ui.AnswerInputs({"0", "-0.5", "高", "1e39", "0.5"});              // the height
  s.ui.AnswerInputs({"38", "38.5"});                                 // the elevation
  s.ui.AnswerInputs({"-1", "52.5"});                                 // the main width
  s.ui.AnswerMessage(platform::No, "是否还要其它断面");
  s.ui.AnswerMessage(platform::Yes, "是否要重新输入新的文件名");
  s.ui.CancelFile();  // a cancelled name keeps the project's file
  s.main->Run("Data4");
  const QStringList said = s.ui.Messages();
  EXPECT_EQ(said.mid(0, 11),
            QStringList({"未输入数字，请重新输入。", "「一」不是数字，请重新输入。",
                         "断面号 9 不在 0 至 1 之间，请重新输入。",
                         "断面号 -1 不在 0 至 1 之间，请重新输入。",
                         "第 0 断面最高两级的高程相同，无法按比例外延，请重新输入。",
                         "加高的高度须大于 0（现为 0），请重新输入。",
                         "加高的高度须大于 0（现为 -0.5），请重新输入。",
                         "「高」不是数字，请重新输入。", "1e39 超出单精度实数的范围，请重新输入。",
                         "加高后的高程须高于现最高级的 38，请重新输入。",
                         "槽宽不能为负数，请重新输入。"}));
  EXPECT_EQ(s.app->project().M[1], 2);
  EXPECT_EQ(s.app->project().Z(1, 2), 38.5f);
  EXPECT_EQ(s.app->project().BY(1, 2), 52.5f);
  EXPECT_EQ(s.app->project().FilePath, s.path.toStdString());
  EXPECT_EQ(Bytes(s.path), ProjectFileBytes(s.app->project()));
}

// Cancel in the add-a-level tool ends it, in its first prompt or in a later pass: nothing of
// it is written or kept. Its first proposal after Open is a section it can raise.
TEST(BadAnswers, CancelEndsTheAddALevelTool) {
  const Project p = testing::Example1();
  const std::vector<std::pair<QString, QStringList>> cases = {
      {"No=", {}},
      {"主槽宽度", {"2", "0.5", "41"}},  // a second pass, cancelled in its main width
  };
  for (const auto& [at, before] : cases) {
    Session s(p, "例一.Lia");
    const std::string bytes = Bytes(s.path);
    s.ui.ClearLog();
    if (!before.isEmpty()) {
      s.ui.AnswerInputs({"1", "0.5", "40", "60", "18"});
      s.ui.AnswerMessage(platform::Yes, "是否还要其它断面");
      s.ui.AnswerInputs(before);
    }
    s.ui.CancelInput(at);
    s.main->Run("Data4");
    EXPECT_TRUE(s.ui.ScriptDone()) << at.toStdString();
    EXPECT_EQ(s.ui.log().front().defaultText, "4");  // section 4 (N), not N + 1
    EXPECT_EQ(s.ui.log().back().ToString(),
              QStringLiteral("message|提示框|%1|0|0").arg(common::kWalkCancelled));
    EXPECT_EQ(testing::DataOf(s.app->project()), testing::DataOf(p)) << at.toStdString();
    EXPECT_EQ(Bytes(s.path), bytes) << at.toStdString();
  }
}

}  // namespace
}  // namespace backwater
