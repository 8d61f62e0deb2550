// The gravity wall's section drawing as data: labels, dimension texts and the cases where
// parts are left out, on window and printer; the top chain inside the sheet; data beyond the
// drawable range refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gravity_wall/gravity_geometry.h"
#include "tests/wall/wall_test_support.h"
#include "wall/wall_file.h"

namespace wall {
namespace {

WallData Example() {
  WallData d;
  d.B0 = 0.6f; d.B1 = 0.3f; d.B2 = 0.8f; d.B3 = 0.4f; d.B4 = 0.6f; d.B5 = 0.3f; d.BD = 3;
  d.H0 = 4; d.H1 = 0.5f; d.H3 = 2; d.H4 = 2;
  return d;
}

int Count(const WallDrawing& g, draw::Step::Kind k) {
  return static_cast<int>(std::count_if(g.steps.begin(), g.steps.end(),
                                        [&](const draw::Step& o) { return o.kind == k; }));
}

TEST(GravityDrawing, ExampleOnWindowAndPrinter) {
  const WallDrawing w = GravitySectionDrawing(Example(), draw::Target::Window);
  const WallDrawing p = GravitySectionDrawing(Example(), draw::Target::Printer);
  ASSERT_TRUE(w.ok);
  ASSERT_TRUE(p.ok);
  const std::vector<std::string> expected = {
      "E", "E'", "B", "B'", "A", "A'", " 600 ", " 300 ", " 800 ", " 400 ", " 600 ", " 300 ",
      " 3000 ", " 4000 ", " 500 ", " 2000 ", " 2000 ", " 工程断面图 ", "尺寸单位：毫米"};
  EXPECT_EQ(Texts(w), expected);
  std::vector<std::string> printed = expected;
  printed[17] = " 工 程 断 面 图 ";
  EXPECT_EQ(Texts(p), printed);
  EXPECT_EQ(Count(w, draw::Step::Point), 16);
  EXPECT_EQ(Count(w, draw::Step::EndDoc), 0);
  EXPECT_EQ(p.steps.back().kind, draw::Step::EndDoc);
  // Scale: 1.5 times the section each way, from the left edge and down to the bottom edge.
  const draw::Step& scale = w.steps.front();
  EXPECT_EQ(scale.kind, draw::Step::Scale);
  EXPECT_EQ(scale.x, 0);
  EXPECT_NEAR(scale.x2, 4.5, 1e-5);
  EXPECT_NEAR(scale.y + scale.y2, 6.75, 1e-5);
}

TEST(GravityDrawing, WindowAndPrinterPlaceTheirOwnItems) {
  // The example: WS = 3, HS = 4.5, DX = 0.3, DY = 0.45, the right chain at x = 3.6.
  const double DX = 0.3, DY = 0.45;
  for (draw::Target surface : {draw::Target::Window, draw::Target::Printer}) {
    const bool window = surface == draw::Target::Window;
    SCOPED_TRACE(window ? "window" : "printer");
    const double TW = 3.9 / (window ? 70 : 90), TH = 5.85 / (window ? 40 : 60);
    const double c = window ? 3 : 2;
    const WallDrawing g = GravitySectionDrawing(Example(), surface);
    ASSERT_TRUE(g.ok);
    std::vector<const draw::Step*> texts;
    for (const auto& o : g.steps)
      if (o.kind == draw::Step::Text) texts.push_back(&o);
    ASSERT_EQ(texts.size(), 19u);
    EXPECT_TRUE(draw::TextsOffSheet(g.steps).empty());
    EXPECT_NEAR(texts[0]->y, DY + 2 - (window ? 1 : 0.5) * TH, 1e-5);  // "E"
    EXPECT_NEAR(texts[1]->y, texts[0]->y, 1e-6);                        // "E'"
    // The H0 value would start left of the sheet on the window: it starts at its edge.
    EXPECT_NEAR(texts[13]->x, std::max(0.0, DX / 2 - c * TW), 1e-5);   // H0 value
    EXPECT_NEAR(texts[14]->x, 3.6 - c * TW, 1e-5);                      // H1 value
  }
}

// The top chain's extension lines reach 5 TH above the crest, 0.5 TH of the sheet's margin
// less; the sheet's top is raised to hold them, on the window and on the printed page.
TEST(GravityDrawing, TopChainStaysInsideTheSheet) {
  for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
    SCOPED_TRACE(target == draw::Target::Window ? "window" : "printer");
    const double TH = 5.85 / (target == draw::Target::Window ? 40 : 60);
    ExpectInsideTheTopEdge(GravitySectionDrawing(Example(), target), TH);
  }
}

TEST(GravityDrawing, PartsLeftOut) {
  WallData noUpperSlope = Example();
  noUpperSlope.H4 = 0;
  noUpperSlope.H3 = 4;
  const auto t = Texts(GravitySectionDrawing(noUpperSlope, draw::Target::Window));
  EXPECT_EQ(std::count(t.begin(), t.end(), "E"), 0);
  EXPECT_EQ(std::count(t.begin(), t.end(), "E'"), 0);
  EXPECT_EQ(std::count(t.begin(), t.end(), " 0 "), 1);  // the H4 entry is still written

  WallData upright = Example();
  upright.B2 = 0;
  upright.BD = 2.2f;
  const WallDrawing g = GravitySectionDrawing(upright, draw::Target::Window);
  const auto t2 = Texts(g);
  EXPECT_EQ(std::count(t2.begin(), t2.end(), " 800 "), 0);
  EXPECT_EQ(std::count(t2.begin(), t2.end(), " 0 "), 0);
  EXPECT_EQ(Count(g, draw::Step::Point), 16);  // its point is still set
}

TEST(GravityDrawing, DimensionTextsInMillimetres) {
  EXPECT_EQ(DimensionText(0.35f), " 350 ");
  EXPECT_EQ(DimensionText(1.2f), " 1200 ");
  EXPECT_EQ(DimensionText(0.5f), " 500 ");
}

// A width of 3E+38 m (the project file kept in the test data) would scale the sheet to an
// infinite width; a toe of 4E+35 m would be labelled " Inf ". Both are refused, naming the value.
TEST(GravityDrawing, DataBeyondTheDrawableRangeAreRefusedNamingTheValue) {
  WallData fromFile;
  ASSERT_TRUE(ReadWallProject(WallProgram::Gravity,
                              std::filesystem::path(TEST_DATA_DIR) / "huge_width.tl", fromFile)
                  .ok);
  WallData longToe = Example();
  longToe.B1 = 4e35f;
  struct Case {
    const char* what;
    WallData data;
    const char* named;
  };
  for (const Case& c : {Case{"crest from the file", fromFile, "B0 = 3E+38"},
                        Case{"long toe", longToe, "B1 = 4E+35"}}) {
    for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
      SCOPED_TRACE(c.what);
      const WallDrawing g = GravitySectionDrawing(c.data, target);
      EXPECT_FALSE(g.ok);
      EXPECT_TRUE(g.steps.empty());
      EXPECT_NE(g.message.find(c.named), std::string::npos) << g.message;
    }
  }
}

TEST(GravityDrawing, NothingToDrawWithoutWidthOrHeight) {
  WallData d;
  const WallDrawing g = GravitySectionDrawing(d, draw::Target::Window);
  EXPECT_FALSE(g.ok);
  EXPECT_TRUE(g.steps.empty());
  EXPECT_FALSE(g.message.empty());
}

TEST(GravityDrawing, LeavesTheSurfaceInItsRestingState) {
  const WallDrawing g = GravitySectionDrawing(Example(), draw::Target::Window);
  double size = 0, width = 0;
  int color = -1, style = -1, bold = -1, underline = -1;
  for (const auto& o : g.steps) {
    if (o.kind == draw::Step::FontSize) size = o.number;
    if (o.kind == draw::Step::DrawWidth) width = o.number;
    if (o.kind == draw::Step::ForeColor) color = o.color;
    if (o.kind == draw::Step::DrawStyle) style = o.value;
    if (o.kind == draw::Step::FontBold) bold = o.value;
    if (o.kind == draw::Step::FontUnderline) underline = o.value;
  }
  EXPECT_EQ(size, 10);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(color, draw::kBlack);
  EXPECT_EQ(style, static_cast<int>(draw::LineStyle::Solid));
  EXPECT_EQ(bold, 0);
  EXPECT_EQ(underline, 0);
}

}  // namespace
}  // namespace wall
