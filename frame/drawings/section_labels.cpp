// The end of the load sketch in magenta: every beam's and column's section beside it, and every
// cantilever's length dimension and section.
#include "frame/drawings/sketch_parts.h"

namespace frame::drawings {

// The text stands one TH above the leader's far end. Colour and width are set after the line, so
// they apply to the text.
void Labelled(Sketch& s, double x1, double y1, double x2, double y2, const std::string& text) {
  s.out.Line(x1, y1, x2, y2, draw::kMagenta);
  s.out.Color(draw::kMagenta);
  s.out.Width(1);
  s.out.Text(x2, y2 - s.w.TH, text);
}

namespace {

std::string Section(const char* word, Real width, Real height) {
  return word + common::Format(width, "0.##") + "*" + common::Format(height, "0.##");
}

void MemberLabels(Sketch& s) {
  const Frame& f = s.f;
  for (s.I = 1; s.I <= f.N; ++s.I)
    for (s.J = 1; s.J <= f.P; ++s.J) {
      s.K = f.Node(s.I, s.J);
      const double xk = s.X(), yk = s.Y(), h = s.H();
      s.out.Color(draw::kMagenta);
      s.out.FontSize(8);
      s.out.Bold(true);
      s.out.Width(1);
      s.out.Underline(true);
      // Sections of 0.01 or less are skipped. The last row has no beam to its right, and its
      // column label takes the span to its left.
      const auto &b2 = f.B2[s.K], &h2 = f.H2[s.K];
      const Real thin = 0.01f;
      if (b2[1] > thin && s.J < f.P) {
        const double span = f.L1[s.J];
        // Larger y is lower, so this leader drops 0.35 storey heights from 0.3 to 0.4 of the span.
        Labelled(s, xk + 0.3 * span, yk, xk + 0.4 * span, yk + 0.35 * h,
                 Section("梁断面=", b2[1], h2[1]));
      }
      if (b2[2] > thin) {
        const double span = s.J < f.P ? f.L1[s.J] : f.L1[s.J - 1];
        Labelled(s, xk, yk + 0.7 * h, xk + 0.2 * span, yk + 0.6 * h,
                 Section("柱断面=", b2[2], h2[2]));
      }
    }
}

// The cantilever at end `end` of node K, reaching out in the direction dir.
void CantileverLabel(Sketch& s, int end, int dir) {
  Fields& w = s.w;
  const Real lc = s.f.L[s.K][end];
  const double xk = s.X(), yk = s.Y(), h = s.H(), yd = yk + 0.22 * h, xf = xk + dir * lc;
  // AH and AW come from AQ, which SectionLabels may just have reset.
  w.AH = static_cast<Real>(0.3 * w.AQ);
  w.AW = static_cast<Real>(0.1 * w.TW);
  // On the right (dir = 1) the barb points back toward the node. On the left it does the same
  // unless leftFreeBarbOutward, where −AH points further out.
  const double barb = dir < 0 && s.prof.leftFreeBarbOutward ? -w.AH : -dir * w.AH;
  s.out.Line(xk + dir * w.AH, yd - w.AW, xk, yd, draw::kMagenta);
  s.out.LineTo(xf, yd, draw::kMagenta);
  s.out.LineTo(xf + barb, yd + w.AW, draw::kMagenta);
  // The extension line at the free end runs 0.25 storey heights below the member.
  s.out.Line(xf, yk, xf, yk + 0.25 * h, draw::kMagenta);
  s.out.Underline(false);
  s.out.Color(draw::kMagenta);
  s.out.Text(xk + dir * 0.5 * lc - 1.5 * w.TW, yd - 1.3 * w.TH,
             "L=" + common::Format(lc, "##0.##"));
  const bool right = dir > 0;
  s.out.Line(xk + (right ? 0.3 : -0.2) * lc, yk, xk + dir * 0.5 * lc,
             yk + (right ? 0.4 : 0.375) * h, draw::kMagenta);
  s.out.Underline(true);
  s.out.Color(draw::kMagenta);
  s.out.Width(1);
  // A left cantilever's section text is pushed 5 TW further left.
  const double tx = right ? xk + 0.5 * lc : xk - 0.5 * lc - 5 * w.TW;
  s.out.Text(tx, yk + (right ? 0.4 : 0.375) * h - w.TH,
             Section("悬梁=", s.f.B2[s.K][end], s.f.H2[s.K][end]));
}

void CantileverLabels(Sketch& s) {
  const Frame& f = s.f;
  for (s.I = 1; s.I <= f.N; ++s.I)
    for (s.J = 1; s.J <= f.P; ++s.J) {
      s.K = f.Node(s.I, s.J);
      if (s.J == f.P) {
        // Only the last row's right end and the first row's left end are checked, and only
        // cantilevers of nonzero length are drawn.
        if (f.L[s.K][kRight] != 0) CantileverLabel(s, kRight, 1);
      } else if (s.J == 1 && f.L[s.K][kLeft] != 0) {
        CantileverLabel(s, kLeft, -1);
      }
    }
}

}  // namespace

void SectionLabels(Sketch& s) {
  Fields& w = s.w;
  if (s.prof.barbsFromBeamLoad) {
    // The barbs follow the beam load of the node the loads' walk ended on, the last one.
    w.AK = ArrowFactor(w.QMB, 3);
    // Uses the factor 3 and the beam load of the last node, Nodes(). The resulting AQ sizes the
    // cantilever barbs drawn next.
    w.AQ = BeamArrow(w, Load(s.p.BQ, s.f.Nodes()));
  }
  MemberLabels(s);
  CantileverLabels(s);
}

}  // namespace frame::drawings
