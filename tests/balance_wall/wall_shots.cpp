// Screenshots of the two wall programs under xvfb (not a test): the main window, the example
// wall opened and shown in its input form, computed, the section drawing browsed on screen,
// then printed to a PDF file.
// Usage: wall_shots Ostrake|Vintrel program-folder shots-folder [project-file]
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <cstdio>
#include <memory>

#include "balance_wall/balance_app.h"
#include "balance_wall/balance_form.h"
#include "gravity_wall/gravity_app.h"
#include "gravity_wall/gravity_form.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"
#include "shell/sheetwindow.h"
#include "tests/support/shots.h"
#include "wall/wall_file.h"

namespace {

using testing_support::Screen;
using testing_support::Settle;
using testing_support::ShotUi;

// The worked examples of the two programs' tests.
wall::WallData Example(bool balance) {
  wall::WallData d;
  if (balance) {
    d.C = "衡重一";
    d.B0 = 0.5f, d.B1 = 0.8f, d.B2 = 0.5f, d.B3 = 0.6f, d.B4 = 0.8f, d.B5 = 1, d.BD = 3;
    d.H0 = 6, d.H1 = 0.6f, d.H2 = 2, d.H3 = 1.5f, d.H4 = 2.5f;
    d.C0 = 2.2f, d.C1 = 1.8f, d.C2 = 1.9f, d.C3 = 2.4f, d.f = 0.45f, d.F1 = 30, d.F2 = 35;
  } else {
    d.C = "挡墙一";
    d.B0 = 0.6f, d.B1 = 0.3f, d.B2 = 0.8f, d.B3 = 0.4f, d.B4 = 0.6f, d.B5 = 0.3f;
    d.H0 = 4, d.H1 = 0.5f, d.H3 = 2, d.H4 = 2;
    d.C0 = 2.2f, d.C1 = 1.8f, d.C3 = 2.4f, d.f = 0.45f, d.F1 = 30;
  }
  return d;
}

// The input form of the values in check mode, the project's values in its boxes.
template <class Form>
void ShootForm(wall::WallData data, const QString& path) {
  data.Mode = 1;
  Form form(data);
  form.show();
  Settle();
  form.grab().save(path);
  std::printf("shot %s\n", path.toUtf8().constData());
}

// The main window as it opens; then opens, computes and draws: the drawing window browsed,
// then printed.
template <class App, class Form>
void Shoot(const QString& compute, const QString& shots, const QString& tag) {
  shell::MainWindow main(App::MakeProfile());
  App program(main);
  main.showMaximized();
  Screen(shots + "/" + tag + "_main.png");
  main.Dispatch("Open");
  ShootForm<Form>(program.Data(), shots + "/" + tag + "_form.png");
  main.Dispatch(compute);
  main.Dispatch("Pic");
  shell::SheetWindow* w = program.Drawing();
  if (!w) return;
  Settle();
  w->MenuItem("Comm1")->trigger();
  Screen(shots + "/" + tag + "_window.png");
  w->MenuItem("Comm2")->trigger();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 4) {
    std::printf("usage: wall_shots Ostrake|Vintrel program-folder shots-folder [project-file]\n");
    return 2;
  }
  const QString name = argv[1], folder = argv[2], shots = argv[3];
  const bool balance = name == "Ostrake";
  QDir().mkpath(folder);
  QDir().mkpath(shots);
  platform::SetProgramName(name);
  platform::SetProgramFolder(folder);
  QString project = argc > 4 ? QString(argv[4]) : QString();
  if (project.isEmpty()) {  // the worked example
    project = folder + (balance ? "/example.dat" : "/example.tl");
    wall::WriteWallProject(balance ? wall::WallProgram::Balance : wall::WallProgram::Gravity,
                           project.toStdString(), Example(balance));
  }
  platform::ThePrinter().setOutputFormat(QPrinter::PdfFormat);
  platform::ThePrinter().setOutputFileName(shots + "/" + name + "_printed.pdf");
  ShotUi ui(project);
  platform::SetUi(&ui);
  if (balance)
    Shoot<wall::BalanceApp, wall::BalanceValuesForm>("Out", shots, name);
  else
    Shoot<wall::GravityApp, wall::GravityForm>("Link", shots, name);
  platform::SetUi(nullptr);
  return 0;
}
