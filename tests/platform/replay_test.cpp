// A list of drawing steps replayed on the canvas: every step kind reaches the surface with the
// pen, font and current point the list set, line widths rounded as the old toolkit rounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/drawlist.h"
#include "platform/canvas.h"
#include "platform/replay.h"
#include "tests/support/scripted_ui.h"

namespace {

using platform::OpKind;

// 1000 × 500 pixels; the list puts 100 pixels to the unit.
struct Replayed {
  std::vector<draw::Step> steps;
  platform::RecordingSurface rec{QSize(1000, 500), 96};
  platform::Canvas c{&rec};
  draw::List list{&steps};
  Replayed() { list.Scale(0, 0, 10, 5); }
  void Run() { platform::Replay(steps, c); }
};

TEST(Replay, EveryStepKindReachesTheSurface) {
  Replayed r;
  draw::List& g = r.list;
  g.Cls();
  g.Color(draw::kBlue);
  g.Width(3);
  g.Style(draw::LineStyle::Dot);
  g.Line(1, 1, 2, 2);                // fore colour: blue
  g.LineTo(3, 2, draw::kRed);        // a colour of its own
  g.LineBy(1, 1);                    // from (3, 2) to (4, 3)
  g.Point(5, 1, draw::kGreen);
  g.FontName("宋体");
  g.FontSize(12);
  g.Bold(true);
  g.Underline(true);
  g.Text(2, 3, "弯矩");
  g.Print("M=", false);
  g.Print("1.00");
  g.Circle(5, 2.5, 1, draw::kMagenta);
  g.Box(6, 1, 8, 2, draw::kForeColor, true);
  g.NewPage();
  g.EndDoc();
  r.Run();

  const std::vector<OpKind> kinds = {OpKind::Clear, OpKind::Line,     OpKind::Line,
                                     OpKind::Line,  OpKind::Point,    OpKind::Text,
                                     OpKind::Text,  OpKind::Text,     OpKind::Circle,
                                     OpKind::FilledBox, OpKind::NewPage, OpKind::EndDoc};
  const auto& ops = r.rec.ops();
  ASSERT_EQ(ops.size(), kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(ops[i].kind, kinds[i]) << "op " << i;

  EXPECT_EQ(ops[1].color, QColor(0, 0, 255));
  EXPECT_EQ(ops[1].width, 3);
  EXPECT_EQ(ops[1].style, 2);
  EXPECT_EQ(ops[2].color, QColor(255, 0, 0));
  EXPECT_EQ(ops[2].user1, QPointF(2, 2)) << "a line-to starts at the last line's end";
  EXPECT_EQ(ops[3].user1, QPointF(3, 2));
  EXPECT_EQ(ops[3].user2, QPointF(4, 3)) << "a line-by ends at the offset";
  EXPECT_EQ(ops[4].color, QColor(0, 255, 0));

  EXPECT_EQ(ops[5].text, "弯矩");
  EXPECT_EQ(ops[5].dev1, QPointF(200, 300)) << "the text's top-left corner at (x, y)";
  EXPECT_TRUE(ops[5].font.bold());
  EXPECT_TRUE(ops[5].font.underline());
  EXPECT_EQ(ops[5].pointSize, 12);
  EXPECT_EQ(ops[6].user1.x(), 0) << "after a line break the next text starts at the left";
  EXPECT_GT(ops[6].user1.y(), 3);
  EXPECT_GT(ops[7].user1.x(), 0) << "without a line break the next text follows on";
  EXPECT_EQ(ops[7].user1.y(), ops[6].user1.y());

  EXPECT_EQ(ops[8].devRadius, 100);
  EXPECT_EQ(ops[8].color, QColor(255, 0, 255));
  EXPECT_EQ(ops[9].dev1, QPointF(600, 100));
  EXPECT_EQ(ops[9].color, QColor(0, 0, 255)) << "a filled box in the fore colour";
}

TEST(Replay, LineWidthsRoundToTheNearestEvenPixelOnATie) {
  struct Case {
    double width;
    int pixels;
  };
  for (const Case& k : {Case{2.5, 2}, Case{3.5, 4}, Case{1.4, 1}, Case{4, 4}}) {
    Replayed r;
    r.list.Width(k.width);
    r.list.Line(0, 0, 1, 1);
    r.Run();
    ASSERT_EQ(r.rec.ops().size(), 1u);
    EXPECT_EQ(r.rec.ops()[0].width, k.pixels) << k.width;
  }
}

// A window keeps its pen and font from one sheet to the next, as the old window did.
TEST(Replay, TheCanvasKeepsItsStateBetweenLists) {
  Replayed r;
  r.list.Color(draw::kRed);
  r.list.FontSize(16);
  r.Run();
  std::vector<draw::Step> next;
  draw::List(&next).Line(0, 0, 1, 1);
  platform::Replay(next, r.c);
  ASSERT_EQ(r.rec.ops().size(), 1u);
  EXPECT_EQ(r.rec.ops()[0].color, QColor(255, 0, 0));
  EXPECT_EQ(r.c.FontSize, 16);
}

}  // namespace

// A pause asks the engineer (OK) before the list goes on: a drawing of several pages waits so
// between its pages.
TEST(Replay, APauseAsksBeforeTheListGoesOn) {
  testing_support::ScriptedUi ui;
  ui.Install();
  Replayed r;
  r.list.Line(1, 1, 2, 2);
  r.list.Pause("回车显示下页");
  r.list.Cls();
  r.list.Line(3, 3, 4, 4);
  r.Run();
  EXPECT_EQ(ui.Messages(), QStringList({"回车显示下页"}));
  EXPECT_EQ(r.rec.OpsOf(OpKind::Line).size(), 2u);
}
