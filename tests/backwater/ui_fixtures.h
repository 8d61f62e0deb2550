// Filling the backwater dialogs from a test: the boxes of a project typed into each dialog, and
// one form handler per dialog that a scripted walk can stand on.
#pragma once
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "backwater/model.h"
#include "common/messages.h"
#include "common/numtext.h"
#include "common/textfile.h"
#include "shell/mainwindow.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace backwater::testing {

using Boxes = std::map<QString, QString>;

inline QString T(double v) { return QString::fromStdString(common::TextNum(v)); }
inline QString Cell(const char* box, int k) { return QStringLiteral("%1(%2)").arg(box).arg(k); }

// Shown each dialog a script fills, before it is filled.
using Look = std::function<void(QDialog*)>;

// Types the texts into the boxes and clicks a button (OK unless told).
inline std::function<void(QDialog*)> Fill(Boxes boxes, const char* button = "Command1", Look look = {}) {
  return [boxes, button, look](QDialog* d) {
    if (look) look(d);
    for (const auto& [name, text] : boxes) testing_support::SetControlText(d, name, text);
    testing_support::Click(d, button);
  };
}

inline Boxes HeaderBoxes(const Project& p) {
  return {{"Text1", QString::fromStdString(p.ProjectName)}, {"Text2", T(p.N)}, {"Text3", T(p.MN)},
          {"Text4", T(p.A)}, {"Text5", T(p.C1)}, {"Text6", T(p.Z0)}, {"Text7", T(p.L0)}};
}

inline Boxes CountBoxes(const Project& p) {
  Boxes b;
  for (int k = 0; k <= p.N && k < 40; ++k) b[Cell("Text0", k)] = T(p.M[k]);
  return b;
}

inline Boxes ReachBoxes(const Project& p) {
  Boxes b;
  for (int k = 0; k <= p.N && k < 40; ++k) {
    b[Cell("Text0", k)] = QString::fromStdString(p.AA2[k]);
    if (k == 0) continue;
    b[Cell("Text1", k)] = T(p.L[k]);
    b[Cell("Text2", k)] = T(p.Q[k]);
    b[Cell("Text3", k)] = T(p.N0[k]);
    if (p.IsSplit()) b[Cell("Text4", k)] = T(p.NL[k]);
  }
  return b;
}

inline Boxes LevelBoxes(const Project& p, int i) {
  Boxes b;
  for (int j = 0; j <= p.Top(i) && j < 30; ++j) {
    b[Cell("Text0", j)] = T(p.Z(i, j));
    b[Cell("Text1", j)] = T(p.BY(i, j));
    if (p.IsSplit()) b[Cell("Text2", j)] = T(p.BL(i, j));
  }
  return b;
}

inline Boxes AreaBoxes(const Project& p) {
  Boxes b;
  for (int k = 0; k <= p.N && k < 40; ++k) b[Cell("Text0", k)] = T(p.Wy(k, 0));
  return b;
}

// Scripts the New walk of a project of at most 40 sections and 30 levels (no prompts).
inline void ScriptNewWalk(testing_support::ScriptedUi& ui, const Project& p, const Look& look = {}) {
  ui.ExpectForm("Form1A", Fill(HeaderBoxes(p), "Command1", look));
  ui.ExpectForm("Form1B", Fill(CountBoxes(p), "Command1", look));
  ui.AnswerMessage(p.IsSplit() ? platform::Yes : platform::No, "是否要分开主边槽");
  ui.ExpectForm("Form1C", Fill(ReachBoxes(p), "Command1", look));
  for (int i = 0; i <= p.N; ++i) ui.ExpectForm("Form1D", Fill(LevelBoxes(p, i), "Command1", look));
  ui.ExpectForm("Form1E", Fill(AreaBoxes(p), "Command1", look));
}

// The headings of a dialog (its title and the column headings Label3(k)) that do not stand on
// their own lines in their labels: a line wider than the label, or more lines than it holds.
inline QStringList CrampedHeadings(QDialog* d, const QString& title) {
  QStringList out;
  for (QLabel* l : d->findChildren<QLabel*>()) {
    if (l->objectName() != title && !l->objectName().startsWith("Label3(")) continue;
    const QFontMetrics m(l->font());
    const QStringList lines = l->text().split('\n');
    bool fits = lines.size() * m.lineSpacing() <= l->contentsRect().height() + 1;
    for (const QString& line : lines) fits = fits && m.horizontalAdvance(line) <= l->contentsRect().width();
    if (!fits) out << l->objectName() + " " + l->text();
  }
  return out;
}

// A project opened in a fresh program: its window, its application object and the path of its
// file, which `write` writes before Open reads it.
template <class App>
struct OpenedSession {
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedUi ui;
  std::unique_ptr<shell::MainWindow> main;
  App* app = nullptr;
  QString path;

  OpenedSession(const QString& name, const std::function<bool(const std::string& file)>& write) {
    ui.Install();
    main = std::make_unique<shell::MainWindow>(App::MakeProfile());
    app = new App(*main);
    path = folder.File(name);
    EXPECT_TRUE(write(path.toStdString()));
    ui.AnswerFile(path);
    main->Run("mnuOpen");
  }
};

// Where a walk is cancelled: the project opened, the command that walks, and the script up
// to and with the Cancel (given the name of a new file for New).
template <class P>
struct CancelCase {
  const char* where;
  const P* p;
  const char* command;
  std::function<void(testing_support::ScriptedUi&, const QString& newFile)> script;
};

// Runs a cancelled walk on a session of a program (its project opened) after computing the
// project, and checks that nothing of the walk was kept: the message said once and last, the
// same data (`data` gives a project's data) still computed and at its file, the file's bytes
// unchanged and no new file written.
template <class Session, class P, class Data>
void RunCancelled(Session& s, const CancelCase<P>& c, Data data) {
  auto bytes = [](const QString& f) { return common::ReadBytes(f.toStdString()).value_or("missing"); };
  s.main->Run("Link");
  ASSERT_EQ(s.app->project().RunOK, 1) << c.where;
  const std::string before = bytes(s.path);
  const QString newFile = s.folder.File("新.Lia");
  s.ui.ClearLog();
  c.script(s.ui, newFile);
  s.main->Run(c.command);
  const auto& now = s.app->project();
  EXPECT_TRUE(s.ui.ScriptDone()) << c.where;
  EXPECT_EQ(s.ui.Messages().count(common::kWalkCancelled), 1) << c.where;
  EXPECT_EQ(s.ui.log().back().ToString(),
            QStringLiteral("message|提示框|%1|0|0").arg(common::kWalkCancelled))
      << c.where;
  EXPECT_EQ(data(now), data(*c.p)) << c.where;
  EXPECT_EQ(now.RunOK, 1) << c.where;
  EXPECT_EQ(now.FilePath, s.path.toStdString()) << c.where;
  EXPECT_EQ(bytes(s.path), before) << c.where;
  EXPECT_EQ(bytes(newFile), "missing") << c.where;
}

// The data of a project (flags, path and mode left out), for comparing what walks stored.
inline Project DataOf(Project p) {
  p.FilePath.clear();
  p.FileOK = p.RunOK = p.Mode = p.Retry = 0;
  return p;
}

}  // namespace backwater::testing
