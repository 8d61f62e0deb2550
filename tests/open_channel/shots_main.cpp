// Captures the screens of a scripted session of the open-channel program: title window,
// main window with a scheme of kind 2, results, help and sketch windows. Run it under
// xvfb-run with the folder for the pictures as its argument.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "open_channel/app.h"
#include "open_channel/windows.h"
#include "platform/printing.h"
#include "platform/program.h"
#include "shell/mainwindow.h"
#include "shell/program.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

void Settle(int ms = 400) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void Shoot(const QString& folder, const QString& name) {
  Settle();
  QApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString shots = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  platform::SetProgramName("Tamsery");
  platform::InstallChineseTranslations(app);
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedUi ui;
  ui.Install();

  QTimer::singleShot(1000, [&] { QApplication::primaryScreen()->grabWindow(0).save(shots + "/tamsery_title.png"); });
  open_channel::TamseryApp* tamsery = nullptr;
  shell::Main(open_channel::TamseryApp::MakeProfile(), [&](shell::MainWindow& main) {
    tamsery = shell::Attach<open_channel::TamseryApp>(main);
  });
  Shoot(shots, "tamsery_main.png");

  ui.AnswerFile(folder.File("渠道.Dat"));
  ui.AnswerInput("渠道一号");
  tamsery->New();
  ui.ExpectForm("Form7", [&](QDialog* d) {
    // The scheme choice as the engineer meets it, then the second kind chosen.
    d->show();
    Shoot(shots, "tamsery_choice.png");
    d->hide();
    static_cast<open_channel::SchemeChoice*>(d)->List()->setCurrentRow(1);
    testing_support::Click(d, "Command1");
  });
  ui.AnswerInputs({"1.5", "10", "0.0004", "0.025", "2", "4", "0.25"});
  ui.AnswerMessage(platform::No);
  tamsery->SchemeLoop();
  Shoot(shots, "tamsery_scheme2.png");

  tamsery->ShowResults();
  Shoot(shots, "tamsery_results.png");
  // The results printed: the fallback PDF of the program folder, kept beside the pictures.
  tamsery->Results()->PrintText();
  QFile::remove(shots + "/tamsery_results.pdf");
  QFile::copy(platform::PdfFallbackPath(), shots + "/tamsery_results.pdf");
  tamsery->Results()->Exit();
  tamsery->ShowHelp();
  Shoot(shots, "tamsery_help.png");
  tamsery->Help()->hide();
  tamsery->ShowSketch();
  Shoot(shots, "tamsery_sketch.png");
  return 0;
}
