// Screenshots of the culvert program under xvfb (not a test): the real main window and
// commands; the one-cell example is entered through the walk, each dialog is shown, taken
// and confirmed, the example computed and its page, the help window and the check walk's
// header shown, then a culvert with walls left out entered and computed. Message boxes are
// confirmed at once and written to stdout. Run it with a window manager (openbox) so that
// the windows' captions show.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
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

// Takes a screenshot of the modal box now opening, then closes it: a message box by its
// default button, an input box with `answer` typed.
void ShootModal(const QString& name, const QString& answer) {
  QTimer::singleShot(0, [name, answer] {
    Screen(name);
    QWidget* w = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(w)) box->defaultButton()->click();
    if (auto* input = qobject_cast<QInputDialog*>(w)) {
      input->setTextValue(answer);
      input->accept();
    }
  });
}

class ShotUi : public platform::QtUi {
 public:
  ShotUi(QString file, std::deque<QString> answers) : file_(std::move(file)), answers_(std::move(answers)) {}
  // The next message or input box whose text holds `key` is shown for real and taken.
  void ShootBox(const QString& key, const QString& shot) { boxShots_.push_back({key, shot}); }
  // Boxes to fill in the next showing of a form, and the name of its screenshot ("" none).
  void Fill(const QString& form, std::map<QString, QString> boxes, QString shot = {}) {
    fills_.push_back({form, std::move(boxes), std::move(shot)});
  }

  platform::Answer Message(const QString& text, int buttons, int icon, const QString& title) override {
    std::printf("message [%s] %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    const QString shot = TakeShot(text);
    if (shot.isEmpty()) return platform::Ok;
    ShootModal(shot, {});
    return platform::QtUi::Message(text, buttons, icon, title);
  }
  std::optional<QString> Input(const QString& prompt, const QString& title, const QString& def,
                               double x, double y) override {
    const QString a = answers_.empty() ? def : answers_.front();
    if (!answers_.empty()) answers_.pop_front();
    std::printf("input [%s] %s (%s) -> %s\n", title.toUtf8().constData(), prompt.toUtf8().constData(),
                def.toUtf8().constData(), a.toUtf8().constData());
    const QString shot = TakeShot(prompt);
    if (shot.isEmpty()) return a;
    ShootModal(shot, a);
    return platform::QtUi::Input(prompt, title, def, x, y);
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
  QString TakeShot(const QString& text) {
    if (boxShots_.empty() || !text.contains(boxShots_.front().first)) return {};
    const QString shot = boxShots_.front().second;
    boxShots_.pop_front();
    return shot;
  }

  QString file_;
  std::deque<QString> answers_;
  std::deque<std::pair<QString, QString>> boxShots_;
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
  platform::InstallChineseTranslations(app);
  platform::SetProgramName(QStringLiteral("culvert"));
  platform::SetProgramFolder(folder);
  ShotUi ui(folder + "/例一.Txt", {"3", "0.3", "0.3", "3", "0.3", "0.3", "3", "3", "0", "0", "0", "0.3"});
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
  ui.ShootBox("L1(1)", "culvert_8_span_prompt");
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
  // A refused axis height: the message over the dialog, which stays open (the tool then
  // closes it, ending the walk).
  ui.Fill("Form1A", {{"Text3", "0"}});
  ui.ShootBox("箱涵孔轴线高应为大于0的数", "culvert_9_refused_height");
  w.Run(QStringLiteral("Data2"));
  // Two cells, the first two walls left out (0 thick); the last answered 0 too is refused,
  // since then no wall would carry. A left-out wall still has its load table.
  ui.Fill("Form1A", {{"Text1", "缺墙"}, {"Text2", "2"}, {"Text3", "2"}, {"Text4", "0.3"}, {"Text5", "0.4"}});
  ui.ShootBox("H2(1,上)", "culvert_10_wall_zero_prompt");
  ui.ShootBox("各道墙的厚不能都为0", "culvert_11_no_wall_carries");
  for (int i = 0; i < 4; ++i) ui.Fill("Form8", {});
  ui.Fill("Form7", {});
  ui.Fill("Form7", {});
  ui.Fill("Form7", {}, "culvert_12_left_out_wall_table");
  w.Dispatch(QStringLiteral("New"));
  w.Run(QStringLiteral("Input1"));
  w.Dispatch(QStringLiteral("Link"));
  platform::SetUi(nullptr);
  return 0;
}
