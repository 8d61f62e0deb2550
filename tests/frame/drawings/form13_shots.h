// The screenshot tools' tour of Form13 (not a test): every sheet browsed, its screenshot
// taken, then printed, to a PDF of its own when the printer writes PDF files.
#pragma once
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <cstdio>

#include "platform/printing.h"
#include "shell/sheetwindow.h"
#include "tests/support/shots.h"

namespace testing_support {

// Runs the tour on every visible sheet window; the files are shots/<shot>N_<sheet>.png and
// shots/<printed>N_<sheet>.pdf, N counting on from `first`.
inline void ShootForm13(const QString& shots, const QString& shot, const QString& printed,
                        int first) {
  const struct {
    const char *browse, *print, *name;
  } sheets[] = {{"Comman3d", "Comman1d", "sketch"},
                {"Comman3", "Comman1", "moment"},
                {"Comman3a", "Comman1a", "shear"},
                {"Comman3b", "Comman1b", "axial"}};
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* form = qobject_cast<shell::SheetWindow*>(top);
    if (form == nullptr || !form->isVisible()) continue;
    int n = first;
    for (const auto& sheet : sheets) {
      const QString name = QString::number(n++) + "_" + sheet.name;
      QElapsedTimer clock;
      clock.start();
      form->findChild<QAction*>(QString::fromLatin1(sheet.browse))->trigger();
      std::printf("%s drawn in %lld ms\n", sheet.name, static_cast<long long>(clock.elapsed()));
      Screen(shots + "/" + shot + name + ".png");
      if (platform::ThePrinter().outputFormat() == QPrinter::PdfFormat)
        platform::ThePrinter().setOutputFileName(shots + "/" + printed + name + ".pdf");
      form->findChild<QAction*>(QString::fromLatin1(sheet.print))->trigger();
      std::printf("printed to %s\n", platform::ThePrinter().outputFileName().toUtf8().constData());
    }
  }
}

}  // namespace testing_support
