// The balance-weight wall's section drawing as a list of drawing steps: outline, the check
// sections F-F′, B-B′, C-C′ and the vertical sections E-E′/D-D′ in red, dimension chains in
// millimetres, title and note. Quantities are worked in single precision.
#include "balance_wall/balance_geometry.h"

#include <algorithm>
#include <initializer_list>

#include "wall/wall_draw_list.h"

namespace wall {

namespace {

// One section sheet of the balance wall: its measures in single precision and its steps in
// drawing order.
struct BalanceSheet : SectionSheet {
  using SectionSheet::SectionSheet;
  static constexpr float kMargins = 3;  // the sheet beside the section: margins DX, DY

  // 3. Outline, points 1 to 11.
  void DrawOutline() {
    g.Width(3);
    g.Outline(DX + B1, DY, DX + B1 + B0, DY,
              {{B3, H4}, {B4, H3}, {B5, 0}, {BD - WS, H2}, {0, H1}, {-BD, 0}, {0, -H1},
               {B1 - B2, 0}, {B2, -H0}});
  }

  // 4. Check sections in red dash-dot, each line followed by its labels.
  void CheckSections() {
    g.SectionPen();
    g.Line(DX, DY + H4, DX + WP, DY + H4);
    g.Text(DX - 2 * TW, DY + H4 - TH, "F");
    g.Text(DX + WP, DY + H4 - TH, "F'");
    g.Line(DX + 0.3f * B1, DY + H4 + H3, DX + WS + 3 * TW, DY + H4 + H3);
    g.Text(DX + 0.3f * B1 - 2 * TW, DY + H4 + H3 - TH, "B");
    g.Text(DX + WS + TW, DY + H4 + H3 - 2 * TH, "B'");
    g.Line(DX, DY + H0, DX + WS - 0.3f * B5, DY + H0);
    g.Text(DX - 3 * TW, DY + H0 - 2 * TH, "C");
    g.Text(DX + WS - 0.3f * B5, DY + H0 - TH, "C'");
    g.Text(DX - 3 * TW, DY + HS - TH, "A");
    g.Text(DX + BD + TW, DY + HS - TH, "A'");
    if (BD > WP) {
      // D-D′'s labels keep three characters clear of E-E′'s when the two sections are close.
      const float clearOfE = DX + WP + 2 * TW;
      g.Line(DX + WP, DY + H4 + H3 - 2 * TH, DX + WP, DY + HS + TH);
      g.Text(DX + WP - TW, DY + H4 + H3 - 3 * TH, "E");
      g.Text(DX + WP - TW, DY + HS + TH, "E'");
      g.Line(DX + BD, DY + H4 + H3 - 2 * TH, DX + BD, DY + HS + TH);
      g.Text(std::max(DX + BD - 2 * TW, clearOfE), DY + H4 + H3 - 3 * TH, "D");
      g.Text(std::max(DX + BD - 4 * TW, clearOfE), DY + HS + TH, "D'");
    } else {
      g.Line(DX + WP, DY + H4 + H3 - 3 * TH, DX + WP, DY + HS + TH);
      g.Text(DX + WP - TW, DY + H4 + H3 - 4 * TH, "D");
      g.Text(DX + WP - 1.2f * TW, DY + HS + TH, "D'");
    }
  }

  // 5. Dimensions.
  // a. Widths: B0, B1, B3, B4, B5 above; B2 below the toe; BD at the bottom.
  void WidthChain() {
    g.DimensionPen();
    auto top = [&](float v, std::initializer_list<float> ext, float from, float to, float valueX) {
      g.WidthEntry(v, ext, DY, DY - 5 * TH, from, to, DY - 2 * TH, valueX, DY - 3 * TH);
    };
    yBD = printer ? DY + HS + 3.5f * TH : DY + HS + 3 * TH;
    top(B0, {DX + B1 + B0}, DX + B1, DX + B1 + B0,
        printer ? DX + B1 + B0 / 2 - 2 * TW : DX + B1 + 0.5f * TW);
    top(B1, {DX, DX + B1}, DX, DX + B1, printer ? DX + B1 / 2 - 2 * TW : DX + 0.5f * TW);
    if (B2 > 0) {
      g.WidthEntry(B2, {DX + B1, DX + B1 - B2}, DY + HS, DY + HS + 3 * TH, DX + B1 - B2, DX + B1,
                   DY + HS + 2 * TH, printer ? DX + B1 - B2 / 2 - 2 * TW : DX + B1 - B2 - TW,
                   printer ? DY + HS + TH : DY + HS + 0.5f * TH);
    }
    top(B3, {DX + B1 + B0 + B3}, DX + B1 + B0, DX + B1 + B0 + B3, DX + B1 + B0 + B3 / 2 - 4 * TW);
    top(B4, {DX + WP}, DX + B1 + B0 + B3, DX + WP, DX + B1 + B0 + B3 + B4 / 2 - 4 * TW);
    top(B5, {DX + WS}, DX + WP, DX + WS, DX + WP + B5 / 2 - 4 * TW);
    g.WidthEntry(BD, {DX, DX + BD}, DY + HS, DY + HS + 4 * TH, DX, DX + BD, yBD,
                 DX + BD / 2 - (printer ? 2.0f : 4.0f) * TW, DY + HS + 2 * TH);
  }

  // b. Heights: H0 at the left; H1, H2, H3, H4 at the right.
  void HeightChain() {
    g.HeightEntry(H0, xL, {DY, DY + HS - H1}, 2 * TW, DX, DY, DY + H0 / 2 - 1.5f * TH, DY + HS - H1,
                  DY + H0 / 2 + 1.5f * TH, xL - 2 * TW, DY + H0 / 2 - 0.5f * TH);
    auto right = [&](float v, std::initializer_list<float> ext, float up1, float up2, float lo1,
                     float lo2, float valueY) {
      g.HeightEntry(v, xR, ext, DX + WS, WS + 2.5f * DX - TW, up1, up2, lo1, lo2, xR - 2 * TW,
                    valueY);
    };
    right(H1, {DY + HS, DY + HS - H1}, DY + HS - H1, DY + HS - H1 / 2 - TH, DY + HS,
          DY + HS - H1 / 2 + 0.5f * TH, DY + HS - H1 / 2 - 0.5f * TH);
    right(H2, {yP}, yP, yP + H2 / 2 - TH, yP + H2, yP + H2 / 2 + 0.5f * TH,
          printer ? yP + H2 / 2 - 0.5f * TH : yP + H2 / 2 - TH);
    right(H3, {DY + H4}, DY + H4, DY + H4 + H3 / 2 - TH, yP, DY + H4 + H3 / 2 + 0.5f * TH,
          DY + H4 + H3 / 2 - 0.5f * TH);
    right(H4, {DY}, DY, DY + H4 / 2 - TH, DY + H4, DY + H4 / 2 + 0.5f * TH, DY + H4 / 2 - 0.5f * TH);
  }

  // 6. Points at the ends of the dimension lines.
  void ChainEnds() {
    g.Width(printer ? 5 : 3);
    for (float x : {DX, DX + B1, DX + B1 + B0, DX + B1 + B0 + B3, DX + WP, DX + WS})
      g.Point(x, DY - 2 * TH);
    if (B2 > 0)
      for (float x : {DX + B1 - B2, DX + B1}) g.Point(x, DY + HS + 2 * TH);
    for (float x : {DX, DX + BD}) g.Point(x, yBD);
    for (float y : {DY, DY + H0}) g.Point(xL, y);
    for (float y : {DY + HS - H1, DY + HS, yP, DY + H4, DY}) g.Point(xR, y);
  }

  // 7. Title and note.
  void TitleAndNote() {
    g.TitleAndNote(DX + B1, DY + HS + 4 * TH, " 工程断面图 ", DX + B1 + 30 * TW,
                   printer ? DY + HS + 4 * TH : DY + HS + 5 * TH);
  }

  // 8. A drawing that cannot be built with finite numbers names the input that overflows.
  void CheckFinite() {
    RefuseUnlessFinite(g, {{"B0", B0}, {"B1", B1}, {"B2", B2}, {"B3", B3}, {"B4", B4}, {"B5", B5},
                            {"BD", BD}, {"H0", H0}, {"H1", H1}, {"H2", H2}, {"H3", H3}, {"H4", H4}},
                       out);
  }

  // 1. Reach and height of the section, margins.
  const float HS = H0 + H1;
  const float WS = B1 + B0 + B3 + B4 + B5;
  const float DY = 0.1f * HS;
  const float DX = 0.1f * WS;
  const float WP = B1 + B0 + B3 + B4;  // front edge of the platform
  // The bottom chain's line.
  float yBD = 0;
  // Where the height chains stand, and the platform level.
  const float xL = DX / 2;
  const float xR = WS + 2 * DX;
  const float yP = DY + H4 + H3;
};

}  // namespace

WallDrawing BalanceSectionDrawing(const WallData& d, draw::Target target) {
  return DrawSection<BalanceSheet>(d, target);
}

}  // namespace wall
