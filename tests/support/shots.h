// What the screenshot tools share (not tests): modal services that confirm every message at
// once (written to stdout) and answer the open dialog with one file, and a screenshot of the
// whole screen once pending window events have run.
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <cstdio>
#include <optional>

#include "platform/ui.h"

namespace testing_support {

class ShotUi : public platform::QtUi {
 public:
  explicit ShotUi(QString file) : file_(std::move(file)) {}
  platform::Answer Message(const QString& text, int, int, const QString& title) override {
    std::printf("message [%s] %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    return platform::Ok;
  }
  std::optional<QString> OpenFile(const QString& filter, const QString&) override {
    std::printf("open dialog (%s) -> %s\n", filter.toUtf8().constData(), file_.toUtf8().constData());
    return file_;
  }

 private:
  QString file_;
};

inline void Settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

// Events for a quarter of a second first: under a window manager a window is mapped, framed
// and painted in several round trips.
inline void Screen(const QString& path) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 250) Settle();
  QProcess::execute("import", {"-window", "root", path});
  std::printf("shot %s\n", path.toUtf8().constData());
}

}  // namespace testing_support
