// The gravity wall's section drawing as a list of drawing steps: outline, the check sections
// E-E′ and B-B′ in red, dimension chains in millimetres, title and note. Quantities are worked
// in single precision, as the drawing always was.
#include "gravity_wall/gravity_geometry.h"

#include <initializer_list>

#include "wall/wall_draw_list.h"

namespace wall {

namespace {

// One section sheet of the gravity wall: its measures in single precision and its steps in
// drawing order.
struct GravitySheet : SectionSheet {
  using SectionSheet::SectionSheet;
  static constexpr float kMargins = 5;  // the sheet beside the section: margins DX, DY

  // 3. Outline: crest, back slopes, heel, base plate, toe and front slope.
  void DrawOutline() {
    g.Width(thick);
    g.Outline(DX + B1 + B2, DY, DX + B1 + B2 + B0, DY,
              {{B3, H4}, {B4, H3}, {B5, 0}, {0, H1}, {-BD, 0}, {0, -H1}, {B1, 0}, {B2, -H0}});
  }

  // 4. Check sections in red dash-dot.
  void CheckSections() {
    g.SectionPen();
    const float yE = printer ? DY + H4 - 0.5f * TH : DY + H4 - TH;
    if (H4 != 0) {
      g.Line(DX + 4 * TW, DY + H4, DX + B1 + B2 + B0 + B3 + B4 / 2, DY + H4);
      g.Text(DX + 2 * TW, yE, "E");
      g.Text(DX + B1 + B2 + B0 + B3 + B4 / 2, yE, "E'");
    }
    g.Line(DX, DY + H4 + H3, DX + BD + 2 * TW, DY + H4 + H3);
    g.Text(DX - 2 * TW, DY + H4 + H3 - 1.5f * TH, "B");
    g.Text(DX + BD, DY + H4 + H3 - 1.5f * TH, "B'");
    g.Text(DX - 3 * TW, DY + HS, "A");
    g.Text(DX + BD, DY + HS, "A'");
  }

  // 5. Dimensions.
  // a. Top chain, then the base width below.
  void WidthChain() {
    g.DimensionPen();
    auto top = [&](float v, std::initializer_list<float> ext, float from, float to, float valueX) {
      g.WidthEntry(v, ext, DY, DY - 5 * TH, from, to, DY - 2 * TH, valueX, DY - 3 * TH);
    };
    const float xC = DX + B1 + B2;  // front corner of the crest
    top(B0, {xC + B0}, xC, xC + B0, xC + 0.5f * TW);
    top(B1, {DX, DX + B1}, DX, DX + B1, DX + 0.5f * TW);
    if (B2 != 0) top(B2, {xC}, DX + B1, xC, DX + B1 + B2 / 2 - 2 * TW);
    top(B3, {xC + B0 + B3}, xC + B0, xC + B0 + B3, xC + B0 + B3 / 2 - 2 * TW);
    top(B4, {xC + B0 + B3 + B4}, xC + B0 + B3, xC + B0 + B3 + B4, xC + B0 + B3 + B4 / 2 - 2 * TW);
    top(B5, {xC + B0 + B3 + B4 + B5}, xC + B0 + B3 + B4, xC + B0 + B3 + B4 + B5,
        xC + B0 + B3 + B4 + B5 / 2 - 2 * TW);
    g.WidthEntry(BD, {DX, DX + BD}, DY + HS, DY + HS + 3 * TH, DX, DX + BD, DY + HS + 2 * TH,
                 DX + BD / 2 - 2 * TW, DY + HS + TH);
  }

  // b. Height chains: H0 at the left, H1, H3, H4 at the right.
  void HeightChain() {
    const float c = printer ? 2.0f : 3.0f;
    g.HeightEntry(H0, xL, {DY, DY + HS - H1}, 2 * TW, DX, DY, DY + H0 / 2 - 1.5f * TH, DY + HS - H1,
                  DY + H0 / 2 + 1.5f * TH, xL - c * TW, DY + H0 / 2 - 0.5f * TH);
    auto right = [&](float v, std::initializer_list<float> ext, float up1, float up2, float lo1,
                     float lo2, float valueY) {
      g.HeightEntry(v, xR, ext, DX + WS, WS + 2.5f * DX - TW, up1, up2, lo1, lo2, xR - c * TW,
                    valueY);
    };
    right(H1, {DY + HS, DY + HS - H1}, DY + HS - H1, DY + HS - H1 / 2 - TH, DY + HS,
          DY + HS - H1 / 2 + 0.5f * TH, DY + HS - H1 / 2 - 0.5f * TH);
    right(H3, {DY + H4}, DY + H4, DY + H4 + H3 / 2 - TH, DY + H4 + H3, DY + H4 + H3 / 2 + 0.5f * TH,
          DY + H4 + H3 / 2 - 0.5f * TH);
    right(H4, {DY}, DY, DY + H4 / 2 - TH, DY + H4, DY + H4 / 2 + 0.5f * TH, DY + H4 / 2 - 0.5f * TH);
  }

  // 6. Points at the ends of the dimension lines.
  void ChainEnds() {
    g.Width(thick);
    for (float x : {DX, DX + B1, DX + B1 + B2, DX + B1 + B2 + B0, DX + B1 + B2 + B0 + B3,
                    DX + partial, DX + BD})
      g.Point(x, DY - 2 * TH);
    for (float x : {DX, DX + BD}) g.Point(x, DY + HS + 2 * TH);
    for (float y : {DY, DY + H0}) g.Point(xL, y);
    for (float y : {DY + HS - H1, DY + HS, DY + H4 + H3, DY + H4, DY}) g.Point(xR, y);
  }

  // 7. Title and note.
  void TitleAndNote() {
    g.TitleAndNote(DX + B1, DY + HS + 3 * TH, printer ? " 工 程 断 面 图 " : " 工程断面图 ",
                   DX + B1 + 30 * TW, DY + HS + 4 * TH);
  }

  // 8. A drawing that cannot be built with finite numbers names the input that overflows.
  void CheckFinite() {
    RefuseUnlessFinite(g, {{"B0", B0}, {"B1", B1}, {"B2", B2}, {"B3", B3}, {"B4", B4}, {"B5", B5},
                            {"BD", BD}, {"H0", H0}, {"H1", H1}, {"H3", H3}, {"H4", H4}},
                       out);
  }

  // 1. Sizes of the section and margins.
  const float HS = H0 + H1;
  const float WS = B0 + B1 + B2 + B3 + B4 + B5;
  const float DY = 0.1f * HS;
  const float DX = 0.1f * WS;
  const float partial = B0 + B1 + B2 + B3 + B4;
  // The outline's and the chain ends' line width; where the height chains stand.
  const float thick = printer ? 5.0f : 3.0f;
  const float xL = DX / 2;
  const float xR = WS + 2 * DX;
};

}  // namespace

WallDrawing GravitySectionDrawing(const WallData& d, draw::Target target) {
  return DrawSection<GravitySheet>(d, target);
}

}  // namespace wall
