// The culvert's drawing window Form13 from the main window's results item: its menus, the
// load sketch and the diagrams browsed and printed (the shear and axial-force prints clear
// the window), and the refusals (results gone under the open window, a printer that fails)
// before anything is cleared or printed.
#include <gtest/gtest.h>

#include <QFile>

#include "culvert/app.h"
#include "tests/culvert/drawings/culvert_fixture.h"
#include "tests/frame/drawings/form13_fixture.h"

namespace {

class CulvertForm13Test : public frametest::Form13Fixture<culvert::CulvertApp> {
 protected:
  void SetUp() override {
    app.project() = culverttest::Computed(culverttest::OneCell());
    Show("Pic");
  }
};

TEST_F(CulvertForm13Test, MenusAndPlacement) {
  EXPECT_EQ(form->windowTitle(), "成果图");
  EXPECT_EQ(frametest::MenuTree(form), frametest::kForm13Menus);
  ExpectPlacedAtEveryLoad("Pic");
}

// Browsing draws each sheet in its colours (loads and wall values red, outline blue, the
// thicknesses magenta, slab values and chains black); printing sends a page, the sketch and
// the moments leaving the window as it is, the shears and axial forces clearing it.
TEST_F(CulvertForm13Test, SheetsBrowsedAndPrinted) {
  const struct {
    const char *browse, *print;
    bool clears;
  } sheets[] = {{"Comman3d", "Comman1d", false},
                {"Comman3", "Comman1", false},
                {"Comman3a", "Comman1a", true},
                {"Comman3b", "Comman1b", true}};
  for (const auto& sheet : sheets) {
    Trigger(sheet.browse);
    const int red = Pixels(qRgb(255, 0, 0));
    EXPECT_GT(red, 100) << sheet.browse;
    EXPECT_GT(Pixels(qRgb(0, 0, 255)), 100) << sheet.browse;
    EXPECT_GT(Pixels(qRgb(0, 0, 0)), 100) << sheet.browse;
    const bool sketch = std::string(sheet.browse) == "Comman3d";
    EXPECT_EQ(Pixels(qRgb(255, 0, 255)) > 20, sketch) << sheet.browse;
    QFile::remove(pdf());
    Trigger(sheet.print);
    EXPECT_TRUE(Printed()) << sheet.print;
    EXPECT_EQ(Pixels(qRgb(255, 0, 0)), sheet.clears ? 0 : red) << sheet.print;
  }
  EXPECT_TRUE(ui.log().empty());
}

// The window is modeless: a project opened or entered again under it (Rounds 0) is refused
// at every sheet command with the results guard's message, and the picture and the printer
// are left alone.
TEST_F(CulvertForm13Test, ResultsCheckedAgainAtEveryCommand) {
  Trigger("Comman3d");
  const int red = Pixels(qRgb(255, 0, 0));
  app.project().Rounds = 0;
  for (const char* item : {"Comman3d", "Comman3", "Comman3a", "Comman3b", "Comman1d", "Comman1",
                           "Comman1a", "Comman1b"}) {
    ui.ClearLog();
    Trigger(item);
    EXPECT_EQ(ui.LogLines(), QStringList({"message|出错窗口|文件未运行，或其它错误。|0|48"}))
        << item;
  }
  EXPECT_EQ(Pixels(qRgb(255, 0, 0)), red);
  EXPECT_FALSE(QFile::exists(pdf()));
  // Computed again, the same window draws again.
  app.project() = culverttest::Computed(culverttest::ThreeCells());
  Trigger("Comman3");
  EXPECT_NE(Pixels(qRgb(255, 0, 0)), red);
  EXPECT_EQ(ui.log().size(), 1u);
}

// A printer that fails: a message, no page, and the window keeps its picture, also where the
// printed sheet would have cleared it.
TEST_F(CulvertForm13Test, AFailingPrinterIsToldAndPrintsNothing) {
  ExpectAFailingPrinterTold();
}

TEST_F(CulvertForm13Test, ExitShowsTheMainWindowAgain) {
  window.hide();
  Trigger("Comman2");
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
