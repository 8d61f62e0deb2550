// Screenshots of the frame's input walk under xvfb (not a test): the real main window with
// its background, the walk's pages and every table and input box as the engineer meets them.
//   walk_shots program-folder shots-folder
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <deque>

#include "frame/app.h"
#include "platform/program.h"
#include "platform/ui.h"
#include "shell/mainwindow.h"

namespace {

void Settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

// Answers the walk from a list; shows every table and input box for real and photographs it.
class ShotUi : public platform::QtUi {
 public:
  ShotUi(QString shots, QString file, std::deque<QString> inputs)
      : shots_(std::move(shots)), file_(std::move(file)), inputs_(std::move(inputs)) {}
  platform::Answer Message(const QString& text, int buttons, int, const QString&) override {
    std::printf("message %s\n", text.toUtf8().constData());
    return buttons == platform::YesNo ? platform::No : platform::Ok;
  }
  std::optional<QString> SaveFile(const QString&, const QString&) override { return file_; }
  std::optional<QString> Input(const QString& prompt, const QString& title, const QString& def,
                               double x, double y) override {
    if (inputs_.empty()) return std::nullopt;
    const QString answer = inputs_.front();
    inputs_.pop_front();
    if (shot_ < 6) {  // the first few boxes, as they stand over the page
      QTimer::singleShot(300, [this] {
        Shot("input");
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* d = qobject_cast<QInputDialog*>(w)) d->reject();
      });
      QtUi::Input(prompt, title, def, x, y);
    }
    return answer;
  }
  int ShowModal(QDialog* form) override {
    QTimer::singleShot(300, [this, form] {
      if (form->objectName() == "Form1A") {
        const char* header[] = {"例一", "2", "3", "0"};
        for (int i = 0; i < 4; ++i)
          if (auto* box = form->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1)))
            box->setText(QString::fromUtf8(header[i]));
      }
      Shot(form->objectName());
      if (auto* ok = form->findChild<QPushButton*>("Command1")) ok->click();
    });
    return form->exec();
  }

 private:
  void Shot(const QString& what) {
    Settle();
    const QString path = QStringLiteral("%1/walk_%2_%3.png").arg(shots_).arg(shot_++, 2, 10, QChar('0')).arg(what);
    QProcess::execute("import", {"-window", "root", path});
    std::printf("shot %s\n", path.toUtf8().constData());
  }
  QString shots_, file_;
  std::deque<QString> inputs_;
  int shot_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::printf("usage: walk_shots program-folder shots-folder\n");
    return 2;
  }
  const QString folder = argv[1], shots = argv[2];
  QDir().mkpath(folder);
  QDir().mkpath(shots);
  platform::SetProgramName(QStringLiteral("frame"));
  platform::SetProgramFolder(folder);
  // Two storeys, three rows, no beam between nodes 2 and 3: the right column is compound.
  std::deque<QString> inputs = {"4.5", "4.5", "3.6", "3.3"};
  for (const char* v : {"0.4", "0.6", "0.4", "1.0", "0.4", "0.6",   // node 1: up, right, down
                        "0.4", "0.6", "0", "0", "0.4", "0.6",       // node 2
                        "0.4", "1.1", "0.4", "1.1",                 // node 3: up, down
                        "0.4", "0.9", "0.4", "0.9"})                // nodes 4, 5: right
    inputs.push_back(v);
  ShotUi ui(shots, folder + "/例.Txt", inputs);
  platform::SetUi(&ui);
  shell::MainWindow w(frame::FrameApp::MakeProfile());
  frame::FrameApp program(w);
  w.show();
  Settle();
  w.Run(QStringLiteral("mnuNew"));
  w.Run(QStringLiteral("Input1"));
  platform::SetUi(nullptr);
  return 0;
}
