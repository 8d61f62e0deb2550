// What the tests of Form13 share, the frame's and the culvert's: the program's main window
// with Form13 shown from its results item, its menus, the colours of its picture, the printed
// file and a printer that fails.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QStringList>

#include "platform/printing.h"
#include "platform/twips.h"
#include "shell/mainwindow.h"
#include "shell/sheetwindow.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace frametest {

// The visible Form13 among the top-level windows (null when there is none).
shell::SheetWindow* ShownForm13();

// A window's menus, one entry per top menu: "caption(name) item=name ...".
QStringList MenuTree(QWidget* window);
// Form13's menus, the same in both programs.
extern const QStringList kForm13Menus;

// How many pixels of the window's picture have the colour.
int Pixels(const shell::SheetWindow& form, QRgb rgb);

// Whether the file holds a PDF document.
bool IsPdf(const QString& path);

// A program's main window in a program folder of its own, scripted dialogs, the printer
// writing a PDF file; Show opens Form13 from the results item.
template <class App>
class Form13Fixture : public ::testing::Test {
 protected:
  void TearDown() override { delete form; }

  void Show(const QString& item) {
    ui.Install();
    window.Run(item);
    form = ShownForm13();
    ASSERT_NE(form, nullptr);
  }
  void Trigger(const QString& name) { testing_support::Trigger(form, name); }
  QString pdf() const { return folder.File("sheet.pdf"); }
  bool Printed() const { return IsPdf(pdf()); }
  int Pixels(QRgb rgb) const { return frametest::Pixels(*form, rgb); }

  // Load places the window at the screen's top-left corner, as wide as the screen and 1/1.1
  // of its height, each time it is loaded again (from `item`) after its exit.
  void ExpectPlacedAtEveryLoad(const QString& item) {
    const QSize screen = platform::ScreenTwips();
    for (int shown = 0; shown < 2; ++shown) {
      EXPECT_EQ(form->pos(), QPoint(0, 0));
      EXPECT_NEAR(form->width(), platform::Px(screen.width()), 1);
      EXPECT_NEAR(form->height(), platform::Px(screen.height() / 1.1), 1);
      form->move(40, 30);
      Trigger("Comman2");
      QApplication::processEvents();
      window.Run(item);
      form = ShownForm13();
      ASSERT_NE(form, nullptr);
    }
  }

  // With the moments on the window, a printer that cannot write its file: each printed sheet
  // gives one message under "出错窗口", no page, and the window keeps its picture, also
  // where the printed sheet would have cleared it.
  void ExpectAFailingPrinterTold() {
    const QString bad = folder.File("no such folder/sheet.pdf");
    platform::ThePrinter().setOutputFileName(bad);
    Trigger("Comman3");
    const int red = Pixels(qRgb(255, 0, 0));
    for (const char* item : {"Comman1d", "Comman1", "Comman1a", "Comman1b"}) {
      ui.ClearLog();
      Trigger(item);
      ASSERT_EQ(ui.log().size(), 1u) << item;
      EXPECT_EQ(ui.log()[0].title, "出错窗口") << item;
      EXPECT_FALSE(QFile::exists(bad)) << item;
      EXPECT_EQ(Pixels(qRgb(255, 0, 0)), red) << item;
    }
  }

  testing_support::TempProgramFolder folder;
  testing_support::ScriptedUi ui;
  testing_support::PdfPrinterFile printer{folder.File("sheet.pdf")};
  shell::MainWindow window{App::MakeProfile()};
  App app{window};
  QPointer<shell::SheetWindow> form;
};

}  // namespace frametest
