// The drawing sheet on the recording surface: user scale and its mapping, the current
// point of lines and texts, a scale set again in the middle of a sheet, line state; and
// the window's picture, which keeps what was drawn.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "platform/canvas.h"
#include "tests/support/case_name.h"

using platform::Canvas;
using platform::SurfaceOp;
using platform::OpKind;
using platform::RecordingSurface;

namespace {

// 1000 × 500 pixels at 96 DPI: 15000 × 7500 twips.
class Sheet : public ::testing::Test {
 protected:
  RecordingSurface rec{QSize(1000, 500), 96};
  Canvas c{&rec};
  const SurfaceOp& Last() { return rec.ops().back(); }
};

void ExpectPoint(QPointF got, double x, double y, const char* what) {
  EXPECT_NEAR(got.x(), x, 1e-6) << what;
  EXPECT_NEAR(got.y(), y, 1e-6) << what;
}

TEST_F(Sheet, StartsInTwipsWithTheOriginTopLeft) {
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 15000);
  EXPECT_DOUBLE_EQ(c.ScaleHeight(), 7500);
  c.Line(0, 0, 1500, 750);
  ExpectPoint(Last().dev2, 100, 50, "1500, 750 twips");
}

struct MapCase {
  const char* what;
  double x1, y1, x2, y2;  // Scale (x1, y1)-(x2, y2)
  double ux, uy;          // a user point
  double dx, dy;          // its pixel on the 1000 × 500 surface
};

class Mapping : public Sheet, public ::testing::WithParamInterface<MapCase> {};

TEST_P(Mapping, UserPointToPixel) {
  const MapCase& m = GetParam();
  c.Scale(m.x1, m.y1, m.x2, m.y2);
  c.PSet(m.ux, m.uy);
  ExpectPoint(Last().dev1, m.dx, m.dy, m.what);
  ExpectPoint(Last().user1, m.ux, m.uy, m.what);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, Mapping,
    ::testing::Values(MapCase{"metres, y down", 0, 0, 10, 5, 2, 1, 200, 100},
                      MapCase{"x and y scaled independently", 0, 0, 20, 2, 10, 1, 500, 250},
                      MapCase{"origin moved", -5, -2, 5, 3, 0, 0, 500, 200},
                      MapCase{"y up: bottom is y = 0", 0, 10, 20, 0, 5, 0, 250, 500},
                      MapCase{"y up: top", 0, 10, 20, 0, 5, 10, 250, 0},
                      MapCase{"outside the sheet is still mapped", 0, 0, 10, 5, -10, 10, -1000, 1000}),
    [](const auto& info) { return testing_support::CaseName(info.param.what); });

TEST_F(Sheet, LinesMoveTheCurrentPointToTheirEnd) {
  c.Scale(0, 0, 10, 5);
  c.Line(1, 1, 2, 2);
  EXPECT_EQ(c.CurrentX, 2);
  EXPECT_EQ(c.CurrentY, 2);
  c.LineTo(4, 2);  // from the current point
  ExpectPoint(Last().user1, 2, 2, "LineTo starts at the end of the last line");
  c.LineStep(1, 1);  // relative to the current point
  ExpectPoint(Last().user1, 4, 2, "Step starts at the current point");
  ExpectPoint(Last().user2, 5, 3, "Step ends at the offset");
  EXPECT_EQ(c.CurrentX, 5);
  EXPECT_EQ(c.CurrentY, 3);
  c.CurrentX = 7;  // a position set by hand is where the next line starts
  c.CurrentY = 4;
  c.LineTo(8, 4);
  ExpectPoint(Last().user1, 7, 4, "LineTo after CurrentX/CurrentY were set");
  c.PSet(1, 1);
  EXPECT_EQ(c.CurrentX, 1);
  c.Circle(3, 3, 1);
  EXPECT_EQ(c.CurrentX, 3);
  EXPECT_EQ(c.CurrentY, 3);
  c.Cls();
  EXPECT_EQ(c.CurrentX, 0);
  EXPECT_EQ(c.CurrentY, 0);
}

TEST_F(Sheet, PrintPutsTheTextTopLeftAtTheCurrentPointAndMovesIt) {
  c.Scale(2, 1, 12, 6);  // 100 pixels to the unit
  c.FontSize = 12;       // 16 pixels at 96 DPI
  c.CurrentX = 4;
  c.CurrentY = 2;
  c.Print("M=1.00");
  const SurfaceOp& t = Last();
  EXPECT_EQ(t.kind, OpKind::Text);
  EXPECT_EQ(t.text, "M=1.00");
  ExpectPoint(t.dev1, 200, 100, "top-left corner of the text");
  EXPECT_EQ(t.font.pixelSize(), 16) << "text is drawn unscaled, at its point size";
  // A printed line ends with a line break: back to the left edge, one text line down.
  EXPECT_DOUBLE_EQ(c.CurrentX, 2);
  EXPECT_NEAR(c.CurrentY, 2 + c.TextHeight("M"), 1e-9);
  EXPECT_GT(c.TextHeight("M"), 0.1);  // at least 10 pixels
  EXPECT_LT(c.TextHeight("M"), 0.3);

  // Without the line break the position moves past the text, on the same line.
  c.CurrentX = 4;
  c.CurrentY = 2;
  c.Print("q=", false);
  EXPECT_NEAR(c.CurrentX, 4 + c.TextWidth("q="), 1e-9);
  EXPECT_DOUBLE_EQ(c.CurrentY, 2);
  c.Print("2.50");
  ExpectPoint(Last().user1, 4 + c.TextWidth("q="), 2, "the next text follows on");
}

TEST_F(Sheet, TextLinesGoDownTheSurfaceWhenYGrowsUpwards) {
  c.Scale(0, 5, 10, 0);
  c.CurrentX = 1;
  c.CurrentY = 4;
  c.Print("a");
  EXPECT_LT(c.CurrentY, 4) << "the next line is lower on the sheet";
  EXPECT_NEAR(4 - c.CurrentY, c.TextHeight("a"), 1e-9);
}

TEST_F(Sheet, ScaleSetAgainMidSheetMapsTheFollowingDrawing) {
  c.Scale(0, 0, 10, 5);
  c.Line(1, 1, 5, 3);
  ExpectPoint(Last().dev2, 500, 300, "under the first scale");
  c.Scale(0, 0, 20, 10);  // the same surface, twice the sheet
  EXPECT_EQ(c.CurrentX, 5) << "the current point keeps its value";
  EXPECT_EQ(c.CurrentY, 3);
  c.LineTo(10, 5);
  ExpectPoint(Last().dev1, 250, 150, "the current point maps through the new scale");
  ExpectPoint(Last().dev2, 500, 250, "");
  c.CurrentX = 10;
  c.CurrentY = 5;
  c.Print("x");
  ExpectPoint(Last().dev1, 500, 250, "texts too");
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 20);
  c.ScaleTwips();
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 15000);
}

TEST_F(Sheet, ASheetWithNoExtentKeepsThePreviousScaleAndDrawsNoGarbage) {
  c.Scale(0, 0, 10, 5);
  c.SetScale(0, 0, 0, 5);  // a frame whose spans are all 0
  c.Scale(0, 0, 10, std::nan(""));
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 10);
  c.Line(0, 0, std::nan(""), 1);
  c.Line(0, 0, 1, INFINITY);
  for (const auto& op : rec.ops())
    EXPECT_TRUE(std::isfinite(op.dev2.x()) && std::isfinite(op.dev2.y()));
  c.Line(0, 0, 1, 1);
  ExpectPoint(Last().dev2, 100, 100, "drawing goes on after a bad point");
}

TEST_F(Sheet, LineStateIsTheStateInForce) {
  c.Scale(0, 0, 10, 5);
  c.ForeColor = QColor(255, 0, 255);
  c.DrawWidth = 3;
  c.DrawStyle = 2;
  c.Line(0, 0, 1, 1);
  EXPECT_EQ(Last().color, QColor(255, 0, 255));
  EXPECT_EQ(Last().width, 3);
  EXPECT_EQ(Last().style, 2);
  c.Line(0, 0, 1, 1, QColor(255, 0, 0));  // a colour given with the line wins
  EXPECT_EQ(Last().color, QColor(255, 0, 0));
  EXPECT_EQ(c.ForeColor, QColor(255, 0, 255)) << "and does not change ForeColor";
  c.FontBold = true;
  c.FontUnderline = true;
  c.FontSize = 8;
  c.Print("N");
  EXPECT_TRUE(Last().font.bold());
  EXPECT_TRUE(Last().font.underline());
  EXPECT_EQ(Last().color, QColor(255, 0, 255)) << "texts take ForeColor";
  EXPECT_EQ(Last().font.pixelSize(), 11);  // 8 pt at 96 DPI = 10.67 pixels
}

// Real pixels: a dotted line has gaps, a solid one none; DrawWidth is in device pixels.
TEST(ImageSheet, DrawStyleAndWidthInPixels) {
  QImage img(200, 100, QImage::Format_RGB32);
  img.fill(Qt::white);
  platform::ImageSurface surface(&img);
  Canvas c(&surface);
  c.Scale(0, 0, 200, 100);
  c.Line(0, 10, 199, 10);
  c.DrawStyle = 2;
  c.Line(0, 30, 199, 30);
  c.DrawStyle = 0;
  c.DrawWidth = 5;
  c.Line(0, 60, 199, 60);
  auto inked = [&](int y) {
    int n = 0;
    for (int x = 20; x < 180; ++x) n += img.pixelColor(x, y) != QColor(Qt::white);
    return n;
  };
  EXPECT_EQ(inked(10), 160);
  EXPECT_GT(inked(30), 20);
  EXPECT_LT(inked(30), 140) << "a dotted line has gaps";
  int thick = 0;
  for (int y = 50; y < 70; ++y) thick += img.pixelColor(100, y) != QColor(Qt::white);
  EXPECT_EQ(thick, 5);
}

// On a fine printer a dash-dot line still shows dashes and gaps of screen size, not a
// pattern a few printer dots long that reads as a solid line.
TEST(ImageSheet, DashesKeepTheirLengthAtPrinterResolution) {
  QImage img(1200, 40, QImage::Format_RGB32);
  img.fill(Qt::white);
  platform::ImageSurface surface(&img, 600);
  Canvas c(&surface);
  c.Scale(0, 0, 1200, 40);
  c.DrawStyle = 3;
  c.Line(0, 20, 1199, 20);
  int longestInk = 0, longestGap = 0, run = 0;
  bool ink = false;
  for (int x = 0; x < 1200; ++x) {
    const bool here = img.pixelColor(x, 20) != QColor(Qt::white);
    run = here == ink ? run + 1 : 1;
    ink = here;
    (ink ? longestInk : longestGap) = std::max(ink ? longestInk : longestGap, run);
  }
  EXPECT_GE(longestInk, 20) << "a dash is about 4 screen pixels long";
  EXPECT_GE(longestGap, 10) << "a gap is about 2 screen pixels long";
}

// The window keeps its picture: what was drawn is still there when the window is painted
// again (a covered part comes back), and Cls clears it.
TEST(WindowSheet, KeepsItsPictureUntilCleared) {
  platform::PictureBox box;
  box.resize(300, 200);
  platform::WindowSurface surface(&box);
  Canvas c(&surface);
  c.Scale(0, 0, 300, 200);
  c.ForeColor = QColor(0, 0, 255);
  c.DrawWidth = 3;
  c.Line(10, 100, 290, 100);
  QImage shown = box.grab().toImage();
  EXPECT_EQ(shown.pixelColor(150, 100), QColor(0, 0, 255));
  box.resize(400, 300);  // the window grows: the picture stays
  shown = box.grab().toImage();
  EXPECT_EQ(shown.pixelColor(150, 100), QColor(0, 0, 255));
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 300) << "the user scale stays until set again";
  c.Cls();
  shown = box.grab().toImage();
  EXPECT_EQ(shown.pixelColor(150, 100), QColor(Qt::white));
}

}  // namespace
