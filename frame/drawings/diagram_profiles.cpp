// The six diagram profiles: the moment, shear and axial-force sheets on the window and on the
// printer, with their texts, label places, column tables and tests.
#include "frame/drawings/diagram_sheets.h"

namespace frame::drawings {

namespace {

// A place dx·DX + tw·TW across and dy·DY + th·TH down from its column line and level.
constexpr Spot At(double dx, double tw, double dy, double th) {
  Spot s;
  s.dx = dx, s.tw = tw, s.dy = dy, s.th = th;
  return s;
}
// A place over a beam: span·L1(J) + tw·TW right of its left column line, th·TH down.
constexpr Spot Over(double span, double tw, double th) {
  Spot s = At(0, tw, 0, th);
  s.span = span;
  return s;
}

// A column's spots: top and foot label, and the mid-height label where given.
constexpr ColumnSpots Col(Spot top, Spot foot) {
  ColumnSpots s;
  s.top = top, s.foot = foot;
  return s;
}
constexpr ColumnSpots Col(Spot top, Spot mid, Spot foot, bool midAfterFoot = false) {
  ColumnSpots s = Col(top, foot);
  s.mid = mid, s.hasMid = true, s.midAfterFoot = midAfterFoot;
  return s;
}
constexpr ColumnSpots Plain(ColumnSpots s) {
  s.topMask = nullptr;
  return s;
}

// Column labels placed by the margins (the window's moments, every shear and axial force)
// and the mid-height labels.
constexpr Spot kLeftTopW = At(-0.7, 0, 0.05, 0), kRightTopW = At(0.2, 0, 0.05, 0);
constexpr Spot kInnerTopW = At(0.1, 0, 0.05, 0);
constexpr Spot kMidFirst = At(0, 2, 0, -1), kMidLeft8 = At(0, -8, 0, -1);
constexpr Spot kMidLeft10 = At(0, -10, 0, -1);

// Window, columns in the order of ColumnKind: ground first, last, inner; one storey first,
// last, inner; compound first to the ground, to a node; last to the ground, to a node.
constexpr ColumnTable kMomentWindowStraight{{
    Col(kLeftTopW, kMidFirst, At(-0.7, 0, 0.05, 0)),
    Col(kRightTopW, kMidLeft8, At(0.2, 0, 0.05, 0)),
    Col(kInnerTopW, kMidLeft8, At(0.1, 0, 0.05, 0), true),
    Col(kLeftTopW, kMidFirst, At(-0.7, 0, -0.15, 0)),
    Plain(Col(kRightTopW, kMidLeft8, At(0.2, 0, -0.15, 0))),
    Col(kInnerTopW, kMidLeft8, At(0.1, 0, -0.15, 0)),
    Col(kLeftTopW, At(-0.7, 0, 0.05, 0)),
    Col(kLeftTopW, At(-0.5, 0, -0.15, 0)),
    Col(kRightTopW, At(0.2, 0, 0.05, 0)),
    Col(kRightTopW, At(0.2, 0, -0.15, 0)),
}};
constexpr ColumnTable kMomentWindowCurved{{
    Col(kLeftTopW, kMidFirst, At(-0.7, 0, 0.05, 0)),
    Col(kRightTopW, kMidLeft10, At(0.2, 0, 0.05, 0)),
    Col(kInnerTopW, kMidLeft8, At(0.1, 0, 0.05, 0)),
    Col(kLeftTopW, kMidFirst, At(-0.7, 0, -0.15, 0)),
    Col(kRightTopW, kMidLeft8, At(0.2, 0, -0.15, 0)),
    Col(kInnerTopW, kMidLeft8, At(0.1, 0, -0.15, 0)),
    Col(kLeftTopW, At(-0.7, 0, 0.05, 0)),
    Col(kLeftTopW, At(-0.7, 0, -0.15, 0)),
    Col(kRightTopW, At(0.2, 0, 0.05, 0)),
    Col(kRightTopW, At(0.2, 0, -0.15, 0)),
}};

// The printer's moment labels: character cells where the window takes margins.
constexpr Spot kLeftTopP = At(0, -9, 0, 1.5), kRightTopP = At(0, 2, 0, 1.5);
constexpr Spot kLeftFootP = At(0, -9, 0, 0.5), kRightFootP = At(0, 2, 0, 0.5);

constexpr ColumnTable kMomentPrinterStraight{{
    Col(kLeftTopP, kMidFirst, kLeftFootP),
    Col(kRightTopP, kMidLeft10, kRightFootP),
    Col(kRightTopP, kMidLeft10, At(0, 2, 0, 1.5), true),
    Col(kLeftTopP, kMidFirst, kLeftFootP),
    Plain(Col(kRightTopP, kMidLeft8, kRightFootP)),
    Col(kRightTopP, kMidLeft8, kRightFootP),
    Col(At(0, -9, 0.1, 0), At(-0.7, 0, 0.05, 0)),
    Col(At(0, -9, 0.1, 0), At(-0.5, 0, 0, 0)),
    Col(At(0.2, 0, 0, 1.5), At(0.2, 0, 0, 0.5)),
    Col(At(0.2, 0, 0, 1.5), At(0.2, 0, -0.15, 0)),
}};
constexpr ColumnTable kMomentPrinterCurved{{
    Col(kLeftTopP, kMidFirst, kLeftFootP),
    Col(kRightTopP, kMidLeft10, kRightFootP),
    Col(kRightTopP, kMidLeft8, kRightFootP),
    Col(kLeftTopP, kMidFirst, kLeftFootP),
    Col(kRightTopP, kMidLeft8, kRightFootP),
    Col(kRightTopP, kMidLeft8, kRightFootP),
    Col(kLeftTopP, At(0, -9, 0.1, 0)),
    Col(kLeftTopP, At(0, -9, 0, -0.5)),
    Col(kRightTopP, At(0.2, 0, 0.05, 0)),
    Col(kRightTopP, At(0.2, 0, -0.15, 0)),
}};

// Shears and axial forces: the same places on both targets, margins only.
constexpr ColumnTable kForceColumns{{
    Col(kLeftTopW, At(-0.7, 0, 0.05, 0)),
    Col(kRightTopW, At(0.2, 0, 0.05, 0)),
    Col(kInnerTopW, At(0.1, 0, 0.05, 0)),
    Col(kLeftTopW, At(-0.7, 0, -0.15, 0)),
    Plain(Col(kRightTopW, At(0.2, 0, -0.15, 0))),
    Col(kInnerTopW, At(0.1, 0, -0.15, 0)),
    Col(kLeftTopW, At(-0.7, 0, 0.05, 0)),
    Col(kLeftTopW, At(-0.5, 0, -0.15, 0)),
    Col(kRightTopW, At(0.2, 0, 0.05, 0)),
    Col(kRightTopW, At(0.2, 0, -0.15, 0)),
}};

// Beams: the left value a tenth of the span (window) or two cells (printer) right of the
// left column line, the right value 8 cells left of the right one, the midspan value 4 cells
// left of the middle; all above the beam.
constexpr Spot kLeftOfSpan = Over(0.1, 0, -2), kLeaderOfSpan = Over(0.1, 0, -1);
constexpr Spot kRightValue = Over(1, -8, -2);
constexpr Spot kRightLeader = Over(1, -2, -1);
constexpr Spot kMidValue = Over(0.5, -4, -1.2);

constexpr BeamSpots kMomentBeamWindow{kLeftOfSpan, kLeaderOfSpan, kRightValue, kRightLeader,
                                      kMidValue, true};
constexpr BeamSpots kMomentBeamPrinter{At(0, 2, 0, -2), At(0, 2, 0, -1), kRightValue,
                                       kRightLeader, kMidValue, true};
constexpr BeamSpots kForceBeam{kLeftOfSpan, kLeaderOfSpan, kRightValue, kRightLeader, Spot{},
                                false};

constexpr CantileverSpots kRightCantilever{At(0, 2, 0, -2), At(0, 2, 0, -1)};
// The window's shear and axial sheets start this leader 2·TW·L1(J − 1) right of the line.
constexpr Spot LeftSpanLeader() {
  Spot s = At(0, 0, 0, -1);
  s.twLeftSpan = 2;
  return s;
}
constexpr CantileverSpots kRightCantileverSpan{At(0, 2, 0, -2), LeftSpanLeader()};
constexpr Spot kLeftLeader = At(0, -2, 0, -1);
constexpr CantileverSpots kLeftCantilever10{At(0, -10, 0, -2), kLeftLeader};
constexpr CantileverSpots kLeftCantilever8{At(0, -8, 0, -2), kLeftLeader};
constexpr CantileverSpots kLeftCantilever85{At(0, -8.5, 0, -2), kLeftLeader};

// Moments: the left end and midspan below a beam when positive, its right end above; a right
// cantilever below, a left one above; a column's top left of it, its mid-height and foot
// right. Shears: above beams and cantilevers, left of columns. Axial forces: bands.
constexpr OrdinateRule kMomentRule{1, -1, 1, 1, -1, -1, 1, 1, false, false, true};
constexpr OrdinateRule kShearRule{-1, -1, 0, -1, -1, -1, 0, -1, false, false, false};
constexpr OrdinateRule kAxialRule{0.5, 0.5, 0, 0.5, 0.5, 0.5, 0, 0.5, true, true, false};

// The window's shear sheet takes the storey-1 left beam of the last row, and a first-row
// node's right beam above storey 1, as present above 0.001.
constexpr ColumnTests kWindowShearTests{false, true, true, false};

// The printer's hatch of the upper columns of the last and inner rows starts on the top
// node's level: 11 lines there, 10 elsewhere.
constexpr std::array<int, kColumnKinds> kFromFirstTenth{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array<int, kColumnKinds> kPrinterHatch{1, 1, 1, 1, 0, 0, 1, 1, 0, 0};

// The titles and notes.
constexpr const char* kMomentTitle = "工程弯矩图";
constexpr const char* kMomentNote1 =
    "附:1,弯矩当左端上面受压,右端上面受拉,跨中下面受拉都为正;反之为负。";
constexpr const char* kMomentNote2Window =
    "   2,粗体黑字为梁弯矩；红字加下划线为柱弯矩。3,单位:力矩以吨-米;尺寸以毫米。";
constexpr const char* kMomentNote2Printer =
    " 2,粗体字为梁弯矩;红字加下划线为柱弯矩值。3,单位:力矩以吨-米;尺寸以毫米。";
constexpr const char* kShearTitle = "工程剪力(Q)图";
constexpr const char* kShearNote1Window = "附:1,使杆件作顺时针方向转的剪力Q为正.反之为负。";
constexpr const char* kShearNote2Window =
    "   2,粗体黑字为梁的剪力；红字加下划线为柱的剪力值。3,单位:力以-吨;尺寸以毫米。";
constexpr const char* kShearNote1Printer =
    "附:1,使杆件作顺时针方向转的Q为正.反之为负。2,单位:力以吨;尺寸以毫米。";
constexpr const char* kShearNote2Printer = "   3,粗体黑字为梁的剪力；红字加下划线为柱的剪力值。";
constexpr const char* kAxialTitle = "轴向力(N)图";
constexpr const char* kAxialNote1 = "附:1,轴向力拉时为正,压时为负。 2,单位：力以吨；尺寸以毫米。";
constexpr const char* kAxialNote2 = "   3,粗体黑字为梁的轴向力；红字加下划线为柱的轴向力值。";

}  // namespace

// Each profile: the sheet, its target style, whether it clears the window, its character
// cell, title and notes; the ordinate rule; beam, right, left and curved-left cantilever
// spots; the straight and curved column tables, the column tests and line colour; the hatch.
const DiagramProfile kWindowMoment{
    Force::Moment, kWindowStyle, true, 90, 50, kMomentTitle, kMomentNote1, kMomentNote2Window,
    kMomentRule, kMomentBeamWindow, kRightCantilever, kLeftCantilever10, kLeftCantilever85,
    &kMomentWindowStraight, &kMomentWindowCurved, {}, draw::kForeColor,
    false, kFromFirstTenth};

const DiagramProfile kPrinterMoment{
    Force::Moment, kPrinterStyle, false, 125, 90, kMomentTitle, kMomentNote1,
    kMomentNote2Printer,
    kMomentRule, kMomentBeamPrinter, kRightCantilever, kLeftCantilever8, kLeftCantilever8,
    &kMomentPrinterStraight, &kMomentPrinterCurved, {}, draw::kRed,
    false, kFromFirstTenth};

const DiagramProfile kWindowShear{
    Force::Shear, kWindowStyle, true, 90, 50, kShearTitle, kShearNote1Window, kShearNote2Window,
    kShearRule, kForceBeam, kRightCantileverSpan, kLeftCantilever10, kLeftCantilever10,
    &kForceColumns, &kForceColumns, kWindowShearTests, draw::kForeColor,
    false, kFromFirstTenth};

const DiagramProfile kPrinterShear{
    Force::Shear, kPrinterStyle, false, 125, 90, kShearTitle, kShearNote1Printer,
    kShearNote2Printer,
    kShearRule, kForceBeam, kRightCantilever, kLeftCantilever10, kLeftCantilever10,
    &kForceColumns, &kForceColumns, {}, draw::kRed,
    false, kFromFirstTenth};

const DiagramProfile kWindowAxial{
    Force::Axial, kWindowStyle, true, 90, 50, kAxialTitle, kAxialNote1, kAxialNote2,
    kAxialRule, kForceBeam, kRightCantileverSpan, kLeftCantilever10, kLeftCantilever10,
    &kForceColumns, &kForceColumns, {}, draw::kForeColor,
    false, kFromFirstTenth};

const DiagramProfile kPrinterAxial{
    Force::Axial, kPrinterStyle, false, 90, 50, kAxialTitle, kAxialNote1, kAxialNote2,
    kAxialRule, kForceBeam, kRightCantilever, kLeftCantilever10, kLeftCantilever10,
    &kForceColumns, &kForceColumns, {}, draw::kRed,
    true, kPrinterHatch};

const DiagramProfile& DiagramFor(Force force, draw::Target target) {
  const bool printer = target == draw::Target::Printer;
  switch (force) {
    case Force::Moment:
      return printer ? kPrinterMoment : kWindowMoment;
    case Force::Shear:
      return printer ? kPrinterShear : kWindowShear;
    default:
      return printer ? kPrinterAxial : kWindowAxial;
  }
}

}  // namespace frame::drawings
