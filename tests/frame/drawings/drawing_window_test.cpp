// The frame's drawing window Form13 from the main window's results item: its menus, the load
// sketch and the diagrams browsed and printed (which printed sheets clear the window), and the
// refusals (data no longer computed, a frame without extent, a printer that fails) before
// anything is cleared or printed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "frame/app.h"
#include "frame/drawings/geometry.h"
#include "platform/printing.h"
#include "platform/twips.h"
#include "shell/mainwindow.h"
#include "shell/sheetwindow.h"
#include "tests/frame/drawings/diagram_fixture.h"
#include "tests/frame/drawings/sketch_fixture.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/widgets.h"

namespace {

using testing_support::ScriptedUi;
using testing_support::TempProgramFolder;

class Form13Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.Install();
    app.project() = frametest::EveryLoadFrame();  // computed: Rounds 21
    window.Run("pic");
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Form13" && w->isVisible()) form = qobject_cast<shell::SheetWindow*>(w);
    ASSERT_NE(form, nullptr);
  }
  void TearDown() override { delete form; }

  void Trigger(const QString& name) { testing_support::Trigger(form, name); }
  QString pdf() const { return folder.File("sketch.pdf"); }
  bool Printed() const {
    QFile f(pdf());
    return f.open(QIODevice::ReadOnly) && f.readAll().startsWith("%PDF");
  }
  // How many pixels of the picture have the colour.
  int Pixels(QRgb rgb) const {
    const QImage& img = form->Box()->Image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
    return n;
  }

  TempProgramFolder folder;
  ScriptedUi ui;
  testing_support::PdfPrinterFile printer{folder.File("sketch.pdf")};
  shell::MainWindow window{frame::FrameApp::MakeProfile()};
  frame::FrameApp app{window};
  QPointer<shell::SheetWindow> form;
};

TEST_F(Form13Test, MenusAndPlacement) {
  EXPECT_EQ(form->windowTitle(), "成果图");
  QStringList tree;
  for (QAction* top : form->findChild<QMenuBar*>()->actions()) {
    QString entry = top->text() + "(" + top->objectName() + ")";
    if (top->menu())
      for (QAction* a : top->menu()->actions()) entry += " " + a->text() + "=" + a->objectName();
    tree << entry;
  }
  EXPECT_EQ(tree, (QStringList{"浏 览(Comm3) 浏览荷载草图=Comman3d 浏览弯矩(M)图=Comman3 "
                               "浏览前力(Q)图=Comman3a 浏览轴向力(N)图=Comman3b",
                               "打 印(Comm1) 设置打印机=Comman1C 打印荷载草图=Comman1d "
                               "打印弯矩(M)图=Comman1 打印剪力(Q)图=Comman1a "
                               "打印轴向力(N)图=Comman1b",
                               "退 出(Comman2)"}));
  // Load: the screen's top-left corner, as wide as the screen and 1/1.1 of its height, each
  // time the window is loaded again after its exit.
  const QSize screen = platform::ScreenTwips();
  for (int shown = 0; shown < 2; ++shown) {
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_NEAR(form->width(), platform::Px(screen.width()), 1);
    EXPECT_NEAR(form->height(), platform::Px(screen.height() / 1.1), 1);
    form->move(40, 30);
    Trigger("Comman2");
    QApplication::processEvents();
    window.Run("pic");
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Form13" && w->isVisible()) form = qobject_cast<shell::SheetWindow*>(w);
    ASSERT_NE(form, nullptr);
  }
}

// Browsing draws the sketch in its colours; printing sends a page and leaves the window so.
TEST_F(Form13Test, BrowseDrawsAndPrintLeavesTheWindow) {
  Trigger("Comman3d");
  const int red = Pixels(qRgb(255, 0, 0)), blue = Pixels(qRgb(0, 0, 255));
  EXPECT_GT(red, 100);
  EXPECT_GT(blue, 100);
  EXPECT_GT(Pixels(qRgb(255, 0, 255)), 20);
  Trigger("Comman1d");
  EXPECT_TRUE(Printed());
  EXPECT_EQ(Pixels(qRgb(255, 0, 0)), red);
  EXPECT_TRUE(ui.log().empty());
}

// Each diagram browsed draws its outline, black beam values and red column values; printing
// the moment sheet leaves the window as it is, printing the shear or axial-force sheet clears it.
TEST_F(Form13Test, DiagramsBrowsedAndPrinted) {
  app.project() = frametest::Computed(frametest::HelpExample());
  const struct {
    const char *browse, *print;
    bool clears;
  } sheets[] = {{"Comman3", "Comman1", false},
                {"Comman3a", "Comman1a", true},
                {"Comman3b", "Comman1b", true}};
  for (const auto& sheet : sheets) {
    Trigger(sheet.browse);
    const int red = Pixels(qRgb(255, 0, 0));
    EXPECT_GT(red, 100) << sheet.browse;
    EXPECT_GT(Pixels(qRgb(0, 0, 255)), 100) << sheet.browse;
    EXPECT_GT(Pixels(qRgb(0, 0, 0)), 100) << sheet.browse;
    QFile::remove(pdf());
    Trigger(sheet.print);
    EXPECT_TRUE(Printed()) << sheet.print;
    EXPECT_EQ(Pixels(qRgb(255, 0, 0)), sheet.clears ? 0 : red) << sheet.print;
  }
  EXPECT_TRUE(ui.log().empty());
}

// The window is modeless: opening another project (Rounds 0) under it, or a frame that cannot
// be scaled, is refused with a message and leaves the picture and the printer alone.
TEST_F(Form13Test, RefusalsLeaveThePictureAndThePrinter) {
  Trigger("Comman3d");
  const int red = Pixels(qRgb(255, 0, 0));
  struct Case {
    const char* what;
    std::function<void(frame::Project&)> change;
    QString message;
  } cases[] = {
      {"not computed", [](frame::Project& p) { p.Rounds = 0; }, shell::kNotComputed},
      {"one column row",
       [](frame::Project& p) {
         p.Resize(2, 1);
         p.H1(1) = 3, p.H1(2) = 3;
         p.Rounds = 21;
       },
       QString::fromUtf8(frame::drawings::kZeroExtentMessage)},
  };
  for (const Case& c : cases) {
    app.project() = frametest::EveryLoadFrame();
    c.change(app.project());
    for (const char* item :
         {"Comman3d", "Comman3", "Comman3a", "Comman3b", "Comman1d", "Comman1", "Comman1a",
          "Comman1b"}) {
      ui.ClearLog();
      Trigger(item);
      ASSERT_EQ(ui.log().size(), 1u) << c.what << " " << item;
      EXPECT_EQ(ui.log()[0].title, "出错窗口");
      EXPECT_EQ(ui.log()[0].text, c.message) << c.what;
    }
    EXPECT_EQ(Pixels(qRgb(255, 0, 0)), red) << c.what;
    EXPECT_FALSE(QFile::exists(pdf())) << c.what;
  }
}

// A printer that fails: a message, no page, and the window keeps its picture, also where the
// printed sheet would have cleared it.
TEST_F(Form13Test, AFailingPrinterGivesAMessageAndNoPage) {
  app.project() = frametest::Computed(frametest::HelpExample());
  const QString bad = folder.File("no such folder/sketch.pdf");
  platform::ThePrinter().setOutputFileName(bad);
  Trigger("Comman3");
  const int red = Pixels(qRgb(255, 0, 0));
  for (const char* item : {"Comman1d", "Comman1", "Comman1a", "Comman1b"}) {
    ui.ClearLog();
    Trigger(item);
    ASSERT_EQ(ui.log().size(), 1u) << item;
    EXPECT_EQ(ui.log()[0].title, "出错窗口");
    EXPECT_FALSE(QFile::exists(bad));
    EXPECT_EQ(Pixels(qRgb(255, 0, 0)), red) << item;
  }
}

TEST_F(Form13Test, ExitShowsTheMainWindowAgain) {
  window.hide();
  Trigger("Comman2");
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
