// Bad answers in every prompt of Tamsery's scheme loop and New: empty, cancelled, text, a huge
// number, a negative or oversized step, values whose section has no flow. Each gets its message
// and the project, in memory and on disk, and the report stay as they were.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <memory>
#include <optional>

#include "common/messages.h"
#include "common/textfile.h"
#include "open_channel/app.h"
#include "open_channel/project_file.h"
#include "open_channel/windows.h"
#include "shell/mainwindow.h"
#include "tests/open_channel/fixtures.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace open_channel {
namespace {

using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

std::string Bytes(const QString& path) { return common::ReadBytes(path.toStdString()).value_or("missing"); }

const QString kCancel = "<cancel>";
const QString kNotANumber = "输入的不是数值，请重新输入。";

// The good answers of each kind's prompts, in order.
QStringList GoodAnswers(int kind) {
  switch (kind) {
    case kBestSection: return {"1", "5", "0.001", "0.02"};                          // M Q J n
    case kDepthsForWidths: return {"1", "5", "0.001", "0.02", "1", "2", "0.5"};     // ... B1 B2 F
    case kWidthsForDepths: return {"1", "5", "0.001", "0.02", "0.5", "1", "0.25"};  // ... H1 H2 F
    case kDischarge: return {"1", "0.001", "0.02", "2", "1"};                       // M J n B H
    case kSlope: return {"1", "5", "0.02", "2", "1"};                               // M Q n B H
    default: return {"1", "5", "0.001", "2", "1"};                                  // M Q J B H
  }
}

// Tamsery with a project of one scheme opened from a.Dat.
struct Session {
  TempProgramFolder folder;
  ScriptedUi ui;
  std::unique_ptr<shell::MainWindow> window;
  TamseryApp* app;
  QString path;

  Session() {
    ui.Install();
    window = std::make_unique<shell::MainWindow>(TamseryApp::MakeProfile());
    app = new TamseryApp(*window);
    Project p;
    p.Mane = "渠道";
    p.NS = 1;
    testing::DischargeScheme(p, 1);
    path = folder.File("a.Dat");
    EXPECT_TRUE(SaveProjectFile(path.toStdString(), p, nullptr));
    ui.AnswerFile(path);
    window->Run("mnuOpen");
  }
};

struct Case {
  int kind;        // 0: the scheme choice closed without one
  int prompt;      // which prompt gets the bad answer
  QString bad;     // kCancel for a cancel
  QString message;  // contained in a message shown; empty: none shown
  bool askedAgain;  // asked again (then cancelled); otherwise the scheme is refused
};

TEST(BadAnswers, PromptsOfTheSchemeLoop) {
  const Case cases[] = {
      {kDischarge, 0, "", kNotANumber, true},
      {kDischarge, 0, "一", kNotANumber, true},
      {kDischarge, 1, "1e39", kNotANumber, true},
      {kDischarge, 2, "-1e40", kNotANumber, true},
      {kDischarge, 3, kCancel, "", false},
      {0, 0, kCancel, "", false},
      {kBestSection, 1, "0", "流量 Q 必须大于 0", false},
      {kDischarge, 2, "0", "粗率 n 必须大于 0", false},
      {kDischarge, 2, "-0.02", "粗率 n 必须大于 0", false},
      {kDischarge, 3, "-2", "底宽 B 必须大于 0", false},
      {kDischarge, 4, "0", "水深 H 必须大于 0", false},
      {kDischarge, 1, "-0.001", "比降 J 不能小于 0", false},
      {kDischarge, 0, "-100", "水力半径不大于 0", false},
      {kSlope, 0, "3e38", "数值超出单精度数的范围", false},
      {kBestSection, 2, "0", "比降 J 必须大于 0", false},
      {kDepthsForWidths, 6, "0.001", "步长 F 按厘米取整后为 0", false},
      {kDepthsForWidths, 6, "400", "超出 -327.68～327.67 米的范围", false},
      {kDepthsForWidths, 4, "-1", "底宽范围内有不大于 0 的底宽", false},
      {kWidthsForDepths, 4, "-0.5", "水深范围内有不大于 0 的水深", false},
  };
  for (const Case& c : cases) {
    const std::string what = QString("kind %1 prompt %2 answer %3").arg(c.kind).arg(c.prompt).arg(c.bad).toStdString();
    Session t;
    auto& [folder, ui, window, app, path] = t;
    const std::string file = Bytes(path), report = Bytes(folder.File("QDL-4A.out"));
    const std::string memory = ProjectFileBytes(app->project());
    const Int computed = app->project().RunOK;
    ui.ClearLog();

    ui.ExpectForm("Form7", [&](QDialog* d) {
      if (c.kind == 0) return d->reject();  // the choice closed without one
      static_cast<SchemeChoice*>(d)->List()->setCurrentRow(c.kind - 1);
      testing_support::Click(d, "Command1");
    });
    QStringList answers = GoodAnswers(c.kind).mid(0, c.prompt);
    if (c.kind != 0) answers << c.bad;
    if (c.askedAgain) answers << kCancel;
    else if (c.bad != kCancel) answers << GoodAnswers(c.kind).mid(c.prompt + 1);
    for (const QString& a : answers) a == kCancel ? ui.CancelInput() : ui.AnswerInput(a);
    window->Run("Data2");

    const QStringList said = ui.Messages();
    if (c.message.isEmpty()) {
      // A cancel says, once, that nothing of the scheme was kept.
      if (c.bad == kCancel) EXPECT_EQ(said, QStringList{common::kWalkCancelled}) << what;
      else EXPECT_FALSE(said.isEmpty()) << what;
    } else {
      EXPECT_TRUE(said.join("\n").contains(c.message)) << what << "\n" << said.join("\n").toStdString();
    }
    EXPECT_FALSE(said.contains("本次已运算完毕，注意存盘后.可进行浏览或打印")) << what;
    EXPECT_EQ(ProjectFileBytes(app->project()), memory) << what;
    EXPECT_EQ(app->project().RunOK, computed) << what;
    EXPECT_EQ(Bytes(path), file) << what;
    EXPECT_EQ(Bytes(folder.File("QDL-4A.out")), report) << what;
  }
}

// New: a cancelled file dialog or name prompt leaves the open project and its files alone.
TEST(BadAnswers, CancelledNew) {
  for (const bool atName : {false, true}) {
    Session t;
    auto& [folder, ui, window, app, path] = t;
    const std::string memory = ProjectFileBytes(app->project());
    const std::string report = Bytes(folder.File("QDL-4A.out"));
    ui.ClearLog();
    if (atName) {
      ui.AnswerFile(folder.File("b.Dat"));
      ui.CancelInput("Mane=");
    } else {
      ui.CancelFile();
    }
    window->Run("mnuNew");
    EXPECT_EQ(ProjectFileBytes(app->project()), memory) << atName;
    EXPECT_EQ(app->project().FilePath, path.toStdString()) << atName;
    EXPECT_FALSE(QFile::exists(folder.File("b.Dat"))) << atName;
    EXPECT_EQ(Bytes(folder.File("QDL-4A.out")), report) << atName;
    // A cancelled file dialog does nothing; the cancelled name prompt says nothing was kept.
    EXPECT_EQ(ui.Messages(), atName ? QStringList{common::kWalkCancelled} : QStringList{}) << atName;
  }
}

}  // namespace
}  // namespace open_channel
