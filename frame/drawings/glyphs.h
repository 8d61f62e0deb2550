// The glyphs of a load sketch, shared by the frame's and the culvert's: arrow scales and their
// bounds, arrows and heads, labels, and the uniform, partial and triangular loads of a member,
// each drawn at the node the pen stands on. The differences between loads and members are the
// glyph tables the callers pass.
#pragma once
#include <string>

#include "common/drawlist.h"
#include "frame/drawings/geometry.h"

namespace frame::drawings {

// The state every load pass starts from: red, font size 8, not bold, line width 1.
void LoadState(Pen& s);

// 5 / (29.7·|QMB|^(1/3)) with the given factor in place of 5, or 0 when QMB is 0.
Real ArrowFactor(Real qmb, double factor);
// The length held within the bounds lo and hi (each rounded to single precision first): the
// lower bound is tested first, a length equal to a bound stays.
Real Bounded(double length, double lo, double hi);
// Beams and cantilevers: |v|^(1/3)·AK within [2.5, 8]·SH/297.
Real BeamArrow(const Fields& w, double v);
// Columns: |v|^(1/3)·AKC within [lo, hi]·SW/210.
Real ColumnArrow(const Fields& w, double v, double lo, double hi);

// The top of a label wanted at y below the member: lifted where it would reach below the
// pen's floor, so that it ends there, but not above the member.
double LabelTop(const Pen& s, double y);

// "prefix" and the value through the mask, at (x, y) (kept above the floor); red first
// unless told otherwise.
void Label(Pen& s, double x, double y, const char* prefix, double value, const char* mask,
           bool setRed = true);
// A black value alone (a dimension's length or position), kept above the floor.
void Value(Pen& s, double x, double y, double value, const char* mask = "##0.00");
// A vertical arrow: the shaft from the tail down or up to the tip, then its closed head
// reaching `ah` back toward the tail and `aw` to either side, the corner at x + first·aw first.
void VerticalArrow(Pen& s, double x, double tail, double tip, double ah, double aw,
                   int first = -1);
void VerticalHead(Pen& s, double x, double tip, int tailSide, double ah, double aw,
                  int first = -1);
// The head of a horizontal arrow at its tip, `aw` back toward the tail side, `ah` to either
// side, the corner at y + first·ah first.
void HorizontalHead(Pen& s, double tip, double y, int tailSide, double aw, double ah,
                    int first = -1);

// A uniform load over a whole beam or cantilever, its arrows AQ long (the caller sets AQ):
// the tail line, the arrows, the label leader and the label.
struct UniformGlyph {
  int intervals;  // arrows at every length/intervals, both ends included
  struct Side {
    double from, to;   // leader along the member, as fractions of its length
    double h, aq;      // leader end: h·H + aq·AQ off the member
    double labelLeft;  // label starts this many TW left of the leader's end
    double labelUp;    // and this many TH above it
  } above, below;
};
void Uniform(Pen& s, const UniformGlyph& glyph, double q, double x0, int dir, double length);

// A partial load's dimension of its loaded length, on the side opposite the load.
struct PartialDimension {
  bool drawn;
  double level;        // storey heights off the member
  double along;        // barbs reach along the line, in AH
  double firstAcross;  // the origin's barb across the line, in AW
  double lastAcross;   // the far end's barb, in AW
  int firstSide;       // -1: the origin's barb is above the line, +1 below
  double reach;        // extension lines, storey heights off the member
  bool atOrigin;       // an extension line at the origin too
};
// A partial uniform load over the length A from its origin (a beam end, a free end), its
// arrow tips AQ off the member when it stands on the uniform load's arrows (onBand), else on
// the member; negativeDim false leaves a negative load without its length dimension.
struct PartialGlyph {
  double perLength;      // arrow intervals = A·perLength / member length, ties to even
  int headFirst;         // the heads' first corner at x + headFirst·AW
  double leaderTo;       // leader end x = origin + leaderTo·SA
  double riseAQ;         // leader end 0.1·H + 2·AL + riseAQ·AQ off the member
  double labelLeft;      // in TW
  const char* mask;      // of the value and of the length
  PartialDimension positive, negative;
};
void Partial(Pen& s, const PartialGlyph& glyph, double q, double a, double origin, int dir,
             double memberLength, bool onBand, bool negativeDim = true);

// A triangular load whose peak arrow AL is set: arrows at every length/intervals from x0 in
// the direction dir, their length rising from 0 to AL (or falling), on the base line `base`
// off the member.
struct TriangleGlyph {
  int intervals;
  bool rising;
  double leaderTo[2];   // leader end x = peak + leaderTo·SA, for a positive and a negative q
  double riseH[2];      // leader end riseH·H + riseAL·AL beyond the base line
  double riseAL[2];
  double labelLeft[2];  // in TW
};
void Triangle(Pen& s, const TriangleGlyph& glyph, double q, double x0, int dir,
              double length, double base);

}  // namespace frame::drawings
