// The lines of a step list as a surface draws them: ends resolved from the current point the
// way the surfaces keep it, with the colour, width and style in force.
#include <gtest/gtest.h>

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

}  // namespace
