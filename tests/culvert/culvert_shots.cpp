// Screenshots of the culvert program under xvfb (not a test): the real main window and
// commands; the one-cell example is entered through the walk, each dialog is shown, taken
// and confirmed, the example computed and its page, the help window and the check walk's
// header shown. Message boxes are confirmed at once and written to stdout. Run it with a
// window manager (openbox) so that the windows' captions show.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
#include <deque>
#include <map>

#include "culvert/app.h"
#include "platform/form.h"
#include "platform/program.h"
#include "platform/ui.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "shell/viewer.h"

namespace {

void Settle() {
  for (int i = 0; i < 30; ++i) QApplication::processEvents();
}

// A window manager maps and paints a new window a little later: events for half a second.
void SettleShown() {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

QString shots;

void Screen(const QString& name) {
  SettleShown();
  const QString path = shots + "/" + name + ".png";
  QProcess::execute("import", {"-window", "root", path});
  std::printf("shot %s\n", path.toUtf8().constData());
}

class ShotUi : public platform::QtUi {
 public:
  ShotUi(QString file, std::deque<QString> answers) : file_(std::move(file)), answers_(std::move(answers)) {}
  // Boxes to fill in the next showing of a form, and the name of its screenshot ("" none).
  void Fill(const QString& form, std::map<QString, QString> boxes, QString shot = {}) {
    fills_.push_back({form, std::move(boxes), std::move(shot)});
  }

  platform::Answer Message(const QString& text, int, int, const QString& title) override {
    std::printf("message [%s] %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    return platform::Ok;
  }
  std::optional<QString> Input(const QString& prompt, const QString& title, const QString& def,
                               double, double) override {
    const QString a = answers_.empty() ? def : answers_.front();
    if (!answers_.empty()) answers_.pop_front();
    std::printf("input [%s] %s (%s) -> %s\n", title.toUtf8().constData(), prompt.toUtf8().constData(),
                def.toUtf8().constData(), a.toUtf8().constData());
    return a;
  }
  std::optional<QString> OpenFile(const QString&, const QString&) override { return file_; }
  std::optional<QString> SaveFile(const QString&, const QString&) override { return file_; }
  int ShowModal(QDialog* form) override {
    form->show();
    Settle();
    Step s;
    if (!fills_.empty() && fills_.front().form == form->objectName()) {
      s = fills_.front();
      fills_.pop_front();
    }
    for (const auto& [box, text] : s.boxes)
      if (auto* e = form->findChild<QLineEdit*>(box)) e->setText(text);
    if (!s.shot.isEmpty()) Screen(s.shot);
    form->setResult(QDialog::Rejected);
    if (auto* ok = form->findChild<QPushButton*>("Command1")) ok->click();
    Settle();
    return form->result();
  }

 private:
  struct Step {
    QString form;
    std::map<QString, QString> boxes;
    QString shot;
  };
  QString file_;
  std::deque<QString> answers_;
  std::deque<Step> fills_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::printf("usage: culvert_shots program-folder shots-folder\n");
    return 2;
  }
  const QString folder = argv[1];
  shots = argv[2];
  QDir().mkpath(folder);
  QDir().mkpath(shots);
  platform::SetProgramName(QStringLiteral("culvert"));
  platform::SetProgramFolder(folder);
  ShotUi ui(folder + "/例一.Txt", {"3", "0.3", "0.3", "3", "0.3", "0.3"});
  ui.Fill("Form1A", {{"Text1", "例一"}, {"Text2", "1"}, {"Text3", "2"}, {"Text4", "0.3"}, {"Text5", "0.4"}},
          "culvert_1_header");
  ui.Fill("Form8", {{"Text1", "-2"}}, "culvert_2_slab_table");
  ui.Fill("Form8", {{"Text1", "2"}, {"Text10", "1.5"}, {"Text11", "1"}});
  ui.Fill("Form7", {{"Text1", "-1.5"}}, "culvert_3_wall_table");
  ui.Fill("Form7", {{"Text1", "1.5"}});
  platform::SetUi(&ui);
  shell::MainWindow w(culvert::CulvertApp::MakeProfile());
  culvert::CulvertApp program(w);
  w.show();
  Screen("culvert_0_start");
  w.Dispatch(QStringLiteral("New"));
  w.Run(QStringLiteral("Input1"));
  w.Dispatch(QStringLiteral("Link"));
  w.Run(QStringLiteral("Print1"));
  Settle();
  if (auto* v = w.Viewer()) {
    v->Browse(0);
    Screen("culvert_4_page");
    v->Exit();
  }
  w.Run(QStringLiteral("mnuHelp"));
  Screen("culvert_5_help");
  if (auto* h = w.Help()) h->Exit();
  ui.Fill("Form1A", {}, "culvert_6_check_header");
  ui.Fill("Form8", {}, "culvert_7_check_slab");
  w.Run(QStringLiteral("Data2"));
  platform::SetUi(nullptr);
  return 0;
}
