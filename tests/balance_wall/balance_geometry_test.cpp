// The balance-weight wall's section drawing as data: the two layouts of the vertical
// sections, the left-out B2 entry, window against printer, the top chain and the labels of
// close sections kept clear, data beyond the drawable range refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "balance_wall/balance_geometry.h"
#include "tests/wall/wall_test_support.h"
#include "wall/wall_file.h"

namespace wall {
namespace {

WallData Example() {
  WallData d;
  d.B0 = 0.5f; d.B1 = 0.8f; d.B2 = 0.5f; d.B3 = 0.6f; d.B4 = 0.8f; d.B5 = 1; d.BD = 3;
  d.H0 = 6; d.H1 = 0.6f; d.H2 = 2; d.H3 = 1.5f; d.H4 = 2.5f;
  return d;
}

const draw::Step* FindText(const WallDrawing& g, const std::string& text) {
  for (const auto& o : g.steps)
    if (o.kind == draw::Step::Text && o.text == text) return &o;
  return nullptr;
}

TEST(BalanceDrawing, ExampleWithBothVerticalSections) {
  const WallDrawing w = BalanceSectionDrawing(Example(), draw::Target::Window);
  ASSERT_TRUE(w.ok);
  const std::vector<std::string> expected = {
      "F", "F'", "B", "B'", "C", "C'", "A", "A'", "E", "E'", "D", "D'",
      " 500 ", " 800 ", " 500 ", " 600 ", " 800 ", " 1000 ", " 3000 ",
      " 6000 ", " 600 ", " 2000 ", " 1500 ", " 2500 ", " 工程断面图 ", "尺寸单位：毫米"};
  EXPECT_EQ(Texts(w), expected);
  // The outline closes on the crest's front corner.
  ASSERT_EQ(w.outline.size(), 11u);
  EXPECT_NEAR(w.outline.front().x, w.outline.back().x, 1e-5);
  EXPECT_NEAR(w.outline.front().y, w.outline.back().y, 1e-5);
  // E-E′ at the platform's front edge, D-D′ at the base's rear end (DX = 0.37).
  const double DX = 0.37;
  const draw::Step* e = FindText(w, "E'");
  const draw::Step* d = FindText(w, "D");
  ASSERT_TRUE(e && d);
  const double TW = (3.7 + 3 * DX) / 70;
  EXPECT_NEAR(e->x, DX + 2.7 - TW, 1e-5);
  EXPECT_NEAR(d->x, DX + 3.0 - 2 * TW, 1e-5);
}

TEST(BalanceDrawing, WindowAndPrinterPlaceTheirOwnItems) {
  // The example: WS = 3.7, HS = 6.6, DX = 0.37, DY = 0.66, platform level DY + 4 = 4.66.
  const double DX = 0.37, DY = 0.66;
  for (draw::Target surface : {draw::Target::Window, draw::Target::Printer}) {
    const bool window = surface == draw::Target::Window;
    SCOPED_TRACE(window ? "window" : "printer");
    const double TW = 4.81 / (window ? 70 : 90), TH = 8.58 / (window ? 40 : 60);
    const WallDrawing g = BalanceSectionDrawing(Example(), surface);
    ASSERT_TRUE(g.ok);
    std::vector<const draw::Step*> texts, points;
    for (const auto& o : g.steps) {
      if (o.kind == draw::Step::Text) texts.push_back(&o);
      if (o.kind == draw::Step::Point) points.push_back(&o);
    }
    ASSERT_EQ(texts.size(), 26u);
    EXPECT_TRUE(draw::TextsOffSheet(g.steps).empty());
    ASSERT_EQ(points.size(), 17u);
    struct Item {
      const char* what;
      double got, want;
    } items[] = {
        {"B0 value x", texts[12]->x, window ? DX + 0.8 + 0.5 * TW : DX + 0.8 + 0.25 - 2 * TW},
        {"B1 value x", texts[13]->x, window ? DX + 0.5 * TW : DX + 0.4 - 2 * TW},
        {"B2 value x", texts[14]->x, window ? DX + 0.3 - TW : DX + 0.55 - 2 * TW},
        {"B2 value y", texts[14]->y, window ? DY + 6.6 + 0.5 * TH : DY + 6.6 + TH},
        {"BD value x", texts[18]->x, DX + 1.5 - (window ? 4 : 2) * TW},
        {"BD line y", points[8]->y, DY + 6.6 + (window ? 3 : 3.5) * TH},
        {"H2 value y", texts[21]->y, DY + 4 + 1 - (window ? 1 : 0.5) * TH},
        {"note y", texts[25]->y, DY + 6.6 + (window ? 5 : 4) * TH},
    };
    for (const auto& i : items) EXPECT_NEAR(i.got, i.want, 1e-5) << i.what;
  }
}

TEST(BalanceDrawing, TopChainStaysInsideTheSheet) {
  for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
    SCOPED_TRACE(target == draw::Target::Window ? "window" : "printer");
    const double TH = 8.58 / (target == draw::Target::Window ? 40 : 60);
    ExpectInsideTheTopEdge(BalanceSectionDrawing(Example(), target), TH);
  }
}

// The labels of D-D′ keep three characters clear of those of E-E′ when the base ends just
// behind the platform's front edge (WP = 2.7); further off they stand where they always did.
TEST(BalanceDrawing, LabelsOfCloseVerticalSectionsDoNotRunTogether) {
  const double DX = 0.37;
  struct Case {
    float BD;
    bool moved;
  };
  for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
    const double TW = 4.81 / (target == draw::Target::Window ? 70 : 90);
    for (const Case& c : {Case{2.75f, true}, Case{3.0f, true}, Case{3.4f, false}}) {
      SCOPED_TRACE(testing::Message() << "BD " << c.BD << (target == draw::Target::Window ? " window" : " printer"));
      WallData d = Example();
      d.BD = c.BD;
      const WallDrawing w = BalanceSectionDrawing(d, target);
      const draw::Step *e = FindText(w, "E"), *e1 = FindText(w, "E'");
      const draw::Step *dd = FindText(w, "D"), *d1 = FindText(w, "D'");
      ASSERT_TRUE(e && e1 && dd && d1);
      EXPECT_GE(dd->x - e->x, 3 * TW - 1e-5);
      EXPECT_GE(d1->x - e1->x, 3 * TW - 1e-5);
      if (!c.moved) {
        EXPECT_NEAR(d1->x, DX + c.BD - 4 * TW, 1e-5);
      }
    }
  }
}

TEST(BalanceDrawing, FlushBaseHasOneVerticalSection) {
  WallData d = Example();
  d.BD = 2.7f;
  const WallDrawing w = BalanceSectionDrawing(d, draw::Target::Window);
  const auto t = Texts(w);
  EXPECT_EQ(std::count(t.begin(), t.end(), "E"), 0);
  const draw::Step* label = FindText(w, "D'");
  ASSERT_TRUE(label);
  const double DX = 0.37, TW = (3.7 + 3 * DX) / 70;
  EXPECT_NEAR(label->x, DX + 2.7 - 1.2 * TW, 1e-5);
}

TEST(BalanceDrawing, UprightFrontHasNoB2Entry) {
  WallData d = Example();
  d.B2 = 0;
  const WallDrawing w = BalanceSectionDrawing(d, draw::Target::Printer);
  const auto t = Texts(w);
  EXPECT_EQ(std::count(t.begin(), t.end(), " 500 "), 1);  // B0 only
  const int points = static_cast<int>(std::count_if(
      w.steps.begin(), w.steps.end(), [](const draw::Step& o) { return o.kind == draw::Step::Point; }));
  EXPECT_EQ(points, 15);  // 6 + 2 + 2 + 5, no B2 points
  EXPECT_EQ(w.steps.back().kind, draw::Step::EndDoc);
}

// Data whose drawing cannot be built with finite numbers (a dimension whose millimetres pass the
// single range, a sheet too large to scale) are refused before anything is drawn, naming the
// value; the project file of the first case is kept in the test data.
TEST(BalanceDrawing, DataBeyondTheDrawableRangeAreRefusedNamingTheValue) {
  WallData fromFile;
  ASSERT_TRUE(ReadWallProject(WallProgram::Balance,
                              std::filesystem::path(TEST_DATA_DIR) / "huge_dimension.dat", fromFile)
                  .ok);
  struct Case {
    const char* what;
    WallData data;
    const char* named;
  };
  WallData wide = Example(), tall = Example(), deep = Example();
  wide.B0 = 3e38f;
  tall.H1 = 3e38f;
  deep.H2 = -2e36f;
  const Case cases[] = {{"B5 of 4E+35 m from the file", fromFile, "B5 = 4E+35"},
                        {"crest 3E+38 m wide", wide, "B0 = 3E+38"},
                        {"base 3E+38 m thick", tall, "H1 = 3E+38"},
                        {"reversed slope -2E+36 m high", deep, "H2 = -2E+36"}};
  for (const Case& c : cases) {
    for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
      SCOPED_TRACE(c.what);
      const WallDrawing w = BalanceSectionDrawing(c.data, target);
      EXPECT_FALSE(w.ok);
      EXPECT_TRUE(w.steps.empty());
      EXPECT_NE(w.message.find(c.named), std::string::npos) << w.message;
    }
  }
}

TEST(BalanceDrawing, NothingToDrawWithoutReach) {
  EXPECT_FALSE(BalanceSectionDrawing(WallData{}, draw::Target::Window).ok);
}

}  // namespace
}  // namespace wall
