// The pieces of an internal-force diagram, shared by the frame's and the culvert's moment,
// shear and axial-force sheets: reference value and ordinate scale, value labels, parabolic
// runs, and the figure of one beam, cantilever or column with its labels and leaders, placed
// by the tables of spots the caller passes. Standard C++.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "common/drawlist.h"
#include "frame/drawings/geometry.h"
#include "frame/model.h"

namespace frame::drawings {

// A value as the window's single-precision fields hold it: beyond their range it is infinite
// (and the sheet is refused as not finite).
Real Single(double v);

// The mask of every value label.
inline constexpr const char* kValueMask = " ###0.0000";

// A value label's text: through the mask, or (no mask) rounded half up to four decimals,
// Int(v·10000 + 0.5)/10000 in double precision, and written as a plain number.
std::string ValueText(Real v, const char* mask = kValueMask);

// The reference value VMAX of a sheet from its end values (nodes 1..nodes, ends 0..3).
// signedMagnitude false: the largest value above 0 (moments, shears); true: the value of
// largest magnitude with its sign, the first met among equals (axial forces). Where that rule
// finds 0 the largest magnitude of the end values stands in, then that of `others` (the
// midspan and foundation values the sheet draws); 0 only when every one of them is 0.
Real ReferenceValue(const NodeEnds<Real>& ends, int nodes, bool signedMagnitude,
                    const std::vector<Real>& others = {});

// SC = numerator / (n·VMAX), single precision; 0 when VMAX is 0 (every ordinate is then a
// point on its member, the labels still show their values).
Real OrdinateScale(double numerator, int n, Real vmax);
// The frame's numerator: 2 on frames of more than three storeys, else 0.5.
double FrameNumerator(int n);

// A label's top-left corner or a leader's start, from the current column line and a base
// level: x = XJ(J) + dx·DX + tw·TW + span·L1(J), y = base + dy·DY + th·TH.
struct Spot {
  double dx = 0, tw = 0, span = 0;
  double dy = 0, th = 0;
};
double SpotX(const Pen& p, const Spot& s);
double SpotY(const Pen& p, const Spot& s, double base);

// A place dx·DX + tw·TW across and dy·DY + th·TH down from its column line and level.
constexpr Spot SpotAt(double dx, double tw, double dy, double th) {
  Spot s;
  s.dx = dx, s.tw = tw, s.dy = dy, s.th = th;
  return s;
}
// A place over a beam: span·L1(J) + tw·TW right of its left column line, th·TH down.
constexpr Spot SpotOver(double span, double tw, double th) {
  Spot s = SpotAt(0, tw, 0, th);
  s.span = span;
  return s;
}

// The value label v at the spot (base y as given), in the font and colour in force.
void ValueLabel(Pen& p, const Spot& s, double base, Real v, const char* mask = kValueMask);

// Ten segments of the parabola o(x) = e − k·x·(span − x), k = (e − m)/(span/2)² (single
// precision), at x = c·s, s = 0.05·span, c = 0..10: from the axis point (ax, ay) the run goes
// along (ux, uy), a unit step of a beam (±1, 0) or a column (0, ±1), and each ordinate o is
// laid off across the member (y for a beam, x for a column). Half a member from an end
// ordinate e to the midspan ordinate m; a whole cantilever with span = 2·length and m = 0.
void ParabolaRun(draw::List& out, double ax, double ay, int ux, int uy, double e, double m,
                 double span, int colour = draw::kForeColor);

// A figure's ordinates: each one is an offset across the member from its axis, x right for a
// column, y down for a beam. A line ordinate runs from the axis to its offset and its leader
// ends at its middle; a band's ordinate runs from −offset to +offset (the plus end), its
// leader ends at the plus end and its two edges join like ends.

// The figure of the beam from node K to node K + 1 (span L1(J)): values and ordinates at its
// ends and at midspan (a midspan value is labelled where the spots have one).
struct BeamFigure {
  Real left = 0, right = 0, mid = 0;
  double a = 0, b = 0, m = 0;  // ordinates at the left end, the right end and midspan
  bool band = false;
  bool parabolic = false;  // two half runs meeting at the midspan ordinate
};
struct BeamSpots {
  Spot left, leftLeader, right, rightLeader, mid;  // from XJ(J) and YI(I)
  bool hasMid = false;
};
// The left ordinate, label and leader, the midspan label, then (parabolic) the left run, the
// right ordinate, label and leader and the right run, or (straight) the right ordinate and
// label, the line joining the ordinates (a band's edges: plus, then minus) and the right
// leader. Lines in the fore colour. Where the right label would lie over the left one on the
// same line (a narrow span), it starts just clear of the left one's end, a character taking
// one cell of the sheet and a double-byte character two.
void BeamDiagram(Pen& p, const BeamFigure& fig, const BeamSpots& s);

// A cantilever of the given length out of node K to the right (side +1) or the left (−1).
struct CantileverFigure {
  Real value = 0;
  double a = 0;    // ordinate at the node
  double tip = 0;  // the diagram line ends this far across the axis at the free end
  double length = 0;
  int side = 1;
  bool band = false;
  bool parabolic = false;  // the run from the ordinate to the free end, tangent there
};
struct CantileverSpots {
  Spot label, leader;  // from XJ(J) and YI(I)
};
// The ordinate and the label, then the leader and the run (parabolic), or the line to the
// free end and the leader (straight). Lines in the fore colour.
void CantileverDiagram(Pen& p, const CantileverFigure& fig, const CantileverSpots& s);

// The column below node K, h long, its foot on floor level footLevel (0 the ground).
struct ColumnFigure {
  Real top = 0, mid = 0, foot = 0;
  double t = 0, m = 0, f = 0;  // ordinates at the top, mid-height and foot (x, right positive)
  double h = 0;
  int footLevel = 0;
  bool band = false;
  bool parabolic = false;  // two half runs meeting at the mid-height ordinate
};
struct ColumnSpots {
  Spot top;                   // from XJ(J) and YI(I)
  Spot mid;                   // from XJ(J) and YI(I) + 0.5·H1(I)
  Spot foot;                  // from XJ(J) and YI(footLevel)
  bool hasMid = false;        // the mid-height value is labelled
  bool midAfterFoot = false;  // the mid-height label comes after the foot label
  // The labels' masks; no top mask: the top value as a plain number.
  const char* topMask = kValueMask;
  const char* midMask = kValueMask;
  const char* footMask = kValueMask;
};
// The top ordinate and label, the mid-height label, the upper run, the foot ordinate and
// label, then the lower run or the line joining the ordinates (a band's sides: minus, then
// plus; a band's ordinates run from the plus end to the minus end). Every line in `colour`.
// A foot label that would lie over the top label on the same line starts just clear of it.
void ColumnDiagram(Pen& p, const ColumnFigure& fig, const ColumnSpots& s,
                   int colour = draw::kForeColor);

// A column's spots: top and foot label, and the mid-height label where given.
constexpr ColumnSpots Labels(Spot top, Spot foot) {
  ColumnSpots s;
  s.top = top, s.foot = foot;
  return s;
}
constexpr ColumnSpots Labels(Spot top, Spot mid, Spot foot, bool midAfterFoot = false) {
  ColumnSpots s = Labels(top, foot);
  s.mid = mid, s.hasMid = true, s.midAfterFoot = midAfterFoot;
  return s;
}
// The same spots with the top value written as a plain number.
constexpr ColumnSpots PlainTop(ColumnSpots s) {
  s.topMask = nullptr;
  return s;
}
// The same spots with other masks.
constexpr ColumnSpots Masked(ColumnSpots s, const char* top, const char* mid, const char* foot) {
  s.topMask = top, s.midMask = mid, s.footMask = foot;
  return s;
}

// Which diagram the column below a node gets. An edge-row node is a joint only where the
// beam on the frame's inner side meets it (row 1: its right beam, row P: its left beam);
// below a node without that beam the column of the storey above reaches two storeys down.
enum class ColumnKind {
  None,
  GroundFirst,
  GroundLast,
  GroundInner,  // storey 1, foot on the ground
  First,
  Last,
  Inner,  // one storey
  FirstToGround,
  FirstToNode,  // compound, row 1: from storey 2 to the ground, or
  LastToGround,
  LastToNode  // from a higher storey to node K − 2·P; row P
};
inline constexpr int kColumnKinds = 10;
// The spots of each kind, indexed by Index(kind).
using ColumnTable = std::array<ColumnSpots, kColumnKinds>;
constexpr int Index(ColumnKind kind) { return static_cast<int>(kind) - 1; }

// How the edge rows test the inner beam of the node itself: a height not 0 (false) or above
// 0.001 (true), on the ground storey and above it, in row 1 and row P. The node one storey
// lower is always tested against 0.
struct ColumnTests {
  bool groundFirstOver = false, groundLastOver = false;
  bool upperFirstOver = false, upperLastOver = false;
};
ColumnKind ClassifyColumn(const Frame& f, int I, int J, const ColumnTests& t);
// The floor level of the column's foot (0: the ground) for a column of storey I.
int FootLevel(ColumnKind kind, int I);

// The dotted hatch of the axial-force sheet: lines across a beam's band at x = XK(K) +
// L1(J)·0.1·IA, and across a column's band at y = top + length·0.1·IA, for IA = from..10,
// each ±half about the axis. Lines in the fore colour.
void BeamHatch(Pen& p, double half, int from);
void ColumnHatch(Pen& p, double top, double length, double half, int from);

// The drawing state of member end d (1 beam or right cantilever, 2 lower column, 3 left
// cantilever), set before any test: black (red for columns), width 1 (not set for end 3),
// font size 8, bold (not for columns), underlined.
void EndState(draw::List& out, int d);

}  // namespace frame::drawings
