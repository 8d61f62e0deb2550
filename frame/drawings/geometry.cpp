// The drawing window's sheet geometry: extents and margins, node places, the outline with
// node numbers and the dimension chains (see geometry.h).
#include "frame/drawings/geometry.h"

#include <cmath>

#include "common/numtext.h"
#include "frame/model.h"

namespace frame::drawings {

// Index 0 of every table is unused. For example, n = 2 and p = 3 give L1 four entries, H1 three,
// and each per-node table seven (nodes 1..6).
void Frame::Resize(int n, int p) {
  N = n;
  P = p;
  const int nodes = n * p;
  L1.assign(p + 1, 0);
  H1.assign(n + 1, 0);
  B2.assign(nodes + 1, {});
  H2.assign(nodes + 1, {});
  L.assign(nodes + 1, {});
}

namespace {

// Reads past the table's last element give 0, so a project table shorter than the frame pads with
// zeros.
template <class Table>
Real At(const Table& t, int i) {
  return i <= t.Last() ? t[i] : 0;
}

template <class Table>
Real AtEnd(const Table& t, int k, int d) {
  return k <= t.Last() ? t(k, d) : 0;
}

}  // namespace

// Copies spans 0..P, heights 0..N and the four ends of nodes 1..N·P, each through the zero-padding
// readers.
Frame FrameOf(const Project& project) {
  Frame f;
  f.Resize(project.N, project.P);
  for (int j = 0; j <= f.P; ++j) f.L1[j] = At(project.L1, j);
  for (int i = 0; i <= f.N; ++i) f.H1[i] = At(project.H1, i);
  for (int k = 1; k <= f.Nodes(); ++k)
    for (int d = 0; d < 4; ++d) {
      f.B2[k][d] = AtEnd(project.B2, k, d);
      f.H2[k][d] = AtEnd(project.H2, k, d);
      f.L[k][d] = AtEnd(project.L, k, d);
    }
  return f;
}

void Grid::Resize(int n, int p) {
  XK.assign(n * p + 1, 0);
  YK.assign(n * p + 1, 0);
  XJ.assign(p + 1, 0);
  YI.assign(n + 1, 0);
}

// The sums start at index 1 and accumulate in single precision, since WF and HF are Real.
void Extents(const Frame& f, Fields& w) {
  w.WF = 0;
  for (int j = 1; j <= f.P; ++j) w.WF = w.WF + f.L1[j];
  w.HF = 0;
  for (int i = 1; i <= f.N; ++i) w.HF = w.HF + f.H1[i];
}

// With P = 0, DX is 0. Example: HF = 9 and L1[1] = 6 give DY = 1.8 and DX = 3.6.
void Measure(const Frame& f, Fields& w) {
  Extents(f, w);
  w.DY = static_cast<Real>(0.2 * w.HF);
  w.DX = static_cast<Real>(0.6 * (f.P >= 1 ? f.L1[1] : 0));
}

// Example: SW = 30 and cw = 100 give TW = 0.3.
void SetCell(Fields& w, double cw, double ch) {
  w.TW = static_cast<Real>(w.SW() / cw);
  w.TH = static_cast<Real>(w.SH() / ch);
}

void SetCell(Fields& w, double cw, double ch, draw::List& out) {
  SetCell(w, cw, ch);
  out.Cell(w.TW, w.TH);
}

namespace {

// A length the sheet can write in millimetres and scale by: a finite single even at 1000 times.
bool Drawable(double metres) {
  // The millimetre value is also checked after conversion to float. For example, 1e36 m becomes
  // 1e39 mm, which overflows float and is refused.
  return std::isfinite(metres) && std::isfinite(static_cast<Real>(metres * 1000));
}

// Covers the margins, the sheet's extent, spans 1..P, heights 1..N and the cantilever lengths at
// ends 1 and 3 of every node.
bool AllDrawable(const Frame& f, const Fields& w) {
  for (double v : {static_cast<double>(w.DX), static_cast<double>(w.DY), w.SW(), w.SH()})
    if (!Drawable(v)) return false;
  for (int j = 1; j <= f.P; ++j)
    if (!Drawable(f.L1[j])) return false;
  for (int i = 1; i <= f.N; ++i)
    if (!Drawable(f.H1[i])) return false;
  for (int k = 1; k <= f.Nodes(); ++k)
    if (!Drawable(f.L[k][1]) || !Drawable(f.L[k][3])) return false;
  return true;
}

}  // namespace

std::string CannotDraw(const Frame& f, const Fields& w, const char* zeroExtent,
                       const char* tooLarge) {
  const double sw = w.SW(), sh = w.SH();
  // NaN is tested first, so such a sheet gets kNotFiniteMessage whatever the caller passed. An
  // infinite extent fails the next test, and only a finite sheet can reach the zero test.
  if (std::isnan(sw) || std::isnan(sh)) return kNotFiniteMessage;
  if (!AllDrawable(f, w)) return tooLarge;
  if (sw == 0 || sh == 0) return zeroExtent;
  return {};
}

void Scale(draw::List& out, const Fields& w) { out.Scale(0, 0, w.SW(), w.SH()); }

// y grows downward. Example: HF = 9, DY = 1.8 and storey heights 3 give storey 1 at y = 7.8,
// storey 2 at 4.8 and storey 3 at 1.8. Higher storeys step up from node k − P, one storey below.
void PlaceNodes(const Frame& f, const Fields& w, Grid& g) {
  for (int i = 1; i <= f.N; ++i)
    for (int j = 1; j <= f.P; ++j) {
      const int k = f.Node(i, j);
      g.XK[k] = j == 1 ? w.DX : g.XK[k - 1] + f.L1[j - 1];
      g.YK[k] = i == 1 ? static_cast<Real>(static_cast<double>(w.HF) + w.DY - f.H1[1])
                        : g.YK[k - f.P] - f.H1[i];
    }
  g.YI[0] = static_cast<Real>(static_cast<double>(w.HF) + w.DY);
  for (int i = 1; i <= f.N; ++i) g.YI[i] = g.YI[i - 1] - f.H1[i];
  // Guarded so that a frame with no rows writes nothing.
  if (f.P >= 1) g.XJ[1] = w.DX;
  for (int j = 2; j <= f.P; ++j) g.XJ[j] = g.XJ[j - 1] + f.L1[j - 1];
}

namespace {

// A line of the outline: blue given with the line on the printer, the fore colour (blue)
// on the window.
void Member(draw::List& out, const OutlineStyle& s, double x1, double y1, double x2, double y2) {
  out.Line(x1, y1, x2, y2, s.colourEachLine ? draw::kBlue : draw::kForeColor);
}

bool Exists(Real height) { return height > static_cast<Real>(0.001); }

void DrawMembers(const Frame& f, const Grid& g, const OutlineStyle& s, draw::List& out) {
  for (int i = 1; i <= f.N; ++i)
    for (int j = 1; j <= f.P; ++j) {
      const int k = f.Node(i, j);
      const double x = g.XK[k], y = g.YK[k];
      const auto& h = f.H2[k];
      const bool upper = s.upperWhenNotZero ? h[0] != 0 : Exists(h[0]);
      // An upper column is drawn only below the top storey, up by the next storey's height.
      if (upper && i < f.N) Member(out, s, x, y, x, y - f.H1[i + 1]);
      if (Exists(h[1])) {
        // At row P, a nonzero cantilever length replaces the span.
        const double reach = f.L[k][1] != 0 && j == f.P ? f.L[k][1] : f.L1[j];
        Member(out, s, x, y, x + reach, y);
      }
      // Lower columns exist only in storey 1. Each reaches the ground and gets a tick 0.2 of the
      // row's span wide, using the left span except on row 1.
      if (Exists(h[2]) && i == 1) {
        const double foot = y + f.H1[1];
        const double span = j == 1 ? f.L1[1] : f.L1[j - 1];
        Member(out, s, x, y, x, foot);
        Member(out, s, x - 0.1 * span, foot, x + 0.1 * span, foot);
      }
      if (Exists(h[3]) && f.L[k][3] != 0 && j == 1) Member(out, s, x, y, x - f.L[k][3], y);
    }
}

void NumberNodes(const Frame& f, const Fields& w, const Grid& g, const OutlineStyle& s,
                 draw::List& out) {
  out.FontSize(12);
  if (s.underlineOff) out.Underline(false);
  out.Bold(true);
  for (int i = 1; i <= f.N; ++i)
    for (int j = 1; j <= f.P; ++j) {
      const int k = f.Node(i, j);
      // Row 1 numbers stand 0.1 TW right of the node, others numberLeft TW left of it, and all
      // stand 0.1 TH below.
      const double x = j == 1 ? g.XK[k] + 0.1 * w.TW : g.XK[k] - s.numberLeft * w.TW;
      out.Text(x, g.YK[k] + 0.1 * w.TH, common::StrNum(k));
    }
}

}  // namespace

void DrawOutline(const Frame& f, const Fields& w, const Grid& g, const OutlineStyle& s,
                 draw::List& out) {
  // Bold is turned off and blue set before the members, because NumberNodes leaves bold on.
  out.Bold(false);
  out.Color(draw::kBlue);
  DrawMembers(f, g, s, out);
  NumberNodes(f, w, g, s, out);
}

void Outline(const Frame& f, const Fields& w, Grid& g, const OutlineStyle& s, draw::List& out) {
  // PlaceNodes must run first, since drawing reads XK and YK.
  PlaceNodes(f, w, g);
  DrawOutline(f, w, g, s, out);
}

namespace {

std::string Millimetres(Real metres, const char* mask) {
  // Example: 3.6 m becomes 3600, formatted by the mask.
  return common::Format(static_cast<Real>(metres * 1000), mask);
}

void StoreyChain(const Frame& f, const Fields& w, const Grid& g, const ChainStyle& s,
                 draw::List& out) {
  const double tw = w.TW, th = w.TH;
  for (int i = f.N; i >= 1; --i) {
    // Node i·P is storey i's rightmost node. For storey 1, k − P is 0, so YK[0] must already hold
    // the ground.
    const int k = i * f.P;
    const double xd = g.XK[k] + 0.5 * w.DX;
    const double top = g.YK[k], foot = g.YK[k - f.P], half = 0.5 * f.H1[i];
    out.Line(xd + tw, top + th, xd, top);
    out.Line(xd, top, xd, top + half - 1.5 * th);
    // The chain leaves a 3 TH gap at mid-height for the value.
    out.Line(xd, top + half + 1.5 * th, xd, foot);
    out.Line(xd, foot, xd - tw, foot - th);
    out.Line(g.XK[k] + tw, foot, g.XK[k] + w.DX - tw, foot);
    if (s.onlyLevel == 0 || s.onlyLevel == i)
      out.Text(xd - s.storeyValueLeft * tw, top + half - 0.5 * th, Millimetres(f.H1[i], s.mask));
  }
}

void SpanChain(const Frame& f, const Fields& w, const Grid& g, const ChainStyle& s,
               draw::List& out) {
  const double tw = w.TW, th = w.TH;
  // The chain runs 0.4 DY below the ground. Extension lines run from one TH above the ground down
  // to ground + extension·DY.
  const double ground = g.YK[0], yd = ground + 0.4 * w.DY, reach = ground + s.extension * w.DY;
  out.Line(g.XK[1], ground + th, g.XK[1], reach);
  for (int j = 1; j <= f.P - 1; ++j) {
    // XK[j] for j < P are the storey-1 nodes, so the spans are measured along the first floor.
    const double x1 = g.XK[j], x2 = g.XK[j] + f.L1[j];
    out.Line(x1 + tw, yd - th, x1, yd);
    out.Line(x1, yd, x2, yd);
    out.Line(x2 - tw, yd + th, x2, yd);
    out.Line(x2, ground - th, x2, reach);
    out.Text(g.XK[j] + 0.5 * f.L1[j] - 4 * tw, SpanValueTop(w, ground, s, th),
             Millimetres(f.L1[j], s.mask));
  }
}

}  // namespace

double SpanValueTop(const Fields& w, double ground, const ChainStyle& s, double th) {
  // Example: DY = 1.8, spanValueUp = 1.5 and th = 0.3 give ground + 0.27.
  return ground + 0.4 * w.DY - s.spanValueUp * th;
}

void Chains(const Frame& f, const Fields& w, Grid& g, const ChainStyle& s, draw::List& out) {
  out.Color(draw::kBlack);
  out.FontSize(10);
  out.Underline(false);
  out.Bold(false);
  out.Style(draw::LineStyle::Solid);
  const int top = f.Nodes();
  // The roof-level extension line starts at the top-right node and runs across the right margin.
  out.Line(g.XK[top] + w.TW, g.YK[top], g.XK[top] + w.DX - w.TW, g.YK[top]);
  // This sets the ground as the top of storey 1's rightmost node plus its height. StoreyChain and
  // SpanChain both read it.
  g.YK[0] = g.YK[f.P] + f.H1[1];
  StoreyChain(f, w, g, s, out);
  SpanChain(f, w, g, s, out);
}

bool OpenSheet(const Frame& f, const TargetStyle& t, bool clear, double cw, double ch,
               Fields& w, Grid& g, draw::Sheet& sheet, Margins measure) {
  // The target is set first, so a refused sheet still carries it.
  sheet.target = t.target;
  g.Resize(f.N, f.P);
  measure(f, w);
  // With no storeys or rows, the zero-extent refusal is used without running CannotDraw.
  const std::string refusal =
      f.N < 1 || f.P < 1 ? t.zeroExtent : CannotDraw(f, w, t.zeroExtent, t.tooLarge);
  if (!refusal.empty()) {
    sheet.ok = false;
    sheet.message = refusal;
    sheet.steps.clear();
    return false;
  }
  draw::List out(&sheet);
  if (clear) out.Cls();
  Scale(out, w);
  out.FontName("宋体");
  out.Width(t.drawWidth);
  out.OnPage(t.page);
  // The cell is set last, from the extents measured above, after the scale and font.
  SetCell(w, cw, ch, out);
  return true;
}

void CloseSheet(draw::Sheet& sheet) {
  // A refused sheet is left as it is. A non-finite step anywhere discards every step, and only a
  // valid printer sheet ends its document.
  if (!sheet.ok) return;
  if (!draw::AllFinite(sheet.steps)) {
    sheet.ok = false;
    sheet.message = kNotFiniteMessage;
    sheet.steps.clear();
    return;
  }
  if (sheet.target == draw::Target::Printer) draw::List(&sheet).EndDoc();
}

}  // namespace frame::drawings
