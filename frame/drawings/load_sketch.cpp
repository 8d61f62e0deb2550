// The load sketch's page: title, note, outline, the reference load, the walk over nodes and
// member ends, the cantilever and label passes and the dimension chains; and the two targets'
// profiles.
#include "frame/drawings/load_sketch.h"

#include <cmath>

#include "frame/drawings/sketch_parts.h"

namespace frame::drawings {

// The positional values follow the field order of SketchProfile; noteDX keeps its default of 0.2.
// The window rescales before the section labels, takes its barbs from the beam load and turns the
// left free end's barb outward.
const SketchProfile kWindowSketch{
    kWindowStyle,
    true,
    0.2, 0, 0.1,
    "附:1,尺寸单位以米；面积以宽*高；力单位以吨；压力单位以吨/平米。",
    10,
    false,
    {{{true, true, 0.075, 0.1}, {true, true, 0.125, 0.15}, {}, {}, {}}},
    false,
    true,
    {{{true, true, 0.15, 0.2}, {true, false, 0.2, 0.25}, {}}},
    false,
    false,
    true,
    true,
};

// Only the first beam and column point dimensions are drawn, and the rescale comes before the
// cantilever loads.
const SketchProfile kPrinterSketch{
    kPrinterStyle,
    false,
    1, 0.5, 0.075,
    "附:1,尺寸单位以米；力单位以吨；压力单位以吨/平米,或吨/米；面积以宽*高表示。",
    12,
    true,
    {{{true, false, 0.075, 0.1}, {}, {}, {}, {}}},
    true,
    false,
    {{{true, false, 0.15, 0.2}, {}, {}}},
    true,
    true,
    false,
    false,
};

const SketchProfile& SketchFor(draw::Target target) {
  return target == draw::Target::Printer ? kPrinterSketch : kWindowSketch;
}

// Any k outside 0..Last, negative ones included, reads as 0.
Real Load(const List<Real>& table, int k) { return k >= 0 && k <= table.Last() ? table[k] : 0; }

// Starting from BQ[1] and replacing only on a strictly larger magnitude keeps the first value met.
// Example: BQ[1] = 2, BQ1[1] = −3 and BQ[2] = 3 give −3.
Real ReferenceLoad(const Project& p, int nodes, bool cantilevers) {
  Real qmb = Load(p.BQ, 1);
  auto take = [&](const List<Real>& table, int k) {
    const Real v = Load(table, k);
    if (std::fabs(qmb) < std::fabs(v)) qmb = v;
  };
  for (int k = 1; k <= nodes; ++k)
    for (const List<Real>* t : {&p.BQ, &p.BQ1, &p.BQ2, &p.BT1, &p.BT2}) take(*t, k);
  if (cantilevers)
    for (int k = 1; k <= nodes; ++k)
      for (const List<Real>* t : {&p.LCQ, &p.LCQ1, &p.LCT, &p.RCQ, &p.RCQ1, &p.RCT}) take(*t, k);
  return qmb;
}

void TitleAndNote(Sketch& s) {
  const Fields& w = s.w;
  draw::List& out = s.out;
  out.FontSize(16);
  out.Underline(true);
  out.Bold(true);
  out.Text(s.prof.titleDX * w.DX + s.prof.titleWF * w.WF, s.prof.titleDY * w.DY,
           "工程荷载草图");
  out.FontSize(s.prof.noteSize);
  out.Underline(false);
  out.Bold(false);
  out.Text(s.prof.noteDX * w.DX, w.HF + 1.7 * w.DY, s.prof.note);
}

namespace {

void Rescale(Sketch& s) {
  Scale(s.out, s.w);
  SetCell(s.w, 76, 108, s.out);
}

}  // namespace

void NodeWalk(Sketch& s, SymbolRoom bottomBeams) {
  for (s.I = 1; s.I <= s.f.N; ++s.I)
    for (s.J = 1; s.J <= s.f.P; ++s.J) {
      s.K = s.f.Node(s.I, s.J);
      // Only the bottom storey's beam pass gets the given room; it is emptied again before each
      // column pass.
      if (s.I == 1) s.room = bottomBeams;
      BeamPass(s);
      s.room = {};
      ColumnPass(s);
    }
}

namespace {

void CantileverPass(Sketch& s) {
  for (s.I = 1; s.I <= s.f.N; ++s.I)
    for (s.J = 1; s.J <= s.f.P; ++s.J) {
      s.K = s.f.Node(s.I, s.J);
      if (s.J == s.f.P)
        EdgePass(s, true);
      else if (s.J == 1)
        EdgePass(s, false);
    }
}

}  // namespace

draw::Sheet LoadSketch(const Project& project, const SketchProfile& profile) {
  draw::Sheet sheet;
  const Frame f = FrameOf(project);
  Fields w;
  Grid g;
  // On refusal the sheet is returned as OpenSheet left it.
  if (!OpenSheet(f, profile.style, profile.clear, 76, 108, w, g, sheet)) return sheet;
  draw::List out(&sheet);
  Sketch s{{f, w, g, out}, project, profile};
  TitleAndNote(s);
  Outline(f, w, g, profile.style.outline, out);
  // QMB is set before the walk and read again by SectionLabels when barbsFromBeamLoad is set.
  w.QMB = ReferenceLoad(project, f.Nodes());
  NodeWalk(s);
  // The scale and cell are set again exactly once, either before or after the cantilever pass.
  if (profile.rescaleBeforeEdges) Rescale(s);
  CantileverPass(s);
  if (!profile.rescaleBeforeEdges) Rescale(s);
  SectionLabels(s);
  Chains(f, w, g, profile.style.chains, out);
  CloseSheet(sheet);
  return sheet;
}

draw::Sheet LoadSketch(const Project& project, draw::Target target) {
  return LoadSketch(project, SketchFor(target));
}

}  // namespace frame::drawings
