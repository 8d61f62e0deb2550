// The moment, shear and axial-force sheets: the page, the reference value and scale, the pass
// over storeys, column rows and member ends, the dotted pass of the axial forces, the chains.
#include "frame/drawings/diagram_sheets.h"

#include "frame/model.h"

namespace frame::drawings {

namespace {

Real EndValue(const NodeEnds<Real>& t, int k, int d) {
  return k >= 0 && k <= t.Last() ? t(k, d) : 0;
}

Real RowValue(const List<Real>& t, int j) { return j >= 0 && j <= t.Last() ? t[j] : 0; }

bool Loaded(const Project& p, int k, int d) {
  return k >= 0 && k <= p.KQ.Last() && p.KQ(k, d) == 1;
}

// The results a sheet reads: end values, midspan values, foundation values by row.
struct Results {
  const NodeEnds<Real>& ends;
  const NodeEnds<Real>& mid;
  const List<Real>& foot;
};

Results ResultsOf(const Project& p, Force force) {
  switch (force) {
    case Force::Moment:
      return {p.M, p.MM, p.MG};
    case Force::Shear:
      return {p.Q, p.MM, p.QG};
    default:
      return {p.NA, p.MM, p.VG};
  }
}

// One sheet being drawn: the pen, the project and the profile.
struct Diagram : Pen {
  const Project& p;
  const DiagramProfile& prof;
  Results r;

  Real End(int k, int d) const { return EndValue(r.ends, k, d); }
  // A value as an ordinate: times SC and the rule's factor, in single precision.
  double Ordinate(Real v, double factor) const {
    return Single(v * static_cast<double>(w.SC) * factor);
  }
};

bool Over(Real h) { return h > static_cast<Real>(0.001); }

void RightCantilever(Diagram& d) {
  const OrdinateRule& rule = d.prof.rule;
  CantileverFigure fig;
  fig.value = d.End(d.K, kRight);
  fig.a = d.Ordinate(fig.value, rule.rightCantilever);
  fig.tip = rule.rightTipAcross ? -fig.a : 0;
  fig.length = d.f.L[d.K][kRight];
  fig.band = rule.band;
  fig.parabolic = rule.curves && Loaded(d.p, d.K, kRight);
  CantileverDiagram(d, fig, d.prof.right);
}

void Beam(Diagram& d) {
  const OrdinateRule& rule = d.prof.rule;
  BeamFigure fig;
  fig.left = d.End(d.K, kRight);
  fig.right = d.End(d.K + 1, kLeft);
  fig.mid = EndValue(d.r.mid, d.K, kRight);
  fig.a = d.Ordinate(fig.left, rule.beamLeft);
  fig.b = d.Ordinate(fig.right, rule.beamRight);
  fig.m = d.Ordinate(fig.mid, rule.beamMid);
  fig.band = rule.band;
  fig.parabolic = rule.curves && Loaded(d.p, d.K, kRight) && d.f.L1[d.J] != 0;
  BeamDiagram(d, fig, d.prof.beam);
}

// End 1: the beam to the next node, or the right cantilever of the last row.
void BeamEnd(Diagram& d) {
  if (!Over(d.f.H2[d.K][kRight])) return;
  if (d.f.L[d.K][kRight] != 0 && d.J == d.f.P)
    RightCantilever(d);
  else if (d.J < d.f.P)
    Beam(d);
}

// End 3: the left cantilever of the first row.
void LeftEnd(Diagram& d) {
  if (!Over(d.f.H2[d.K][kLeft]) || d.f.L[d.K][kLeft] == 0 || d.J != 1) return;
  CantileverFigure fig;
  fig.value = d.End(d.K, kLeft);
  fig.a = d.Ordinate(fig.value, d.prof.rule.leftCantilever);
  fig.length = d.f.L[d.K][kLeft];
  fig.side = -1;
  fig.band = d.prof.rule.band;
  fig.parabolic = d.prof.rule.curves && Loaded(d.p, d.K, kLeft);
  CantileverDiagram(d, fig, fig.parabolic ? d.prof.leftRun : d.prof.left);
}

// A column's length and foot value: one storey, or two for a compound column.
struct ColumnSpan {
  int level;
  Real h;
  Real foot;
};

ColumnSpan SpanOf(const Diagram& d, ColumnKind kind) {
  ColumnSpan s;
  s.level = FootLevel(kind, d.I);
  const int storeys = d.I - s.level;
  s.h = storeys == 2 ? d.f.H1[d.I - 1] + d.f.H1[d.I] : d.f.H1[d.I];
  s.foot = s.level == 0 ? RowValue(d.r.foot, d.J) : d.End(d.K - storeys * d.f.P, kUp);
  return s;
}

// End 2: the column below the node, as its kind has it.
void ColumnEnd(Diagram& d) {
  if (d.I == 1 && !d.prof.groundColumns) return;
  const ColumnKind kind = ClassifyColumn(d.f, d.I, d.J, d.prof.tests);
  if (kind == ColumnKind::None) return;
  const OrdinateRule& rule = d.prof.rule;
  const ColumnSpan span = SpanOf(d, kind);
  ColumnFigure fig;
  fig.top = d.End(d.K, kDown);
  fig.mid = EndValue(d.r.mid, d.K, kDown);
  fig.foot = span.foot;
  fig.t = d.Ordinate(fig.top, rule.columnTop);
  fig.m = d.Ordinate(fig.mid, rule.columnMid);
  fig.f = d.Ordinate(fig.foot, rule.columnFoot);
  fig.h = span.h;
  fig.footLevel = span.level;
  fig.band = rule.band;
  fig.parabolic = rule.curves && Loaded(d.p, d.K, kDown) && span.h != 0;
  const ColumnTable& table = fig.parabolic ? *d.prof.parabolic : *d.prof.straight;
  ColumnDiagram(d, fig, table[Index(kind)], d.prof.columnColour);
}

void MemberPass(Diagram& d) {
  for (d.I = 1; d.I <= d.f.N; ++d.I)
    for (d.J = 1; d.J <= d.f.P; ++d.J) {
      d.K = d.f.Node(d.I, d.J);
      EndState(d.out, kRight);
      BeamEnd(d);
      EndState(d.out, kDown);
      ColumnEnd(d);
      EndState(d.out, kLeft);
      LeftEnd(d);
    }
}

void ColumnHatches(Diagram& d) {
  const ColumnKind kind = ClassifyColumn(d.f, d.I, d.J, d.prof.tests);
  if (kind == ColumnKind::None) return;
  const int from = d.prof.hatchFrom[Index(kind)];
  const double top = d.g.YK[d.K], h = d.f.H1[d.I];
  ColumnHatch(d, top, h, d.Ordinate(d.End(d.K, kDown), d.prof.rule.columnTop), from);
  const ColumnSpan span = SpanOf(d, kind);
  if (d.I - span.level == 2)
    ColumnHatch(d, top + h, d.f.H1[d.I - 1], d.Ordinate(span.foot, d.prof.rule.columnFoot), from);
}

// The axial forces' second pass: red dotted lines across the bands at the tenths of every
// beam and column.
void DottedPass(Diagram& d) {
  d.out.Color(draw::kRed);
  d.out.Style(draw::LineStyle::Dot);
  d.out.Underline(false);
  d.out.Bold(false);
  for (d.I = 1; d.I <= d.f.N; ++d.I)
    for (d.J = 1; d.J <= d.f.P; ++d.J) {
      d.K = d.f.Node(d.I, d.J);
      const Real h = d.f.H2[d.K][kRight];
      if ((d.prof.hatchBeamsOver ? Over(h) : h != 0) && d.J < d.f.P)
        BeamHatch(d, d.Ordinate(d.End(d.K, kRight), d.prof.rule.beamLeft), 1);
      ColumnHatches(d);
    }
}

void TitleAndNotes(Diagram& d) {
  const Fields& w = d.w;
  draw::List& out = d.out;
  out.FontSize(16);
  out.Bold(true);
  out.Underline(true);
  out.Text(w.DX + 0.2 * w.WF, 0.3 * w.DY, d.prof.title);
  out.FontSize(10);
  out.Bold(false);
  out.Underline(false);
  const double x = 1.5 * w.DX, y = w.HF + 1.55 * w.DY;
  out.Text(x, y, d.prof.note1);
  out.Text(x, y + 2 * w.TH, d.prof.note2);
}

}  // namespace

Real SheetReference(const Project& p, Force force) {
  const Results r = ResultsOf(p, force);
  std::vector<Real> others;
  if (force == Force::Moment)
    for (int k = 1; k <= p.Nodes() && k <= r.mid.Last(); ++k)
      for (int d : {kRight, kDown}) others.push_back(r.mid(k, d));
  for (int j = 1; j <= r.foot.Last(); ++j) others.push_back(r.foot[j]);
  return ReferenceValue(r.ends, p.Nodes(), force == Force::Axial, others);
}

draw::Sheet DiagramSheet(const Project& p, const DiagramProfile& profile) {
  draw::Sheet sheet;
  const Frame f = FrameOf(p);
  Fields w;
  Grid g;
  w.VMAX = SheetReference(p, profile.force);
  w.SC = OrdinateScale(FrameNumerator(f.N), f.N, w.VMAX);
  if (!OpenSheet(f, profile.style, profile.clear, profile.cw, profile.ch, w, g, sheet,
                 profile.margins))
    return sheet;
  draw::List out(&sheet);
  Diagram d{{f, w, g, out}, p, profile, ResultsOf(p, profile.force)};
  TitleAndNotes(d);
  Outline(f, w, g, profile.style.outline, out);
  MemberPass(d);
  if (profile.force == Force::Axial) DottedPass(d);
  Chains(f, w, g, profile.style.chains, out);
  CloseSheet(sheet);
  return sheet;
}

draw::Sheet DiagramSheet(const Project& p, Force force, draw::Target target) {
  return DiagramSheet(p, DiagramFor(force, target));
}

}  // namespace frame::drawings
