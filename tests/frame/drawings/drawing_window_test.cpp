// The frame's drawing window Form13 from the main window's results item: its menus, the load
// sketch and the diagrams browsed and printed (which printed sheets clear the window), and the
// refusals (data no longer computed, a frame without extent, a printer that fails) before
// anything is cleared or printed.
#include <gtest/gtest.h>

#include <QFile>

#include "frame/app.h"
#include "frame/drawings/geometry.h"
#include "frame/drawings/load_sketch.h"
#include "tests/frame/drawings/diagram_fixture.h"
#include "tests/frame/drawings/form13_fixture.h"
#include "tests/frame/drawings/sketch_fixture.h"
#include "tests/support/pdf_text.h"

namespace {

class Form13Test : public frametest::Form13Fixture<frame::FrameApp> {
 protected:
  void SetUp() override {
    app.project() = frametest::EveryLoadFrame();  // computed: Rounds 21
    Show("pic");
  }
};

TEST_F(Form13Test, MenusAndPlacement) {
  EXPECT_EQ(form->windowTitle(), "成果图");
  EXPECT_EQ(frametest::MenuTree(form), frametest::kForm13Menus);
  ExpectPlacedAtEveryLoad("pic");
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

// The printed sketch reads back as it is printed: a search in the PDF finds every text of the
// sheet, bold ones too. The bold face draws 工 and the radical ⼯ with one glyph (面 and ⾯, 力
// and ⼒), a Latin run's digits with glyphs of their own, and the tab with the space's glyph;
// none of those may stand in the text for the character printed.
TEST_F(Form13Test, ThePrintedSketchReadsBackAsPrinted) {
  Trigger("Comman1d");
  const QString text = testing_support::PdfText(pdf());
  const draw::Sheet sheet = frame::drawings::LoadSketch(app.project(), draw::Target::Printer);
  QStringList missing;
  for (const std::string& printed : frametest::Texts(sheet.steps))
    if (!text.contains(QString::fromStdString(printed)))
      missing << QString::fromStdString(printed);
  for (const QString bold : {"工程荷载草图", "梁断面=0.3*0.6", "L=1.5"})
    if (!text.contains(bold)) missing << bold;
  QString strays;  // radical forms, compatibility ideographs, tabs
  for (const char32_t c : text.toUcs4())
    if ((c >= 0x2E80 && c <= 0x2FDF) || (c >= 0xF900 && c <= 0xFAFF) || c == '\t')
      strays += QString::fromUcs4(&c, 1);
  EXPECT_EQ(missing, QStringList()) << "read back:\n" << text.toStdString();
  EXPECT_EQ(strays, "");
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
  ExpectAFailingPrinterTold();
}

TEST_F(Form13Test, ExitShowsTheMainWindowAgain) {
  window.hide();
  Trigger("Comman2");
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
