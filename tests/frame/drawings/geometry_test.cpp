// The sheet geometry of the drawing window: extents and margins, node places, the outline
// and node numbers, the dimension chains, for the window, the printer and the culvert's
// styles.
#include "frame/drawings/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace frame::drawings {
namespace {

using draw::Step;

// The help text's example: 2 storeys, 3 rows, spans 4.5, heights 3.6 and 3.3; the middle
// node of storey 1 has no beam to its right.
Frame Example() {
  Frame f;
  f.Resize(2, 3);
  f.L1 = {0, 4.5f, 4.5f, 0};
  f.H1 = {0, 3.6f, 3.3f};
  for (int k = 1; k <= 6; ++k) {
    f.B2[k] = {0.4f, 0.4f, 0.4f, 0};
    f.H2[k] = {0.6f, 1.105f, 0.6f, 0};
  }
  for (int k : {3, 6}) f.B2[k][1] = f.H2[k][1] = 0;  // the last row has no beam
  f.B2[2][1] = f.H2[2][1] = 0;
  for (int k : {4, 5, 6}) f.B2[k][0] = f.H2[k][0] = 0;  // nothing above the top storey
  return f;
}

struct Drawn {
  Fields w;
  Grid g;
  std::vector<Step> steps;
};

Drawn Outlined(const Frame& f, const OutlineStyle& s) {
  Drawn d;
  Measure(f, d.w);
  SetCell(d.w, 76, 108);
  d.g.Resize(f.N, f.P);
  draw::List out(&d.steps);
  Outline(f, d.w, d.g, s, out);
  return d;
}

Drawn Chained(const Frame& f, const ChainStyle& s) {
  Drawn d = Outlined(f, kWindowOutline);
  d.steps.clear();
  draw::List out(&d.steps);
  Chains(f, d.w, d.g, s, out);
  return d;
}

TEST(SheetGeometry, MeasuresExtentsAndMarginsFromTheFirstSpan) {
  Frame f = Example();
  f.L1 = {0, 6, 3, 0};
  Fields w;
  Measure(f, w);
  EXPECT_FLOAT_EQ(w.WF, 9);
  EXPECT_FLOAT_EQ(w.HF, 6.9f);
  EXPECT_FLOAT_EQ(w.DY, 0.2f * 6.9f);
  EXPECT_FLOAT_EQ(w.DX, 3.6f);  // 0.6 of the first span alone
  SetCell(w, 76, 108);
  EXPECT_FLOAT_EQ(w.TW, (2 * 3.6f + 9) / 76);
  EXPECT_FLOAT_EQ(w.TH, (2 * w.DY + 6.9f) / 108);
}

TEST(SheetGeometry, PlacesNodesByRunningSums) {
  const Frame f = Example();
  const Drawn d = Outlined(f, kWindowOutline);
  const float dx = 2.7f, dy = 0.2f * 6.9f;
  EXPECT_FLOAT_EQ(d.g.XK[1], dx);
  EXPECT_FLOAT_EQ(d.g.XK[3], dx + 9);
  EXPECT_FLOAT_EQ(d.g.XK[5], dx + 4.5f);
  EXPECT_FLOAT_EQ(d.g.YK[2], dy + 6.9f - 3.6f);
  EXPECT_FLOAT_EQ(d.g.YK[6], dy + 6.9f - 3.6f - 3.3f);
  EXPECT_FLOAT_EQ(d.g.YI[0], dy + 6.9f);
  EXPECT_FLOAT_EQ(d.g.YI[2], d.g.YK[4]);
  EXPECT_FLOAT_EQ(d.g.XJ[3], d.g.XK[6]);
  EXPECT_EQ(d.g.XK[0], 0);
}

// Members are drawn from the node outward only where the section height is over 0.001.
TEST(SheetGeometry, OutlineDrawsExistingMembersOnce) {
  Frame f = Example();
  f.H2[1][2] = 0.001f;    // not drawn, though its width is set
  f.H2[2][2] = 0.0011f;   // drawn
  const Drawn d = Outlined(f, kWindowOutline);
  const auto lines = draw::StepsOf(d.steps, Step::Line);
  // Upper columns 1..3, beams 1 and 4, 5, columns 2 and 3 with their ticks.
  EXPECT_EQ(lines.size(), 3u + 3u + 4u);
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [&](const Step& s) {
    return s.x == d.g.XK[1] && s.y == d.g.YK[1] && s.x2 == s.x && s.y2 > s.y;
  }));
  for (const Step& s : lines) EXPECT_EQ(s.color, draw::kForeColor);
  // The tick of row 2 is 0.2 times the span to its left.
  const auto tick = std::find_if(lines.begin(), lines.end(), [&](const Step& s) {
    return s.y == s.y2 && std::abs(s.y - d.g.YI[0]) < 1e-5 && s.x < d.g.XK[2] &&
           s.x2 > d.g.XK[2];
  });
  ASSERT_NE(tick, lines.end());
  EXPECT_NEAR(tick->x2 - tick->x, 0.9, 1e-6);
}

TEST(SheetGeometry, CantileversOnlyAtTheirEdgeRows) {
  Frame f = Example();
  f.L[3][1] = 1.5f;  // right cantilever at the last row
  f.B2[3][1] = 0.25f;
  f.H2[3][1] = 0.4f;
  f.L[2][1] = 2.0f;  // not a last-row node: its beam, none here, decides
  f.L[4][3] = 1.2f;  // left cantilever at the first row
  f.H2[4][3] = 0.4f;
  f.L[5][3] = 1.0f;  // not a first-row node
  f.H2[5][3] = 0.4f;
  const Drawn d = Outlined(f, kWindowOutline);
  const auto lines = draw::StepsOf(d.steps, Step::Line);
  auto has = [&](double x1, double y1, double x2, double y2) {
    return std::any_of(lines.begin(), lines.end(), [&](const Step& s) {
      return std::abs(s.x - x1) < 1e-6 && std::abs(s.y - y1) < 1e-6 &&
             std::abs(s.x2 - x2) < 1e-6 && std::abs(s.y2 - y2) < 1e-6;
    });
  };
  EXPECT_TRUE(has(d.g.XK[3], d.g.YK[3], d.g.XK[3] + 1.5, d.g.YK[3]));
  EXPECT_TRUE(has(d.g.XK[4], d.g.YK[4], d.g.XK[4] - 1.2, d.g.YK[4]));
  EXPECT_FALSE(has(d.g.XK[5], d.g.YK[5], d.g.XK[5] - 1.0, d.g.YK[5]));
  // The last row's beam without a cantilever (node 6 here) would be a single point.
  f.L[3][1] = 0;
  const Drawn e = Outlined(f, kWindowOutline);
  const auto dots = draw::StepsOf(e.steps, Step::Line);
  EXPECT_TRUE(std::any_of(dots.begin(), dots.end(), [&](const Step& s) {
    return s.x == e.g.XK[3] && s.x2 == s.x && s.y == s.y2;
  }));
}

// Node numbers: every node, bold size 12, a blank for the sign; the first row right of its
// node, the others left by the style's offset.
TEST(SheetGeometry, NodeNumbersPerStyle) {
  const Frame f = Example();
  struct Case {
    OutlineStyle style;
    double left;
    bool underlineStep;
    int lineColour;
  } cases[] = {{kWindowOutline, 3.3, false, draw::kForeColor},
               {kPrinterOutline, 5.7, true, draw::kBlue},
               {{false, true, 3.0, false}, 3.0, true, draw::kForeColor}};
  for (const Case& c : cases) {
    const Drawn d = Outlined(f, c.style);
    const auto texts = draw::StepsOf(d.steps, Step::Text);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].text, " 1");
    EXPECT_EQ(texts[5].text, " 6");
    EXPECT_NEAR(texts[0].x, d.g.XK[1] + 0.1 * d.w.TW, 1e-6);
    EXPECT_NEAR(texts[1].x, d.g.XK[2] - c.left * d.w.TW, 1e-6);
    EXPECT_NEAR(texts[4].y, d.g.YK[5] + 0.1 * d.w.TH, 1e-6);
    EXPECT_EQ(draw::StepsOf(d.steps, Step::FontUnderline).size(), c.underlineStep ? 1u : 0u);
    EXPECT_EQ(draw::StepsOf(d.steps, Step::Line)[0].color, c.lineColour);
    const auto colours = draw::StepsOf(d.steps, Step::ForeColor);
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].color, draw::kBlue);
  }
}

TEST(SheetGeometry, CulvertUpperWallDrawnWhenNotZero) {
  Frame f = Example();
  f.H2[1][0] = 0.0005f;
  const OutlineStyle culvert{true, true, 3.0, true};
  EXPECT_EQ(draw::StepsOf(Outlined(f, culvert).steps, Step::Line).size(),
            draw::StepsOf(Outlined(f, kPrinterOutline).steps, Step::Line).size() + 1);
}

TEST(SheetGeometry, ChainsInMillimetres) {
  Frame f = Example();
  f.L1 = {0, 6.25f, 4.5f, 0};
  const Drawn d = Chained(f, kWindowChains);
  const auto texts = draw::StepsOf(d.steps, Step::Text);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, " 3300");  // the top storey first
  EXPECT_EQ(texts[1].text, " 3600");
  EXPECT_EQ(texts[2].text, " 6250");
  EXPECT_EQ(texts[3].text, " 4500");
  EXPECT_FLOAT_EQ(d.g.YK[0], d.g.YI[0]);  // the ground, left for the next sheet
  const double xd = d.g.XK[6] + 0.5 * d.w.DX;
  EXPECT_NEAR(texts[0].x, xd - 3 * d.w.TW, 1e-6);
  EXPECT_NEAR(texts[0].y, d.g.YK[6] + 0.5 * 3.3f - 0.5 * d.w.TH, 1e-6);
  EXPECT_NEAR(texts[2].x, d.g.XK[1] + 0.5 * 6.25f - 4 * d.w.TW, 1e-6);
  EXPECT_NEAR(texts[2].y, d.g.YK[0] + 0.4 * d.w.DY - 1.5 * d.w.TH, 1e-6);
  // Top extension line, 5 lines a storey, the left extension line, 4 lines a span.
  const auto lines = draw::StepsOf(d.steps, Step::Line);
  EXPECT_EQ(lines.size(), 1u + 2 * 5 + 1 + 2 * 4);
  for (const Step& s : lines) EXPECT_EQ(s.color, draw::kForeColor);
  EXPECT_EQ(draw::StepsOf(d.steps, Step::ForeColor)[0].color, draw::kBlack);
}

// The window and the printer chains differ in the two value positions only; the culvert's
// style in its mask, extension lines and the storey values printed.
TEST(SheetGeometry, ChainStylesDifferOnlyWhereListed) {
  const Frame f = Example();
  const Drawn win = Chained(f, kWindowChains), prn = Chained(f, kPrinterChains);
  ASSERT_EQ(win.steps.size(), prn.steps.size());
  int seen = 0;
  for (size_t i = 0; i < win.steps.size(); ++i) {
    const Step &a = win.steps[i], &b = prn.steps[i];
    if (a.kind != Step::Text) {
      EXPECT_EQ(draw::Listing({a}), draw::Listing({b})) << i;
      continue;
    }
    EXPECT_EQ(a.text, b.text);
    const bool storey = seen++ < f.N;
    if (storey) {
      EXPECT_NEAR(b.x - a.x, win.w.TW, 1e-6);  // xd - 2 TW against xd - 3 TW
      EXPECT_EQ(a.y, b.y);
    } else {
      EXPECT_EQ(a.x, b.x);
      EXPECT_NEAR(b.y - a.y, win.w.TH, 1e-6);  // yd - 0.5 TH against yd - 1.5 TH
    }
  }
  const ChainStyle culvert{" #####0", 0.55, 2, 0.5, 2};
  const Drawn c = Chained(f, culvert);
  const auto texts = draw::StepsOf(c.steps, Step::Text);
  ASSERT_EQ(texts.size(), 3u);  // level 2 and the two spans
  EXPECT_EQ(texts[0].text, " 3300");
  const auto lines = draw::StepsOf(c.steps, Step::Line);
  EXPECT_NEAR(lines[11].y2, c.g.YK[0] + 0.55 * c.w.DY, 1e-6);
}

TEST(SheetGeometry, OneRowDrawsNoSpanChain) {
  Frame f;
  f.Resize(1, 1);
  f.H1 = {0, 3};
  f.H2[1] = {0, 0, 0.5f, 0};
  Drawn d;
  Measure(f, d.w);
  d.w.DX = 1;  // a made-up margin, so that the routines can be run at all
  SetCell(d.w, 76, 108);
  d.g.Resize(1, 1);
  draw::List out(&d.steps);
  Outline(f, d.w, d.g, kWindowOutline, out);
  Chains(f, d.w, d.g, kWindowChains, out);
  const auto texts = draw::StepsOf(d.steps, Step::Text);
  ASSERT_EQ(texts.size(), 2u);  // the node number and the storey value
  EXPECT_EQ(texts[1].text, " 3000");
}

// A sheet of zero extent, or one that cannot be scaled with finite numbers, is refused
// before anything is cleared or drawn.
TEST(SheetGeometry, OpenSheetRefusesWhatCannotBeScaled) {
  struct Case {
    const char* what;
    Frame frame;
    const char* message;
  };
  Frame oneRow;
  oneRow.Resize(2, 1);
  oneRow.H1 = {0, 3, 3};
  Frame flat = Example();
  flat.H1 = {0, 0, 0};
  Frame huge = Example();
  huge.L1 = {0, 3e38f, 3e38f, 0};
  Frame empty;
  const Case cases[] = {{"one column row", oneRow, kZeroExtentMessage},
                        {"zero heights", flat, kZeroExtentMessage},
                        {"overflowing spans", huge, kTooLargeMessage},
                        {"no frame", empty, kZeroExtentMessage}};
  for (const Case& c : cases) {
    draw::Sheet sheet;
    Fields w;
    Grid g;
    EXPECT_FALSE(OpenSheet(c.frame, kWindowStyle, true, 76, 108, w, g, sheet)) << c.what;
    EXPECT_FALSE(sheet.ok) << c.what;
    EXPECT_EQ(sheet.message, c.message) << c.what;
    EXPECT_TRUE(sheet.steps.empty()) << c.what;
  }
}

TEST(SheetGeometry, OpenSheetClearsOnlyWhenAskedAndClosePrinterEnds) {
  for (bool clear : {true, false}) {
    draw::Sheet sheet;
    Fields w;
    Grid g;
    ASSERT_TRUE(OpenSheet(Example(), kPrinterStyle, clear, 125, 90, w, g, sheet));
    EXPECT_EQ(sheet.steps.front().kind == Step::Cls, clear);
    EXPECT_NEAR(w.TW, w.SW() / 125, 1e-6);
    CloseSheet(sheet);
    EXPECT_EQ(sheet.steps.back().kind, Step::EndDoc);
    EXPECT_EQ(draw::StepsOf(sheet.steps, Step::DrawWidth)[0].number, 4);
  }
}

}  // namespace
}  // namespace frame::drawings
