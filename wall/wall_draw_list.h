// The section drawings' own pens and entries (check sections, dimension chains, title and
// note, outline, width and height entries) on top of the common list of drawing steps.
#pragma once
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "wall/wall_data.h"
#include "wall/wall_geometry.h"

namespace wall {

class DrawList : public draw::List {
 public:
  explicit DrawList(WallDrawing* d) : draw::List(d), d_(d) {}

  // The character cell the drawing's texts are measured by, and on the printer its page.
  void MeasureBy(float TW, float TH, bool printer) {
    Cell(TW, TH);
    OnPage(printer ? draw::kA4Portrait : draw::Page{});
  }

  // The pen of the check sections: thin red dash-dot lines, labels in 14 pt.
  void SectionPen() {
    Width(1);
    Color(draw::kRed);
    Style(draw::LineStyle::DashDot);
    FontSize(14);
  }

  // The pen of the dimension chains: thin black solid lines, values in "宋体" 8 pt.
  void DimensionPen() {
    FontName("宋体");
    Color(draw::kBlack);
    Style(draw::LineStyle::Solid);
    Width(1);
    FontSize(8);
  }

  // The title (16 pt, bold, underlined) and the note of the units (10 pt) under the drawing.
  void TitleAndNote(float x, float titleY, const std::string& title, float noteX, float noteY) {
    FontName("宋体");
    Color(draw::kBlack);
    Style(draw::LineStyle::Solid);
    Width(3);
    FontSize(16);
    Bold(true);
    Underline(true);
    Text(x, titleY, title);
    FontSize(10);
    Bold(false);
    Underline(false);
    Text(noteX, noteY, "尺寸单位：毫米");
  }
  // The outline: a first side from p1 to p2, then one side per offset; every corner is kept in
  // the drawing's outline.
  void Outline(float x1, float y1, float x2, float y2,
               std::initializer_list<std::pair<float, float>> offsets) {
    Line(x1, y1, x2, y2);
    float x = x2, y = y2;
    d_->outline.push_back({x1, y1});
    d_->outline.push_back({x, y});
    for (const auto& [dx, dy] : offsets) {
      LineBy(dx, dy);
      x += dx;
      y += dy;
      d_->outline.push_back({x, y});
    }
  }

  // A width entry: vertical extension lines at `ext` from y0 to y1, the dimension line from
  // `from` to `to` at yLine, and the value (length in metres) at (valueX, valueY).
  void WidthEntry(float metres, std::initializer_list<float> ext, float y0, float y1, float from,
                  float to, float yLine, float valueX, float valueY) {
    for (float x : ext) Line(x, y0, x, y1);
    Line(from, yLine, to, yLine);
    Text(valueX, valueY, Dimension(metres));
  }

  // A height entry at x: horizontal extension lines at `ext` from x0 to x1, the dimension line
  // as two pieces running from the ends of the height towards its middle, then the value.
  void HeightEntry(float metres, float x, std::initializer_list<float> ext, float x0, float x1,
                   float up1, float up2, float lo1, float lo2, float valueX, float valueY) {
    for (float y : ext) Line(x0, y, x1, y);
    Line(x, up1, x, up2);
    Line(x, lo1, x, lo2);
    Text(valueX, valueY, Dimension(metres));
  }

  // True when a dimension in millimetres went beyond the single range (its text is " Inf ").
  bool DimensionOverflow() const { return overflow_; }

 private:
  std::string Dimension(float metres) {
    if (!std::isfinite(metres * 1000.0f)) overflow_ = true;
    return DimensionText(metres);
  }
  WallDrawing* d_;
  bool overflow_ = false;
};

// An input of a section drawing by its name, for the message of a drawing that is refused.
struct NamedValue {
  const char* name;
  float value;
};

// A drawing that cannot be built with finite numbers (a coordinate, size or scale of a step
// beyond the range, or a dimension whose millimetres are) is refused as a whole, before
// anything is drawn: no steps, ok false, and a message naming the input that overflows (the
// one of largest magnitude; one that is not a number first).
void RefuseUnlessFinite(const DrawList& list, std::initializer_list<NamedValue> inputs,
                        WallDrawing* out);

// The top of the sheet: 0, or higher when the top dimension chain's extension lines (up to
// y = DY - 5 TH) would run off the top edge, so that they end half a text line inside it.
inline float SheetTop(float DY, float TH) { return std::min(0.0f, DY - 5.5f * TH); }

// A section of width `WS` and height `HS` can be drawn only when neither is zero; otherwise
// `out` is not ok and says why. (Numbers beyond the range are refused by RefuseUnlessFinite.)
inline bool SectionDrawable(float WS, float HS, WallDrawing* out) {
  if (WS == 0 || HS == 0) {
    out->ok = false;
    out->message = "断面宽度或高度为零，无法绘制成果图";
    return false;
  }
  out->ok = true;
  return true;
}

// One character of the drawing in user units, from the section and its margins: finer on the
// printer than on the window.
struct TextCell {
  float TW = 0, TH = 0;
};
inline TextCell SectionTextCell(float WS, float HS, float DX, float DY, bool printer) {
  return {(WS + 3 * DX) / (printer ? 90.0f : 70.0f), (HS + 3 * DY) / (printer ? 60.0f : 40.0f)};
}

// What every step of a wall's section sheet works with: the wall's widths and heights in single
// precision, as the drawings always were, the target, the sheet with its list of steps, and the
// character cell once the scale is set. Each wall's sheet adds its measures and its steps.
struct SectionSheet {
  SectionSheet(const WallData& d, draw::Target target, WallDrawing* out)
      : d(d), printer(target == draw::Target::Printer), out(out), g(out) {}

  const WallData& d;
  const bool printer;
  WallDrawing* out;
  DrawList g;
  const float B0 = d.B0, B1 = d.B1, B2 = d.B2, B3 = d.B3, B4 = d.B4, B5 = d.B5, BD = d.BD;
  const float H0 = d.H0, H1 = d.H1, H2 = d.H2, H3 = d.H3, H4 = d.H4;
  float TW = 0, TH = 0;

  // 2. Scale (its top raised to hold the top chain), the character cell the texts are measured
  // by, and the font: the section of reach WS and height HS, with `margins` margins DX across
  // and DY down beside it.
  void SetScale(float WS, float HS, float DX, float DY, float margins) {
    const TextCell cell = SectionTextCell(WS, HS, DX, DY, printer);
    TW = cell.TW, TH = cell.TH;
    const float sheetTop = SheetTop(DY, TH);
    g.Scale(0, sheetTop, WS + margins * DX, HS + margins * DY - sheetTop);
    g.MeasureBy(TW, TH, printer);
    g.FontName("宋体");
  }
};

// Draws a wall's sheet in the order of every section drawing: 1. the sizes (the sheet's own
// measures; a section without width or height is refused), 2. scale with the sheet's margins,
// 3. outline, 4. check sections, 5. width and height chains, 6. the chains' end points, 7. title
// and note, 8. on the printer the end of the page; then a sheet that is not finite is refused
// as a whole.
template <class Sheet>
WallDrawing DrawSection(const WallData& d, draw::Target target) {
  WallDrawing out;
  Sheet s(d, target, &out);
  if (!SectionDrawable(s.WS, s.HS, &out)) return out;
  s.SetScale(s.WS, s.HS, s.DX, s.DY, Sheet::kMargins);
  s.DrawOutline();
  s.CheckSections();
  s.WidthChain();
  s.HeightChain();
  s.ChainEnds();
  s.TitleAndNote();
  if (s.printer) s.g.EndDoc();
  s.CheckFinite();
  return out;
}

}  // namespace wall
