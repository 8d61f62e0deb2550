// The culvert's load sketch: the page, the slab and wall passes of the frame's sketch at every
// node, the thickness labels and the dimension chains; and the two targets' profiles.
#include "culvert/drawings/load_sketch.h"

#include <algorithm>

#include "common/numtext.h"
#include "culvert/drawings/page.h"
#include "frame/drawings/sketch_parts.h"

namespace culvert::drawings {

using frame::drawings::Grid;
using frame::drawings::Sketch;
using frame::drawings::SketchProfile;

// The per-load rules are those of the frame's sketch on each target: the window dimensions
// the first two slab point loads of either sign, the first wall point load of either sign,
// the second only when positive, and a negative wall moment; the printer only the positive
// first point loads and a positive wall moment, and marks a positive slab moment's point red.
const SketchPage kWindowSketch{
    {.style = kWindowStyle,
     .clear = true,
     .titleDX = 0.2,
     .titleWF = 0,
     .titleDY = 0.1,
     .note = "附:1,尺寸单位以米；力单位以吨；压力单位以吨/平米。",
     .noteSize = 10,
     .rescaleBeforeEdges = false,
     .beamPoints = {{{true, true, 0.075, 0.1}, {true, true, 0.125, 0.15}, {}, {}, {}}},
     .beamMomentMarkRed = false,
     .columnMomentNegativeDim = true,
     .columnPoints = {{{true, true, 0.15, 0.2}, {true, false, 0.2, 0.25}, {}}},
     .noteDX = 0.5},
    106, 76, 76, 108};

const SketchPage kPrinterSketch{
    {.style = kPrinterStyle,
     .clear = false,
     .titleDX = 1,
     .titleWF = 0.5,
     .titleDY = 0.075,
     .note = "附:1,尺寸单位以米；力单位以吨；压力单位以吨/平米,或吨/米。",
     .noteSize = 12,
     .rescaleBeforeEdges = false,
     .beamPoints = {{{true, false, 0.075, 0.1}, {}, {}, {}, {}}},
     .beamMomentMarkRed = true,
     .columnMomentNegativeDim = false,
     .columnPoints = {{{true, false, 0.15, 0.2}, {}, {}}},
     .noteDX = 0.5},
    110, 80, 110, 80};

const SketchPage& SketchFor(draw::Target target) {
  return target == draw::Target::Printer ? kPrinterSketch : kWindowSketch;
}

namespace {

std::string Thickness(const char* caption, Real h) { return caption + common::Format(h, "0.##"); }

// The labels of the slab right of node K and of the wall below it.
void MemberThickness(Sketch& s) {
  const Frame& f = s.f;
  const double xk = s.X(), yk = s.Y(), h = s.H(), height = f.H1[kTop];
  const Real present = 0.01f;
  if (f.B2[s.K][kRight] > present && s.J < f.P) {
    const double span = f.L1[s.J];
    const double ye = s.I == kBottom ? yk - 0.3 * height : yk + 0.35 * h;
    frame::drawings::Labelled(s, xk + 0.3 * span, yk, xk + 0.4 * span, ye,
                              Thickness(kSlabCaption, f.H2[s.K][kRight]));
  }
  if (f.B2[s.K][kDown] > present) {
    // The last wall's label stands outside the culvert, by the width of the last cell.
    const double span = s.J < f.P ? f.L1[s.J] : f.L1[s.J - 1];
    frame::drawings::Labelled(s, xk, yk + 0.7 * h, xk + 0.2 * span, yk + 0.6 * h,
                              Thickness(kWallCaption, f.H2[s.K][kDown]));
  }
}

// The bottom slab's load symbols are sized by the axis height, as the top slab's are, not by
// their level's height (a hundred-thousandth of it), but no deeper than the room between the
// slab and the span values of the chain below it: the deepest of them, the extension lines of
// a partial load's length, reach a fifth of that height. Their labels stay above the values.
frame::drawings::SymbolRoom BottomSlabRoom(const Frame& f, const Fields& w, const Grid& g,
                                           const SketchPage& page) {
  const double chainLine = w.SH() / page.labelCh;  // the chain's line height
  const double floor = frame::drawings::SpanValueTop(w, g.YI[0], page.glyphs.style.chains,
                                                     chainLine);
  const double room = floor - g.YK[f.Node(kBottom, 1)];
  const double height = std::max(0.0, std::min<double>(f.H1[kTop], room / 0.2));
  return {static_cast<Real>(height), floor};
}

// The thickness of every member in magenta, bold and underlined, on the page scaled afresh
// with the labels' own cell, which the dimension chains then keep.
void ThicknessLabels(Sketch& s, const SketchPage& page) {
  PageExtents(s.f, s.w);
  frame::drawings::Scale(s.out, s.w);
  frame::drawings::SetCell(s.w, page.labelCw, page.labelCh, s.out);
  for (s.I = 1; s.I <= s.f.N; ++s.I)
    for (s.J = 1; s.J <= s.f.P; ++s.J) {
      s.K = s.f.Node(s.I, s.J);
      s.out.Color(draw::kMagenta);
      s.out.Style(draw::LineStyle::Solid);
      s.out.FontSize(8);
      s.out.Bold(true);
      s.out.Width(1);
      s.out.Underline(true);
      MemberThickness(s);
    }
}

}  // namespace

draw::Sheet LoadSketch(const Project& project, const SketchPage& page) {
  namespace fd = frame::drawings;
  draw::Sheet sheet;
  const Frame f = fd::FrameOf(project);
  Fields w;
  Grid g;
  const SketchProfile& glyphs = page.glyphs;
  if (!fd::OpenSheet(f, glyphs.style, glyphs.clear, page.cw, page.ch, w, g, sheet,
                     PageExtents))
    return sheet;
  draw::List out(&sheet);
  Sketch s{{f, w, g, out}, project, glyphs};
  fd::TitleAndNote(s);
  fd::Outline(f, w, g, glyphs.style.outline, out);
  // Only the slabs' distributed loads set the slab arrows' scale; the walls have a fixed one.
  w.QMB = fd::ReferenceLoad(project, f.Nodes(), false);
  fd::NodeWalk(s, BottomSlabRoom(f, w, g, page));
  ThicknessLabels(s, page);
  fd::Chains(f, w, g, glyphs.style.chains, out);
  fd::CloseSheet(sheet);
  return sheet;
}

draw::Sheet LoadSketch(const Project& project, draw::Target target) {
  return LoadSketch(project, SketchFor(target));
}

}  // namespace culvert::drawings
