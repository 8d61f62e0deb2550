// The six diagram profiles: the moment, shear and axial-force sheets on the window and on the
// printer, with their texts, label places, column tables and tests.
#include "frame/drawings/diagram_sheets.h"

namespace frame::drawings {

namespace {

// Column labels placed by the margins (the window's moments, every shear and axial force)
// and the mid-height labels.
constexpr Spot kLeftTopW = SpotAt(-0.7, 0, 0.05, 0), kRightTopW = SpotAt(0.2, 0, 0.05, 0);
constexpr Spot kInnerTopW = SpotAt(0.1, 0, 0.05, 0);
constexpr Spot kMidFirst = SpotAt(0, 2, 0, -1), kMidLeft8 = SpotAt(0, -8, 0, -1);
constexpr Spot kMidLeft10 = SpotAt(0, -10, 0, -1);

// Window, columns in the order of ColumnKind: ground first, last, inner; one storey first,
// last, inner; compound first to the ground, to a node; last to the ground, to a node.
constexpr ColumnTable kMomentWindowStraight{{
    Labels(kLeftTopW, kMidFirst, SpotAt(-0.7, 0, 0.05, 0)),
    Labels(kRightTopW, kMidLeft8, SpotAt(0.2, 0, 0.05, 0)),
    Labels(kInnerTopW, kMidLeft8, SpotAt(0.1, 0, 0.05, 0), true),
    Labels(kLeftTopW, kMidFirst, SpotAt(-0.7, 0, -0.15, 0)),
    PlainTop(Labels(kRightTopW, kMidLeft8, SpotAt(0.2, 0, -0.15, 0))),
    Labels(kInnerTopW, kMidLeft8, SpotAt(0.1, 0, -0.15, 0)),
    Labels(kLeftTopW, SpotAt(-0.7, 0, 0.05, 0)),
    Labels(kLeftTopW, SpotAt(-0.5, 0, -0.15, 0)),
    Labels(kRightTopW, SpotAt(0.2, 0, 0.05, 0)),
    Labels(kRightTopW, SpotAt(0.2, 0, -0.15, 0)),
}};
constexpr ColumnTable kMomentWindowCurved{{
    Labels(kLeftTopW, kMidFirst, SpotAt(-0.7, 0, 0.05, 0)),
    Labels(kRightTopW, kMidLeft10, SpotAt(0.2, 0, 0.05, 0)),
    Labels(kInnerTopW, kMidLeft8, SpotAt(0.1, 0, 0.05, 0)),
    Labels(kLeftTopW, kMidFirst, SpotAt(-0.7, 0, -0.15, 0)),
    Labels(kRightTopW, kMidLeft8, SpotAt(0.2, 0, -0.15, 0)),
    Labels(kInnerTopW, kMidLeft8, SpotAt(0.1, 0, -0.15, 0)),
    Labels(kLeftTopW, SpotAt(-0.7, 0, 0.05, 0)),
    Labels(kLeftTopW, SpotAt(-0.7, 0, -0.15, 0)),
    Labels(kRightTopW, SpotAt(0.2, 0, 0.05, 0)),
    Labels(kRightTopW, SpotAt(0.2, 0, -0.15, 0)),
}};

// The printer's moment labels: character cells where the window takes margins.
constexpr Spot kLeftTopP = SpotAt(0, -9, 0, 1.5), kRightTopP = SpotAt(0, 2, 0, 1.5);
constexpr Spot kLeftFootP = SpotAt(0, -9, 0, 0.5), kRightFootP = SpotAt(0, 2, 0, 0.5);

constexpr ColumnTable kMomentPrinterStraight{{
    Labels(kLeftTopP, kMidFirst, kLeftFootP),
    Labels(kRightTopP, kMidLeft10, kRightFootP),
    Labels(kRightTopP, kMidLeft10, SpotAt(0, 2, 0, 1.5), true),
    Labels(kLeftTopP, kMidFirst, kLeftFootP),
    PlainTop(Labels(kRightTopP, kMidLeft8, kRightFootP)),
    Labels(kRightTopP, kMidLeft8, kRightFootP),
    Labels(SpotAt(0, -9, 0.1, 0), SpotAt(-0.7, 0, 0.05, 0)),
    Labels(SpotAt(0, -9, 0.1, 0), SpotAt(-0.5, 0, 0, 0)),
    Labels(SpotAt(0.2, 0, 0, 1.5), SpotAt(0.2, 0, 0, 0.5)),
    Labels(SpotAt(0.2, 0, 0, 1.5), SpotAt(0.2, 0, -0.15, 0)),
}};
constexpr ColumnTable kMomentPrinterCurved{{
    Labels(kLeftTopP, kMidFirst, kLeftFootP),
    Labels(kRightTopP, kMidLeft10, kRightFootP),
    Labels(kRightTopP, kMidLeft8, kRightFootP),
    Labels(kLeftTopP, kMidFirst, kLeftFootP),
    Labels(kRightTopP, kMidLeft8, kRightFootP),
    Labels(kRightTopP, kMidLeft8, kRightFootP),
    Labels(kLeftTopP, SpotAt(0, -9, 0.1, 0)),
    Labels(kLeftTopP, SpotAt(0, -9, 0, -0.5)),
    Labels(kRightTopP, SpotAt(0.2, 0, 0.05, 0)),
    Labels(kRightTopP, SpotAt(0.2, 0, -0.15, 0)),
}};

// Shears and axial forces: the same places on both targets, margins only.
constexpr ColumnTable kForceColumns{{
    Labels(kLeftTopW, SpotAt(-0.7, 0, 0.05, 0)),
    Labels(kRightTopW, SpotAt(0.2, 0, 0.05, 0)),
    Labels(kInnerTopW, SpotAt(0.1, 0, 0.05, 0)),
    Labels(kLeftTopW, SpotAt(-0.7, 0, -0.15, 0)),
    PlainTop(Labels(kRightTopW, SpotAt(0.2, 0, -0.15, 0))),
    Labels(kInnerTopW, SpotAt(0.1, 0, -0.15, 0)),
    Labels(kLeftTopW, SpotAt(-0.7, 0, 0.05, 0)),
    Labels(kLeftTopW, SpotAt(-0.5, 0, -0.15, 0)),
    Labels(kRightTopW, SpotAt(0.2, 0, 0.05, 0)),
    Labels(kRightTopW, SpotAt(0.2, 0, -0.15, 0)),
}};

constexpr CantileverSpots kRightCantilever{SpotAt(0, 2, 0, -2), SpotAt(0, 2, 0, -1)};
constexpr Spot kLeftLeader = SpotAt(0, -2, 0, -1);
constexpr CantileverSpots kLeftCantilever10{SpotAt(0, -10, 0, -2), kLeftLeader};
constexpr CantileverSpots kLeftCantilever8{SpotAt(0, -8, 0, -2), kLeftLeader};
constexpr CantileverSpots kLeftCantilever85{SpotAt(0, -8.5, 0, -2), kLeftLeader};

// The window's shear sheet takes the storey-1 left beam of the last row, and a first-row
// node's right beam above storey 1, as present above 0.001.
constexpr ColumnTests kWindowShearTests{false, true, true, false};

// The printer's hatch of the upper columns of the last and inner rows starts on the top
// node's level: 11 lines there, 10 elsewhere.
constexpr std::array<int, kColumnKinds> kFromFirstTenth{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array<int, kColumnKinds> kPrinterHatch{1, 1, 1, 1, 0, 0, 1, 1, 0, 0};

// The notes of the frame's own.
constexpr const char* kMomentNote2Window =
    "   2,粗体黑字为梁弯矩；红字加下划线为柱弯矩。3,单位:力矩以吨-米;尺寸以毫米。";
constexpr const char* kMomentNote2Printer =
    " 2,粗体字为梁弯矩;红字加下划线为柱弯矩值。3,单位:力矩以吨-米;尺寸以毫米。";
constexpr const char* kShearNote2Window =
    "   2,粗体黑字为梁的剪力；红字加下划线为柱的剪力值。3,单位:力以-吨;尺寸以毫米。";
constexpr const char* kShearNote2Printer = "   3,粗体黑字为梁的剪力；红字加下划线为柱的剪力值。";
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
    kShearRule, kForceBeam, kRightCantilever, kLeftCantilever10, kLeftCantilever10,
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
    kAxialRule, kForceBeam, kRightCantilever, kLeftCantilever10, kLeftCantilever10,
    &kForceColumns, &kForceColumns, {}, draw::kForeColor,
    false, kFromFirstTenth};

const DiagramProfile kPrinterAxial{
    Force::Axial, kPrinterStyle, false, 90, 50, kAxialTitle, kAxialNote1, kAxialNote2,
    kAxialRule, kForceBeam, kRightCantilever, kLeftCantilever10, kLeftCantilever10,
    &kForceColumns, &kForceColumns, {}, draw::kRed,
    true, kPrinterHatch};

const DiagramProfile& Choose(const DiagramProfiles& profiles, Force force, draw::Target target) {
  return *profiles[static_cast<int>(force)][target == draw::Target::Printer ? 1 : 0];
}

const DiagramProfile& DiagramFor(Force force, draw::Target target) {
  static const DiagramProfiles frame{{{&kWindowMoment, &kPrinterMoment},
                                      {&kWindowShear, &kPrinterShear},
                                      {&kWindowAxial, &kPrinterAxial}}};
  return Choose(frame, force, target);
}

}  // namespace frame::drawings
