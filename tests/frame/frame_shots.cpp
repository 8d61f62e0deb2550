// Screenshots of the frame program's window under xvfb (not a test): the real main window
// and commands, the report pages, the load sketch and the moment, shear and axial-force
// diagrams browsed and printed; only the open-file dialog is answered with the example
// project and the message boxes are confirmed at once, each written to stdout. Instead of a
// project file, "eightbays" saves and opens one storey of eight bays, its first span short,
// with a cantilever on either side; "square180" a frame of 180 × 180 nodes (the largest the
// drawing window is asked to draw), spans of 6 m, storeys of 3.6 m, 2 t/m on every beam.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "frame/app.h"
#include "frame/project_file.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"
#include "shell/viewer.h"
#include "tests/frame/drawings/form13_shots.h"
#include "tests/frame/frame_builder.h"
#include "tests/support/shots.h"

using testing_support::Screen;
using testing_support::Settle;
using testing_support::ShotUi;

namespace {

// One storey, eight bays (a short one first), loaded beams, cantilevers both sides.
frame::Project EightBays() {
  using namespace frametest;
  const std::vector<double> spans{1.8, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5};
  TestFrame f = Regular(1, 9, spans, {3.6});
  f.name = "八跨";
  for (int node = 1; node <= 8; ++node) f.beamLoads[node] = {Uniform(2, spans[node - 1])};
  f.beamLoads[4].push_back(Point(5, 2));
  f.cantilevers = {{1, true, {0.25, 0.4}, 1.5, {Uniform(2, 1.5)}},
                   {9, false, {0.25, 0.4}, 1.2, {Point(3, 1.2)}}};
  return MakeProject(f);
}

// 180 storeys of 179 bays, loaded beams.
frame::Project Square180() {
  using namespace frametest;
  const std::vector<double> spans(179, 6);
  TestFrame f = Regular(180, 180, spans, std::vector<double>(180, 3.6));
  f.name = "方阵";
  for (int storey = 1; storey <= 180; ++storey)
    for (int row = 1; row < 180; ++row) f.beamLoads[f.Node(storey, row)] = {Uniform(2, 6)};
  return MakeProject(f);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 4) {
    std::printf("usage: frame_shots project.Txt|eightbays program-folder shots-folder\n");
    return 2;
  }
  QString project = argv[1];
  const QString folder = argv[2], shots = argv[3];
  QDir().mkpath(folder);
  QDir().mkpath(shots);
  if (project == "eightbays" || project == "square180") {
    const frame::Project made = project == "eightbays" ? EightBays() : Square180();
    project = folder + "/" + project + ".Txt";
    std::string error;
    if (!frame::SaveProject(made, project.toStdString(), &error)) {
      std::printf("cannot save %s: %s\n", project.toUtf8().constData(), error.c_str());
      return 1;
    }
  }
  platform::SetProgramName(QStringLiteral("frame"));
  platform::SetProgramFolder(folder);
  ShotUi ui(project);
  platform::SetUi(&ui);
  shell::MainWindow w(frame::FrameApp::MakeProfile());
  frame::FrameApp program(w);
  w.show();
  Screen(shots + "/frame_core_0_start.png");
  w.Dispatch(QStringLiteral("Open"));
  Screen(shots + "/frame_core_1_opened.png");
  w.Dispatch(QStringLiteral("Link"));
  Screen(shots + "/frame_core_2_computed.png");
  w.Run(QStringLiteral("Print1"));
  Settle();
  if (auto* v = w.Viewer()) {
    v->Browse(0);
    Screen(shots + "/frame_core_3_page1.png");
    v->Browse(1);
    Screen(shots + "/frame_core_4_page2.png");
    v->close();
  }
  // The drawing window: every sheet browsed, then printed to a PDF file of its own.
  w.Run(QStringLiteral("pic"));
  Settle();
  testing_support::ShootForm13(shots, "frame_core_", "frame_printed_", 5);
  platform::SetUi(nullptr);
  return 0;
}
