// Bad answers in every dialog box and prompt of the culvert: empty, cancelled, text, a huge
// number, a negative count, values that would make the analysis divide by zero. Each gets
// its message and is asked again; a cancel ends the walk with a word that nothing was kept,
// except in the check walk's header, where the walk goes on with the header as it was. The
// project in memory and its file are the same as before whatever the engineer then enters.
#include <gtest/gtest.h>

#include <QDialog>
#include <map>

#include "common/messages.h"
#include "common/textfile.h"
#include "culvert/app.h"
#include "culvert/project_file.h"
#include "platform/canvas.h"
#include "tests/support/case_name.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace culvert {
namespace {

using testing_support::Click;
using testing_support::ControlText;
using testing_support::ScriptedUi;
using testing_support::SetControlText;

// The steps of a walk of the one-cell example, in the order it asks them.
enum Step { kHeader, kSpan, kLeftWall, kRightWall, kBottomSlab, kTopSlab, kRightWallTable, kLeftWallTable };

// The example's answers: the header's boxes, the three prompts, and the one box of each
// table that the input walk fills (2 t/m down on the top slab, up on the bottom slab).
const std::map<int, QString> kHeaderBoxes = {{1, "例一"}, {2, "1"}, {3, "2"}, {4, "0.3"}, {5, "0.4"}};
const QString kPromptAnswers[] = {"3", "0.3", "0.3"};
const std::map<int, std::map<int, QString>> kTableBoxes = {{kBottomSlab, {{1, "-2"}}}, {kTopSlab, {{1, "2"}}}};

struct BadAnswer {
  const char* name;
  const char* walk;  // Input1 or Data2
  Step step;
  int box;            // the box of a dialog (0 for a prompt)
  const char* bad;    // nullptr: Cancel
  QStringList again;  // re-entry answers an empty header box asks for
  QString says;       // the message it gets ("" for none)
  int partner = 0;    // a box filled with it (a load whose place is off the member)
  const char* partnerText = "";
};

void PrintTo(const BadAnswer& b, std::ostream* os) { *os << b.name; }

class BadAnswers : public ::testing::TestWithParam<BadAnswer> {
 protected:
  void SetUp() override {
    ui.Install();
    main.Page().SetSurface(&page);
    ui.AnswerFile(path);
    main.Run("mnuNew");
    Script("Input1", nullptr);
    main.Run("Input1");
    ASSERT_TRUE(ui.ScriptDone());
    ui.ClearLog();
  }
  void TearDown() override { main.Page().SetSurface(nullptr); }

  std::string Bytes() const { return common::ReadBytes(path.toStdString()).value_or("(none)"); }

  // The walk's answers, with the bad one (when given) where it belongs.
  void Script(const QString& walk, const BadAnswer* bad) {
    const bool input = walk == "Input1";
    for (int s = kHeader; s <= kLeftWallTable; ++s) {
      const bool here = bad != nullptr && bad->step == s;
      if (s >= kSpan && s <= kRightWall) {
        if (here && bad->bad == nullptr) {
          ui.CancelInput();
          return;  // the walk ends here
        }
        if (here) ui.AnswerInput(bad->bad);
        ui.AnswerInput(kPromptAnswers[s - kSpan]);
        continue;
      }
      const char* form = s == kHeader ? "Form1A" : s <= kTopSlab ? "Form8" : "Form7";
      if (here && bad->bad == nullptr) {
        ui.ExpectForm(form, [](QDialog* d) { Click(d, "Command2"); });
        if (s == kHeader && !input) continue;  // the check walk goes on with the header kept
        return;
      }
      std::map<int, QString> good;
      if (s == kHeader && input) good = kHeaderBoxes;
      else if (input && kTableBoxes.count(s)) good = kTableBoxes.at(s);
      ui.ExpectForm(form, [good, here, bad](QDialog* d) {
        for (const auto& [box, text] : good) SetControlText(d, QStringLiteral("Text%1").arg(box), text);
        if (here) {
          std::map<QString, QString> kept;
          auto put = [&](int box, const QString& text) {
            const QString name = QStringLiteral("Text%1").arg(box);
            kept.emplace(name, ControlText(d, name));
            SetControlText(d, name, text);
          };
          if (bad->partner != 0) put(bad->partner, bad->partnerText);
          put(bad->box, bad->bad);
          Click(d, "Command1");
          if (d->result() == QDialog::Accepted) return;  // taken by its re-entry box
          for (const auto& [name, text] : kept) SetControlText(d, name, text);
        }
        Click(d, "Command1");
      });
      if (here)
        for (const QString& a : bad->again) ui.AnswerInput(a);
    }
  }

  testing_support::TempProgramFolder folder;
  ScriptedUi ui;
  shell::MainWindow main{CulvertApp::MakeProfile()};
  CulvertApp app{main};
  platform::RecordingSurface page;
  const QString path = folder.File("例一.Txt");
};

TEST_P(BadAnswers, GetTheirMessageAndLeaveProjectAndFile) {
  const BadAnswer& c = GetParam();
  const std::string text = ProjectText(app.project());
  const std::string bytes = Bytes();
  Script(c.walk, &c);
  main.Run(c.walk);
  EXPECT_TRUE(ui.ScriptDone());
  const QStringList said = ui.Messages();
  const QString closing = QString(c.walk) == "Input1" ? "资料已输完。" : "资料已校对完,可进行运算。";
  if (c.bad == nullptr) {
    // A cancel that ends the walk says so once; one the walk goes on after says nothing.
    EXPECT_EQ(said, QStringList{c.says.isEmpty() ? closing : c.says});
  } else {
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.first(), c.says) << said.join("\n").toStdString();
    EXPECT_EQ(said.last(), closing);
  }
  EXPECT_EQ(ProjectText(app.project()), text);
  EXPECT_EQ(Bytes(), bytes);
}

const QString kNotANumber = QStringLiteral("输入的不是数，请重新输入。");
const QString kTopSlabBad = QStringLiteral("箱涵顶板厚应为大于0的数（两孔及以上的箱涵可为0，即无顶板），请改正。");

INSTANTIATE_TEST_SUITE_P(
    Culvert, BadAnswers,
    ::testing::Values(
        // The header dialog: a box left empty is asked for in its re-entry box at once.
        BadAnswer{"name empty", "Data2", kHeader, 1, "", {"", "例一"}, "工程名称未输入"},
        BadAnswer{"name with a double quote", "Data2", kHeader, 1, "例\"一", {}, "工程名称不能为空，也不能有双引号或换行，请改正。"},
        BadAnswer{"cells empty, re-entry text", "Input1", kHeader, 2, "", {"一", "1"}, "箱涵孔数未输入"},
        BadAnswer{"cells text", "Input1", kHeader, 2, "孔", {}, "箱涵孔数应为1至16382之间的整数，请改正。"},
        BadAnswer{"cells negative", "Input1", kHeader, 2, "-1", {}, "箱涵孔数应为1至16382之间的整数，请改正。"},
        BadAnswer{"cells huge", "Input1", kHeader, 2, "1e39", {}, "箱涵孔数应为1至16382之间的整数，请改正。"},
        BadAnswer{"height zero", "Data2", kHeader, 3, "0", {}, "箱涵孔轴线高应为大于0的数，请改正。"},
        BadAnswer{"height empty, re-entry huge", "Data2", kHeader, 3, "", {"1e39", "2"}, "箱涵孔轴线高未输入"},
        BadAnswer{"top slab huge", "Data2", kHeader, 4, "1e39", {}, "箱涵顶板厚超出实数范围，请改正。"},
        BadAnswer{"top slab NaN", "Data2", kHeader, 4, "nan", {}, kTopSlabBad},
        BadAnswer{"top slab zero in one cell", "Input1", kHeader, 4, "0", {}, kTopSlabBad},
        BadAnswer{"bottom slab negative", "Input1", kHeader, 5, "-0.4", {}, "箱涵底板厚应为大于0的数，请改正。"},
        // The prompts: each bad answer is said and asked again.
        BadAnswer{"span empty", "Data2", kSpan, 0, "", {}, kNotANumber},
        BadAnswer{"span text", "Input1", kSpan, 0, "三米", {}, kNotANumber},
        BadAnswer{"span zero", "Data2", kSpan, 0, "0", {}, "第 1 孔的孔轴线宽应为大于0的数，请重新输入。"},
        BadAnswer{"span huge", "Data2", kSpan, 0, "1e39", {}, "第 1 孔的孔轴线宽超出实数范围，请重新输入。"},
        BadAnswer{"span NaN", "Input1", kSpan, 0, "nan", {}, kNotANumber},
        BadAnswer{"wall negative", "Data2", kLeftWall, 0, "-0.3", {}, "第 1 节点的上直墙的厚不能为负数，请重新输入。"},
        BadAnswer{"wall infinite", "Input1", kRightWall, 0, "inf", {}, kNotANumber},
        // The load tables: a value beyond a real or a place off the member keeps the table open.
        BadAnswer{"slab load huge", "Data2", kBottomSlab, 1, "1e39", {}, "均布荷载的q的数值超出实数范围，请改正。"},
        BadAnswer{"slab point off the slab", "Input1", kTopSlab, 11, "-1", {},
                  "集中(一)的A超出构件范围，应在0至3米之间，请改正。", 10, "5"},
        BadAnswer{"wall load huge", "Data2", kRightWallTable, 2, "-5e38", {}, "三角荷载(上)的q的数值超出实数范围，请改正。"},
        BadAnswer{"wall point off the wall", "Input1", kLeftWallTable, 7, "2.5", {},
                  "集中荷载(一)的A超出构件范围，应在0至2米之间，请改正。", 6, "2"},
        // Cancel ends the walk and keeps nothing of it; in the check walk's header it keeps
        // the header and the walk, completed, writes the same file as one confirmed unchanged.
        BadAnswer{"header cancelled", "Input1", kHeader, 0, nullptr, {}, common::kWalkCancelled},
        BadAnswer{"check header cancelled", "Data2", kHeader, 0, nullptr, {}, ""},
        BadAnswer{"span cancelled", "Input1", kSpan, 0, nullptr, {}, common::kWalkCancelled},
        BadAnswer{"wall cancelled", "Data2", kRightWall, 0, nullptr, {}, common::kWalkCancelled}),
    [](const auto& i) { return testing_support::CaseName(i.param.name); });

}  // namespace
}  // namespace culvert
