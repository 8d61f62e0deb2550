// Screenshots of the culvert's drawing window under xvfb (not a test): the real main window
// opens a project (a file, or the tests' one-cell, three-cell, four-cell or open three-cell
// culvert saved first), computes it and shows Form13; each sheet is browsed (a screenshot) and
// printed (a PDF). Only the open-file dialog is answered and message boxes are confirmed at
// once (stdout).
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <string>

#include "culvert/app.h"
#include "culvert/project_file.h"
#include "platform/program.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"
#include "tests/culvert/drawings/culvert_fixture.h"
#include "tests/frame/drawings/form13_shots.h"
#include "tests/support/shots.h"

using testing_support::Screen;
using testing_support::Settle;
using testing_support::ShotUi;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 4) {
    std::printf("usage: culvert_drawing_shots one|three|four|open|project.Txt program-folder shots-folder\n");
    return 2;
  }
  QString project = argv[1];
  const QString folder = argv[2], shots = argv[3];
  QDir().mkpath(folder);
  QDir().mkpath(shots);
  if (project == "one" || project == "three" || project == "four" || project == "open") {
    const culvert::Project p = culverttest::MakeProject(
        project == "one"     ? culverttest::OneCell()
        : project == "three" ? culverttest::ThreeCells()
        : project == "four"  ? culverttest::FourCells()
                             : culverttest::OpenThreeCells());
    project = folder + "/" + project + ".Txt";
    std::string error;
    if (!culvert::SaveProject(p, project.toStdString(), &error)) {
      std::printf("cannot save %s: %s\n", project.toUtf8().constData(), error.c_str());
      return 1;
    }
  }
  platform::SetProgramName(QStringLiteral("culvert"));
  platform::SetProgramFolder(folder);
  ShotUi ui(project);
  platform::SetUi(&ui);
  shell::MainWindow w(culvert::CulvertApp::MakeProfile());
  culvert::CulvertApp program(w);
  w.show();
  w.Dispatch(QStringLiteral("Open"));
  w.Dispatch(QStringLiteral("Link"));
  w.Run(QStringLiteral("Pic"));
  Settle();
  testing_support::ShootForm13(shots, "culvert_", "culvert_printed_", 1);
  platform::SetUi(nullptr);
  return 0;
}
