// Captures the screens of a scripted Pellisk session: the title and main windows, the structure
// dialogs (new and check), page 3 in the viewer, the profile drawing with the structures' steps,
// the printed profile (the PDF of the fallback printer) and the two picture windows. Run it
// under xvfb-run with the folder for the pictures as its argument.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTimer>

#include "backwater_bridges/app.h"
#include "backwater_bridges/project_file.h"
#include "backwater_bridges/structure_dialogs.h"
#include "platform/program.h"
#include "shell/mainwindow.h"
#include "shell/program.h"
#include "shell/sheetwindow.h"
#include "tests/backwater_bridges/fixtures.h"
#include "tests/backwater_bridges/ui_fixtures.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

using namespace backwater_bridges;
namespace bt = backwater_bridges::testing;

void Settle(int ms = 500) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

QString gShots;

void Shoot(const QString& name) {
  Settle();
  QApplication::primaryScreen()->grabWindow(0).save(gShots + "/" + name);
}

// A dialog's handler that shows the dialog, takes its picture, then fills and confirms it.
std::function<void(QDialog*)> Pictured(const QString& name, bt::Boxes boxes) {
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
  gShots = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  platform::SetProgramName("Pellisk");
  platform::InstallChineseTranslations(qt);
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedUi ui;
  ui.Install();

  QTimer::singleShot(1200, [] { QApplication::primaryScreen()->grabWindow(0).save(gShots + "/pellisk_title.png"); });
  PelliskApp* app = nullptr;
  shell::MainWindow* main = nullptr;
  shell::Main(PelliskApp::MakeProfile(), [&](shell::MainWindow& m) {
    main = &m;
    app = shell::Attach<PelliskApp>(m);
  });
  Shoot("pellisk_main.png");

  // New: the structure dialogs as they first open, filled.
  const Project p = bt::ExampleWithStructures();
  ui.AnswerFile(folder.File("例二.Lia"));
  backwater::testing::ScriptNewWalk(ui, p);
  ui.AnswerMessage(platform::Yes, "局部水头壅高");
  ui.ExpectForm("Form1F", Pictured("pellisk_form1f.png", bt::CountsBoxes(p)));
  {  // the reach table as the check walk shows it
    Project checked = p;
    checked.Mode = 1;
    auto reaches = backwater::MakeReaches(checked, PelliskStyle());
    reaches->show();
    Shoot("pellisk_form1c.png");
  }
  ui.ExpectForm("Form1G", Pictured("pellisk_form1g.png", bt::StructureBoxes(p, 1)));
  ui.ExpectForm("Form1G", bt::Fill(bt::StructureBoxes(p, 2)));
  ui.ExpectForm("Form1G", bt::Fill(bt::StructureBoxes(p, 3)));
  ui.ExpectForm("Form1H", Pictured("pellisk_form1h.png", bt::SpanBoxes(p, 1)));
  ui.ExpectForm("Form1H", bt::Fill(bt::SpanBoxes(p, 2)));
  ui.ExpectForm("Form1H", bt::Fill(bt::SpanBoxes(p, 3)));
  app->New();

  // The check walk: counts locked.
  for (const char* form : {"Form1A", "Form1B", "Form1C", "Form1D", "Form1D", "Form1D", "Form1D",
                           "Form1D", "Form1E"})
    ui.ExpectForm(form, bt::Fill({}));
  ui.ExpectForm("Form1F", bt::Fill({}));
  ui.ExpectForm("Form1G", Pictured("pellisk_form1g_check.png", {}));
  ui.ExpectForm("Form1G", bt::Fill({}));
  ui.ExpectForm("Form1G", bt::Fill({}));
  for (int k = 0; k < 3; ++k) ui.ExpectForm("Form1H", bt::Fill({}));
  app->Check();

  app->Compute();
  main->Run("Print");
  main->Viewer()->MenuItem("Lthree")->trigger();
  Shoot("pellisk_page3.png");
  main->Viewer()->Exit();

  main->Run("Pic");
  app->Drawing()->Run(0);
  Shoot("pellisk_profile.png");
  app->Drawing()->Run(2);  // printed: the fallback printer writes a PDF in the program folder
  QFile::copy(folder.File("打印输出.pdf"), gShots + "/pellisk_profile.pdf");
  app->Drawing()->Run(3);

  app->ShowSchematic();
  Shoot("pellisk_schematic.png");
  app->Schematic()->close();
  app->ShowStructures();
  Shoot("pellisk_form8.png");
  return 0;
}
