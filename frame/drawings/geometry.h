// The geometry every sheet of the drawing window shares: the window's working fields, the
// frame's extents and margins, node coordinates, the blue outline with node numbers and the
// dimension chains, for the window or the printer. Standard C++; the culvert uses the same
// routines with its own styles and margins.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "common/drawlist.h"

namespace frame {
struct Project;
}

namespace frame::drawings {

using Real = float;  // every working field and coordinate is kept in single precision

// What the sheets read of a frame's geometry. Node k = j + (i - 1)·P of storey i (1..N, from
// the bottom) and column row j (1..P, from the left); member ends 0 upper column, 1 right beam
// or right cantilever, 2 lower column, 3 left beam or left cantilever. Index 0 is unused.
struct Frame {
  int N = 0, P = 0;
  std::vector<Real> L1;                  // 0..P: span to the right of row j; L1[P] = 0
  std::vector<Real> H1;                  // 0..N: height of storey i
  std::vector<std::array<Real, 4>> B2;   // 0..P·N: section width of each end; 0 = no member
  std::vector<std::array<Real, 4>> H2;   // section height
  std::vector<std::array<Real, 4>> L;    // cantilever length at end 1 (row P) or 3 (row 1)

  int Nodes() const { return N * P; }
  int Node(int storey, int row) const { return row + (storey - 1) * P; }
  // Sizes every table for n storeys and p rows, all values 0.
  void Resize(int n, int p);
};

// The frame project's geometry (the tables as the project holds them; missing elements 0).
Frame FrameOf(const Project& project);

// The drawing window's working fields. Every sheet sets DX, DY, WF, HF (Measure), TW and TH
// (SetCell) before it draws; the others are the sheets' own scratch values.
struct Fields {
  Real DY = 0, DX = 0, HF = 0, WF = 0;  // margins and the frame's extents, m
  Real SC = 0, VMAX = 0;                // internal-force diagrams: ordinate scale, reference
  Real AKC = 0, ALC = 0, AK = 0, AL = 0, AQC = 0, AQ = 0, QMB = 0;  // load-sketch arrows
  Real TW = 0, TH = 0;                  // one character cell of the sheet
  Real AW = 0, AH = 0, SA = 0;          // arrow head sizes, arrow spacing
  int IA = 0, KA = 0;                   // arrow counter and number of intervals

  double SW() const { return 2.0 * DX + WF; }  // the sheet's width
  double SH() const { return 2.0 * DY + HF; }  // and height
};

// The drawing arrays: node places (XK, YK over 0..P·N; YK[0] the ground once the chains ran),
// column lines XJ (0..P) and floor levels YI (0..N; YI[0] the ground).
struct Grid {
  std::vector<Real> XK, YK, XJ, YI;
  void Resize(int n, int p);  // every element 0
};

// Where a level's own height would size its load symbols to nothing (the culvert's bottom
// slab, whose level is a hundred-thousandth of the axis height): the height they are sized
// by instead, and the y that none of their labels reaches below (the dimension chain under
// the slab). 0: the level's own height, no such line.
struct SymbolRoom {
  Real height = 0;
  double floor = 0;
};

// Where a glyph or a diagram is drawn: the sheet's geometry, the window's fields, the drawing
// arrays and the list; I, J, K the storey (level), row and node being drawn.
struct Pen {
  const Frame& f;
  Fields& w;
  Grid& g;
  draw::List& out;
  int I = 0, J = 0, K = 0;
  SymbolRoom room{};

  double H() const { return room.height > 0 ? room.height : f.H1[I]; }
  double X() const { return g.XK[K]; }
  double Y() const { return g.YK[K]; }
};

// WF = sum of the spans, HF = sum of the storey heights, each running sum in single precision.
void Extents(const Frame& f, Fields& w);
// The frame's extents and margins: Extents, then DY = 0.2·HF and DX = 0.6·L1(1).
void Measure(const Frame& f, Fields& w);

// TW = SW / cw, TH = SH / ch: the sheet taken as cw character cells across, ch lines down.
void SetCell(Fields& w, double cw, double ch);
// The same, and the list measures the sheet's texts by that cell from here on.
void SetCell(Fields& w, double cw, double ch, draw::List& out);

// The refusal texts: a frame of no width or height, a sheet too large to scale.
inline constexpr char kZeroExtentMessage[] =
    "框架的总跨度或总高度为零(如只有一排柱)，不能按比例绘图。";
inline constexpr char kNotFiniteMessage[] = "数据过大或有误，图形超出可绘范围，不能绘图。";
inline constexpr char kTooLargeMessage[] = "框架的跨度或层高数值过大，不能按比例绘图。";

// The refusal of a sheet that cannot be scaled: its width or height is 0 (one column row, all
// storey heights 0: `zeroExtent` says so); a span, storey height, cantilever or the sheet
// itself so long that its millimetres (the chains' values) or the sheet's extent leave the
// single-precision range (`tooLarge`); or not a number. Empty when the sheet can be drawn.
std::string CannotDraw(const Frame& f, const Fields& w,
                       const char* zeroExtent = kZeroExtentMessage,
                       const char* tooLarge = kTooLargeMessage);

// The user scale of the sheet: origin at the top-left corner, SW across and SH down.
void Scale(draw::List& out, const Fields& w);

// How the outline and node numbers differ between the window, the printer and the culvert.
struct OutlineStyle {
  bool colourEachLine;      // lines carry blue themselves, not the fore colour
  bool underlineOff;        // the node-number font also sets underline off
  double numberLeft;        // rows 2..P: the number starts this many TW left of the node
  bool upperWhenNotZero;    // an upper column is drawn when its height is not 0 (else > 0.001)
};
inline constexpr OutlineStyle kWindowOutline{false, false, 3.3, false};
inline constexpr OutlineStyle kPrinterOutline{true, true, 5.7, false};

// Places every node: XK, YK, XJ and YI from the margins, spans and storey heights.
void PlaceNodes(const Frame& f, const Fields& w, Grid& g);
// Draws the members in blue from the node outward (columns, beams, cantilevers, ground ticks
// under the storey-1 columns), then numbers every node in bold size 12.
void DrawOutline(const Frame& f, const Fields& w, const Grid& g, const OutlineStyle& s,
                 draw::List& out);
// Both in turn: what FI02 does on the window and FR02 on the printer.
void Outline(const Frame& f, const Fields& w, Grid& g, const OutlineStyle& s, draw::List& out);

// How the dimension chains differ between the window, the printer and the culvert.
struct ChainStyle {
  const char* mask;        // of the millimetre values
  double extension;        // span extension lines reach ground + extension·DY
  double storeyValueLeft;  // storey value starts this many TW left of the chain
  double spanValueUp;      // span value stands this many TH above the chain
  int onlyLevel;           // 0: every storey gets its value; else only this one
};
inline constexpr ChainStyle kWindowChains{" ########0", 0.8, 3, 1.5, 0};
inline constexpr ChainStyle kPrinterChains{" ########0", 0.8, 2, 0.5, 0};

// The storey heights in a vertical chain right of the frame and the spans in a horizontal
// chain below the ground, black, values in millimetres. Sets YK[0] to the ground.
// SpanValueTop: where the span values' tops stand below the ground, with the line height th
// the chain is drawn with.
double SpanValueTop(const Fields& w, double ground, const ChainStyle& s, double th);
void Chains(const Frame& f, const Fields& w, Grid& g, const ChainStyle& s, draw::List& out);

// The per-target values every frame sheet shares: line width, outline and chain styles, and
// the printed page the sheet's texts must stay on (none on the window).
struct TargetStyle {
  draw::Target target;
  double drawWidth;
  OutlineStyle outline;
  ChainStyle chains;
  draw::Page page;
  const char* zeroExtent = kZeroExtentMessage;  // the program's refusal of a sheet of no extent
  const char* tooLarge = kTooLargeMessage;      // and of one too large to scale
};
inline constexpr TargetStyle kWindowStyle{draw::Target::Window, 3, kWindowOutline, kWindowChains,
                                          {}};
inline constexpr TargetStyle kPrinterStyle{draw::Target::Printer, 4, kPrinterOutline,
                                           kPrinterChains, draw::kA4Portrait};

// How a program measures its sheet: Measure for the frame; the culvert has its own margins.
using Margins = void (*)(const Frame& f, Fields& w);

// The start of every sheet: sizes the grid, measures the frame, refuses a sheet of zero
// extent (the Sheet then carries only its message), clears the window when asked, sets the
// scale, the font "宋体" and the target's line width, and the character cell cw × ch (the
// list keeps the sheet's texts on the target's page by it). False
// when the sheet cannot be drawn.
bool OpenSheet(const Frame& f, const TargetStyle& t, bool clear, double cw, double ch,
               Fields& w, Grid& g, draw::Sheet& sheet, Margins measure = Measure);

// Ends a sheet: refuses it when a coordinate came out infinite or not a number (nothing is
// then drawn), and ends the document on the printer.
void CloseSheet(draw::Sheet& sheet);


}  // namespace frame::drawings
