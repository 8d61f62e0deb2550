// The lines of a step list as a surface draws them: ends resolved from the current point the
// way the surfaces keep it, with the colour, width and style in force; and every text kept on
// its sheet by the sheet's character cell and the printed page, and clear of the texts
// placed before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/drawlist.h"

namespace {

TEST(LinesOf, EndsFromTheCurrentPointAndThePenInForce) {
  std::vector<draw::Step> steps;
  draw::List g(&steps);
  g.Line(1, 1, 2, 2);
  g.LineTo(3, 2);
  g.Color(draw::kBlue);
  g.Width(3);
  g.Style(draw::LineStyle::DashDot);
  g.LineBy(1, 1, draw::kRed);  // a colour of its own
  g.Circle(7, 7, 1);           // the centre becomes the current point
  g.LineBy(1, 0);
  g.Box(0, 0, 5, 6);
  g.LineTo(5, 7);
  g.Text(8, 8, "M");  // a sheet sets the point before its texts
  g.Cls();
  g.LineTo(1, 0);
  struct Want {
    double x1, y1, x2, y2;
    int color;
    double width;
    draw::LineStyle style;
  };
  const std::vector<Want> want = {
      {1, 1, 2, 2, draw::kBlack, 1, draw::LineStyle::Solid},
      {2, 2, 3, 2, draw::kBlack, 1, draw::LineStyle::Solid},
      {3, 2, 4, 3, draw::kRed, 3, draw::LineStyle::DashDot},
      {7, 7, 8, 7, draw::kBlue, 3, draw::LineStyle::DashDot},
      {5, 6, 5, 7, draw::kBlue, 3, draw::LineStyle::DashDot},
      {0, 0, 1, 0, draw::kBlue, 3, draw::LineStyle::DashDot},
  };
  const auto lines = draw::LinesOf(steps);
  ASSERT_EQ(lines.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].x1, want[i].x1);
    EXPECT_EQ(lines[i].y1, want[i].y1);
    EXPECT_EQ(lines[i].x2, want[i].x2);
    EXPECT_EQ(lines[i].y2, want[i].y2);
    EXPECT_EQ(lines[i].color, want[i].color);
    EXPECT_EQ(lines[i].width, want[i].width);
    EXPECT_EQ(lines[i].style, want[i].style);
  }
  EXPECT_EQ(g.Current(), (std::pair<double, double>{1, 0}));
}

// A sheet 10 × 5 with a cell of 0.1 × 0.25: a text that fits stays exactly where it was put;
// one that leaves by an edge comes back just inside along that axis only; a double-byte
// character takes two cells, blanks at the end none; a text longer than the sheet starts at
// its edge.
TEST(TextOnSheet, MovedJustInsideAlongTheAxisWhereItLeaves) {
  struct Case {
    const char* what;
    double x, y;
    std::string text;
    double wantX, wantY, farX;
  } cases[] = {
      {"fits", 2, 3, "M=1.25", 2, 3, 2.6},
      {"fits to the edge", 9.4, 4.75, "123456", 9.4, 4.75, 10},
      {"leaves left", -2.04, 1, "P=3.00", 0, 1, 0.6},
      {"leaves right", 9.5, 1, "P=3.00", 9.4, 1, 10},
      {"leaves top", 5, -0.3, "q=2", 5, 0, 5.3},
      {"leaves bottom", 5, 4.9, "q=2", 5, 4.75, 5.3},
      {"leaves a corner", 9.9, -1, "q=2", 9.7, 0, 10},
      {"double-width cells", 9, 1, "侧墙厚=0.45", 8.9, 1, 10},
      {"blanks at the end print nothing", 9.5, 1, "12345   ", 9.5, 1, 10},
      {"longer than the sheet", 3, 1, std::string(120, 'x'), 0, 1, 12},
  };
  for (const Case& c : cases) {
    std::vector<draw::Step> steps;
    draw::List g(&steps);
    g.Scale(0, 0, 10, 5);
    g.Cell(0.1, 0.25);
    g.Text(c.x, c.y, c.text);
    const draw::Step& t = steps.back();
    EXPECT_DOUBLE_EQ(t.x, c.wantX) << c.what;
    EXPECT_DOUBLE_EQ(t.y, c.wantY) << c.what;
    EXPECT_NEAR(t.x2, c.farX, 1e-12) << c.what;
    EXPECT_EQ(g.Current(), std::make_pair(t.x, t.y)) << c.what;
  }
}

// Before a sheet has said its cell nothing is measured; the area is that of the last scale,
// wherever it starts; on a printed page a character is never smaller than its type, half the
// font's size across.
TEST(TextOnSheet, ScaleCellAndPrintedPage) {
  std::vector<draw::Step> steps;
  draw::List g(&steps);
  g.Scale(0, 0, 10, 5);
  g.Text(-3, -3, "far out");  // no cell yet
  g.Cell(0.1, 0.25);
  g.Scale(0, -2, 10, 7);  // the top raised
  g.Text(1, -1.5, "up");
  g.Text(1, -2.5, "up");
  // A page of 100 points across for a sheet 10 wide: 12-point type takes 0.6 a cell.
  g.OnPage({100, 100});
  g.FontSize(12);
  g.Text(9.5, 1, "ab");  // 1.2 wide on paper, though 0.2 by the sheet's cell
  g.FontSize(1);
  g.Text(9.5, 2, "ab");  // the sheet's cell is the larger
  const std::vector<draw::Step> texts = draw::StepsOf(steps, draw::Step::Text);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(std::make_pair(texts[0].x, texts[0].y), std::make_pair(-3.0, -3.0));
  EXPECT_EQ(texts[1].y, -1.5);
  EXPECT_EQ(texts[2].y, -2.0);
  EXPECT_DOUBLE_EQ(texts[3].x, 8.8);
  EXPECT_EQ(texts[4].x, 9.5);
}

// On the sheet 10 × 5 with a cell of 0.1 × 0.25, after the texts `before`: a text that
// overlaps none stays exactly where it was put (touching is not overlapping, nor is a full
// line apart, nor a quarter of a line shared); one that would print over a text moves along
// its line clear of it by one blank cell, the shorter way, on past any text it then meets, the other way
// when the sheet's edge is in the way; a line and a quarter down (or up) when its own line has
// no room within its length; only its own page counts.
TEST(TextOnSheet, MovedClearOfTheTextsBeforeIt) {
  struct Before {
    double x, y;
    std::string text;
  };
  struct Case {
    const char* what;
    std::vector<Before> before;
    double x, y;
    std::string text;
    double wantX, wantY, farX;
  } cases[] = {
      {"nothing in the way", {{4, 1, "12345"}}, 6, 1, "abc", 6, 1, 6.3},
      {"ends where the next starts", {{4, 1, "12345"}}, 3.7, 1, "abc", 3.7, 1, 4},
      {"starts where the last ends", {{4, 1, "12345"}}, 4.5, 1, "abc", 4.5, 1, 4.8},
      {"a full line below", {{4, 1, "12345"}}, 4.2, 1.25, "abc", 4.2, 1.25, 4.5},
      {"a quarter of a line shared", {{4, 1, "12345"}}, 4.2, 1.1875, "abc", 4.2, 1.1875, 4.5},
      {"half a line shared", {{4, 1, "12345"}}, 4.2, 1.125, "abc", 4.6, 1.125, 4.9},
      {"over its start: to the left", {{4, 1, "12345"}}, 3.9, 1, "abc", 3.6, 1, 3.9},
      {"over its end: to the right", {{4, 1, "12345"}}, 4.4, 1, "abc", 4.6, 1, 4.9},
      {"on past the next", {{4, 1, "12345"}, {4.5, 1, "12345"}}, 4.4, 1, "abcdef", 5.1, 1, 5.7},
      {"a gap too narrow: on past both",
       {{4, 1, "12345"}, {4.7, 1, "12345"}}, 4.6, 1, "abcdef", 5.3, 1, 5.9},
      {"the edge in the way", {{9.2, 1, "12"}}, 9.1, 1, "abcdefgh", 8.3, 1, 9.1},
      {"the edge after keeping inside", {{9.2, 1, "12"}}, 9.5, 1, "abcdefgh", 8.3, 1, 9.1},
      {"double-width characters", {{4, 1, "12345"}}, 4.3, 1, "梁断面", 4.6, 1, 5.2},
      {"over a double-width text", {{4, 1, "柱断面"}}, 4.5, 1, "12", 4.7, 1, 4.9},
      {"blanks before it print nothing", {{4, 1, "12345"}}, 4.3, 1, "  -1", 4.3, 1, 4.7},
      {"nor do those of the text before", {{4, 1, "   12"}}, 3.8, 1, "abc", 3.8, 1, 4.1},
      {"no room near on its line: a line down",
       {{3, 1, "1234567890"}, {4, 1, "12345"}, {4.5, 1, "12345"}}, 4.4, 1, "abc", 4.4, 1.3125, 4.7},
      {"nor below: a line up",
       {{3, 1, "1234567890"}, {4, 1, "12345"}, {4.5, 1, "12345"}, {4, 1.3125, "1234567890"}},
       4.4, 1, "abc", 4.4, 0.6875, 4.7},
  };
  for (const Case& c : cases) {
    std::vector<draw::Step> steps;
    draw::List g(&steps);
    g.Scale(0, 0, 10, 5);
    g.Cell(0.1, 0.25);
    for (const Before& b : c.before) g.Text(b.x, b.y, b.text);
    g.Text(c.x, c.y, c.text);
    const draw::Step& t = steps.back();
    EXPECT_NEAR(t.x, c.wantX, 1e-12) << c.what;
    EXPECT_NEAR(t.y, c.wantY, 1e-12) << c.what;
    EXPECT_NEAR(t.x2, c.farX, 1e-12) << c.what;
    EXPECT_EQ(g.Current(), std::make_pair(t.x, t.y)) << c.what;
    EXPECT_TRUE(draw::TextsOverlapping(steps).empty()) << c.what;
  }
  // A new page, or a clear, starts with none in the way.
  for (bool newPage : {true, false}) {
    std::vector<draw::Step> steps;
    draw::List g(&steps);
    g.Scale(0, 0, 10, 5);
    g.Cell(0.1, 0.25);
    g.Text(4, 1, "12345");
    newPage ? g.NewPage() : g.Cls();
    g.Text(4.2, 1, "abc");
    EXPECT_EQ(steps.back().x, 4.2);
  }
}


// A text whose own line and the five lines each way are full near it stays where its sheet
// puts it, even though its line has room farther along: a value moved that far would be read
// against another member.
TEST(TextOnSheet, NoFartherThanItsLengthOrFiveLines) {
  std::vector<draw::Step> steps;
  draw::List g(&steps);
  g.Scale(0, 0, 10, 5);
  g.Cell(0.1, 0.25);
  for (int m = -3; m <= 5; ++m)  // the lines 1 + 1.25 m lines down that lie on the sheet
    for (double x = 0; x < 7.9; x += 1.1) g.Text(x, 1 + 0.3125 * m, "1234567890");
  ASSERT_TRUE(draw::TextsOverlapping(steps).empty());
  g.Text(4.2, 1, "abc");
  EXPECT_EQ(steps.back().x, 4.2);
  EXPECT_EQ(steps.back().y, 1);
  // With room within its reach (past the last text's end) it still moves there.
  g.Text(8.5, 1, "abc");
  EXPECT_NEAR(steps.back().x, 8.8, 1e-12);
  EXPECT_EQ(steps.back().y, 1);
}

// The plain rule, every text compared with every text before it, that the list's index must
// reproduce exactly: where the text overlaps none, it stays; else, line by line (its own, a
// line and a quarter down, up, two down, ...), the nearest start within its length and a blank
// cell that is clear and on the sheet, the later of two equally near.
struct PlainBox {
  double left, top, right, bottom, line;
};

bool PlainOverlap(const PlainBox& a, const PlainBox& b) {
  const double down = 0.25 * std::min(a.line, b.line) + 1e-9;
  return a.left < b.right - 1e-9 && b.left < a.right - 1e-9 && a.top < b.bottom - down &&
         b.top < a.bottom - down;
}

// Places `box` (fractions of the sheet) among `placed`; the box where it lands.
PlainBox PlainPlace(const std::vector<PlainBox>& placed, const PlainBox& box, double gap) {
  const double across = box.right - box.left, down = box.bottom - box.top;
  const double steps[] = {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5};
  for (double k : steps) {
    const double top = box.top + k * 1.25 * box.line;
    if (top < -1e-9 || top + down > 1 + 1e-9) continue;
    const auto at = [&](double s) { return PlainBox{s, top, s + across, top + down, box.line}; };
    const auto clear = [&](double s) {
      if (s < -1e-9 || s + across > 1 + 1e-9) return false;
      for (const PlainBox& p : placed)
        if (PlainOverlap(p, at(s))) return false;
      return true;
    };
    if (clear(box.left)) return at(box.left);
    double best = -1, shortest = across + gap + 1e-9;
    for (const PlainBox& p : placed) {
      if (!PlainOverlap(p, {p.left, top, p.right, top + down, box.line})) continue;
      for (double s : {p.right + gap, p.left - gap - across}) {
        const double move = std::abs(s - box.left);
        if (move <= shortest && clear(s)) best = s, shortest = move;
      }
    }
    if (best >= 0) return at(best);
  }
  return box;
}

// Two thousand texts of one to twelve characters in two sizes of type, thrown in six clusters
// over a window sheet of 76 × 108 cells and over a printed A4 page: every tenth lands exactly
// where the plain rule puts it among those placed before it.
TEST(TextOnSheet, CrowdsLandAsThePlainRuleSays) {
  for (bool paper : {false, true}) {
    SCOPED_TRACE(paper ? "paper" : "window");
    std::vector<draw::Step> steps;
    draw::List g(&steps);
    const double width = 30, height = 40;
    g.Scale(0, 0, width, height);
    g.Cell(width / 76, height / 108);
    if (paper) g.OnPage(draw::kA4Portrait);
    std::vector<PlainBox> placed;
    unsigned seed = 12345;
    const auto next = [&] {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 8) & 0xFFFFu;
    };
    int moved = 0, stayed = 0;
    for (int i = 0; i < 2000; ++i) {
      g.FontSize(next() % 4 == 0 ? 14 : 10);
      const unsigned cluster = next() % 6;
      const double x = (0.1 + 0.13 * cluster) * width + (next() % 1000) * width / 6000;
      const double y = (0.15 + 0.12 * cluster) * height + (next() % 1000) * height / 12000;
      const std::string text(1 + next() % 12, '8');
      // Where it starts from: kept on the sheet, before it makes way for any text.
      draw::TextRoom alone = g.Room();
      alone.placed.Clear();
      const draw::TextPlace start = draw::PlaceText(alone, x, y, text);
      g.Text(x, y, text);
      const draw::Step& got = steps.back();
      const PlainBox box{start.x / width, start.y / height, start.farX / width,
                         start.farY / height, (start.farY - start.y) / height};
      if (i % 10 == 0) {
        const PlainBox want = PlainPlace(placed, box, (start.farX - start.x) / text.size() / width);
        EXPECT_NEAR(got.x, start.x + (want.left - box.left) * width, 1e-12) << i;
        EXPECT_NEAR(got.y, start.y + (want.top - box.top) * height, 1e-12) << i;
      }
      (got.x == start.x && got.y == start.y ? stayed : moved) += 1;
      PlainBox b{got.x / width, got.y / height, got.x2 / width, got.y2 / height, 0};
      b.line = b.bottom - b.top;
      placed.push_back(b);
    }
    // The clusters are crowded enough that many texts make way, and many find no room.
    EXPECT_GT(moved, 200);
    EXPECT_GT(stayed, 200);
  }
}

}  // namespace
