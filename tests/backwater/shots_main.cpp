// Captures the screens of a scripted Quarnel session: title and main window, the five data
// dialogs, the report viewer, the profile drawing, help and schematic windows, and the printed
// profile as a PDF. Run it under xvfb-run with the folder for the pictures as its argument.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTimer>

#include "backwater/app.h"
#include "backwater/project_file.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "shell/program.h"
#include "tests/backwater/fixtures.h"
#include "tests/backwater/ui_fixtures.h"

namespace {

void Settle(int ms = 500) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

QString shots;

void Shoot(const QString& name) {
  Settle();
  QApplication::primaryScreen()->grabWindow(0).save(shots + "/" + name);
}

// Shows the dialog as it would stand on the screen, takes its picture, then fills it.
std::function<void(QDialog*)> ShootAndFill(const QString& name, backwater::testing::Boxes boxes) {
  return [name, boxes](QDialog* d) {
    for (const auto& [box, text] : boxes) testing_support::SetControlText(d, box, text);
    d->show();
    Shoot(name);
    testing_support::Click(d, "Command1");
  };
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  shots = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  platform::SetProgramName("Quarnel");
  platform::InstallChineseTranslations(qt);
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedUi ui;
  ui.Install();

  QTimer::singleShot(600, [] { QApplication::primaryScreen()->grabWindow(0).save(shots + "/quarnel_title.png"); });
  backwater::QuarnelApp* app = nullptr;
  shell::MainWindow* main = nullptr;
  shell::Main(backwater::QuarnelApp::MakeProfile(), [&](shell::MainWindow& m) {
    main = &m;
    app = shell::Attach<backwater::QuarnelApp>(m);
  });
  Shoot("quarnel_main.png");

  using namespace backwater::testing;
  const backwater::Project p = Example1();
  ui.AnswerFile(folder.File("例一.Lia"));
  ui.ExpectForm("Form1A", ShootAndFill("quarnel_form1a.png", HeaderBoxes(p)));
  ui.ExpectForm("Form1B", ShootAndFill("quarnel_form1b.png", CountBoxes(p)));
  ui.AnswerMessage(platform::Yes, "是否要分开主边槽");
  ui.ExpectForm("Form1C", ShootAndFill("quarnel_form1c.png", ReachBoxes(p)));
  ui.ExpectForm("Form1D", ShootAndFill("quarnel_form1d.png", LevelBoxes(p, 0)));
  for (int i = 1; i <= p.N; ++i) ui.ExpectForm("Form1D", Fill(LevelBoxes(p, i)));
  ui.ExpectForm("Form1E", ShootAndFill("quarnel_form1e.png", AreaBoxes(p)));
  app->New();
  app->Compute();

  main->Dispatch("Print");
  main->Viewer()->Browse(0);
  Shoot("quarnel_viewer.png");
  main->Viewer()->Exit();

  main->Run("Clink");
  app->Drawing()->MenuItem("comm1")->trigger();
  Shoot("quarnel_profile.png");
  app->Drawing()->MenuItem("comm2")->trigger();
  QFile::copy(platform::PdfFallbackPath(), shots + "/quarnel_profile_printed.pdf");
  app->Drawing()->Unload();

  main->Dispatch("mnuHelp");
  Shoot("quarnel_help.png");
  main->Help()->Exit();
  main->Dispatch("Pict");
  Shoot("quarnel_schematic.png");
  return 0;
}
