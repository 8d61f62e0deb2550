// The six diagram profiles of the culvert: the moment, shear and axial-force sheets on the
// window and on the printer, with their texts, label places and wall tests.
#include "culvert/drawings/diagrams.h"

#include "culvert/drawings/page.h"

namespace culvert::drawings {

namespace {

using frame::drawings::ColumnKind;
using frame::drawings::ColumnSpots;
using frame::drawings::ColumnTable;
using frame::drawings::Labels;
using frame::drawings::Masked;
using frame::drawings::PlainTop;
using frame::drawings::Spot;
using frame::drawings::SpotAt;
using frame::drawings::SpotOver;

// The label places of the walls: the first, last and inner walls down to the bottom slab,
// and the outer walls down to the ground line where the bottom slab beside them is missing.
struct Walls {
  ColumnSpots first, last, inner, firstToGround, lastToGround;
};
constexpr ColumnTable Table(const Walls& w) {
  ColumnTable t{};
  t[Index(ColumnKind::First)] = w.first;
  t[Index(ColumnKind::Last)] = w.last;
  t[Index(ColumnKind::Inner)] = w.inner;
  t[Index(ColumnKind::FirstToGround)] = w.firstToGround;
  t[Index(ColumnKind::LastToGround)] = w.lastToGround;
  return t;
}

constexpr const char* kMask = frame::drawings::kValueMask;
constexpr const char* kWide = "    ###0.0000";

// A place dx·DX across and dy·DY down from the wall line and its level.
constexpr Spot Margin(double dx, double dy) { return SpotAt(dx, 0, dy, 0); }
// A place tw·TW across and th·TH down.
constexpr Spot Cell(double tw, double th) { return SpotAt(0, tw, 0, th); }

// Mid-height values: two cells right of the first wall, eight cells left of the others.
constexpr Spot kMidFirst = Cell(2, -1), kMidOther = Cell(-8, -1);

// The window's moments: the values by the margins, the first wall's written through the wider
// mask (its top value too when the wall is curved), the last wall's top value of a straight
// diagram as a plain number.
constexpr ColumnSpots kFirstMomentW =
    Labels(Margin(-0.7, 0.05), kMidFirst, Margin(-0.7, -0.15));
constexpr ColumnSpots kLastMomentW = Labels(Margin(0.2, 0.05), kMidOther, Margin(0.2, -0.15));
constexpr ColumnSpots kInnerMomentW = Labels(Margin(0.1, 0.05), kMidOther, Margin(0.1, -0.15));
constexpr ColumnSpots kFirstGroundW = Labels(Margin(-0.7, 0.05), Margin(-0.7, 0.05));
constexpr ColumnSpots kLastGroundW = Labels(Margin(0.2, 0.05), Margin(0.2, 0.05));

constexpr ColumnTable kMomentWindowStraight = Table(
    {Masked(kFirstMomentW, kMask, kWide, kWide), PlainTop(kLastMomentW), kInnerMomentW,
     kFirstGroundW, kLastGroundW});
constexpr ColumnTable kMomentWindowCurved = Table(
    {Masked(kFirstMomentW, kWide, kWide, kWide), kLastMomentW, kInnerMomentW, kFirstGroundW,
     kLastGroundW});

// The printer's moments: by character cells, the ground cases partly by the margins.
constexpr ColumnSpots kFirstMomentP = Labels(Cell(-9, 1.5), kMidFirst, Cell(-9, 0.5));
constexpr ColumnSpots kOtherMomentP = Labels(Cell(2, 1.5), kMidOther, Cell(2, 0.5));

constexpr ColumnTable kMomentPrinterStraight = Table(
    {kFirstMomentP, PlainTop(kOtherMomentP), kOtherMomentP,
     Labels(SpotAt(0, -9, 0.1, 0), Margin(-0.7, 0.05)), Labels(SpotAt(0.2, 0, 0, 1.5),
                                                               SpotAt(0.2, 0, 0, 0.5))});
constexpr ColumnTable kMomentPrinterCurved = Table(
    {kFirstMomentP, kOtherMomentP, kOtherMomentP, Labels(Cell(-9, 1.5), SpotAt(0, -9, 0.1, 0)),
     Labels(Cell(2, 1.5), Margin(0.2, 0.05))});

// Shears and axial forces: by the margins; the first wall's values 0.7·DX left of it on the
// window; on the printer the shear's lower values and the axial forces' every value 0.6·DX.
constexpr ColumnSpots kLastForce = Labels(Margin(0.2, 0.05), Margin(0.2, -0.15));
constexpr ColumnSpots kInnerForce = Labels(Margin(0.1, 0.05), Margin(0.1, -0.15));

constexpr ColumnTable ForceWalls(double firstTop, double firstFoot, double groundTop) {
  return Table({Labels(Margin(firstTop, 0.05), Margin(firstFoot, -0.15)), PlainTop(kLastForce),
                kInnerForce, Labels(Margin(groundTop, 0.05), Margin(firstFoot, 0.05)),
                kLastGroundW});
}
constexpr ColumnTable kForceWindow = ForceWalls(-0.7, -0.7, -0.7);
constexpr ColumnTable kShearPrinter = ForceWalls(-0.7, -0.6, -0.6);
constexpr ColumnTable kAxialPrinter = ForceWalls(-0.6, -0.6, -0.6);

// The window's shear sheet leaves out a first wall whose top slab is 0.001 thick or less;
// every other test of an outer wall is against 0.
constexpr frame::drawings::ColumnTests kWindowShearTests{false, false, true, false};

// The dotted hatch starts on the top node's level (11 lines) on the last and inner walls;
// elsewhere at the first tenth (10 lines).
constexpr std::array<int, frame::drawings::kColumnKinds> kHatchFrom{1, 1, 1, 1, 0,
                                                                    0, 1, 1, 0, 0};

// The culvert's own notes, of slabs and walls.
constexpr const char* kMomentNote2Window =
    "   2,粗体黑字为横板的弯矩；红字加下划线为侧墙的弯矩。   3,单位:力矩以吨-米;尺寸以毫米。";
constexpr const char* kMomentNote2Printer =
    " 2,粗体黑字为横板的弯矩;红字加下划线为侧墙的弯矩值。  3,单位:力矩以吨-米;尺寸以毫米。";
constexpr const char* kShearNote2Window =
    "   2,粗体黑字为横板的剪力；红字加下划线为侧墙的剪力值。3,单位:力以-吨;尺寸以毫米。";
constexpr const char* kShearNote2Printer =
    "   3,粗体黑字为横板的剪力；红字加下划线为侧墙的剪力值。";
constexpr const char* kAxialNote1Printer =
    "附:1,轴向力拉时为正,压时为负。2,单位:力矩以吨-米;尺寸以毫米。";
constexpr const char* kAxialNote2 = "   3,粗体黑字为横板的轴向力；红字加下划线为侧墙的轴向力值。";

// The window's midspan moment stands 1.7 lines above the slab, the printer's 1.2.
constexpr frame::drawings::BeamSpots kMomentSlabWindow{
    frame::drawings::kLeftOfSpan, frame::drawings::kLeaderOfSpan, frame::drawings::kRightValue,
    frame::drawings::kRightLeader, SpotOver(0.5, -4, -1.7), true};

}  // namespace

const DiagramProfile kWindowMoment{
    .force = Force::Moment,
    .style = kWindowStyle,
    .clear = true,
    .cw = 108,
    .ch = 80,
    .title = frame::drawings::kMomentTitle,
    .note1 = frame::drawings::kMomentNote1,
    .note2 = kMomentNote2Window,
    .rule = frame::drawings::kMomentRule,
    .beam = kMomentSlabWindow,
    .straight = &kMomentWindowStraight,
    .parabolic = &kMomentWindowCurved,
    .columnColour = draw::kForeColor,
    .hatchFrom = kHatchFrom,
    .margins = PageExtents,
    .groundColumns = false};

const DiagramProfile kPrinterMoment{
    .force = Force::Moment,
    .style = kPrinterStyle,
    .clear = false,
    .cw = 110,
    .ch = 80,
    .title = frame::drawings::kMomentTitle,
    .note1 = frame::drawings::kMomentNote1,
    .note2 = kMomentNote2Printer,
    .rule = frame::drawings::kMomentRule,
    .beam = frame::drawings::kMomentBeamPrinter,
    .straight = &kMomentPrinterStraight,
    .parabolic = &kMomentPrinterCurved,
    .columnColour = draw::kRed,
    .hatchFrom = kHatchFrom,
    .margins = PageExtents,
    .groundColumns = false};

const DiagramProfile kWindowShear{
    .force = Force::Shear,
    .style = kWindowStyle,
    .clear = true,
    .cw = 110,
    .ch = 80,
    .title = frame::drawings::kShearTitle,
    .note1 = frame::drawings::kShearNote1Window,
    .note2 = kShearNote2Window,
    .rule = frame::drawings::kShearRule,
    .beam = frame::drawings::kForceBeam,
    .straight = &kForceWindow,
    .parabolic = &kForceWindow,
    .tests = kWindowShearTests,
    .columnColour = draw::kForeColor,
    .hatchFrom = kHatchFrom,
    .margins = PageExtents,
    .groundColumns = false};

const DiagramProfile kPrinterShear{
    .force = Force::Shear,
    .style = kPrinterStyle,
    .clear = false,
    .cw = 125,
    .ch = 90,
    .title = frame::drawings::kShearTitle,
    .note1 = frame::drawings::kShearNote1Printer,
    .note2 = kShearNote2Printer,
    .rule = frame::drawings::kShearRule,
    .beam = frame::drawings::kForceBeam,
    .straight = &kShearPrinter,
    .parabolic = &kShearPrinter,
    .columnColour = draw::kRed,
    .hatchFrom = kHatchFrom,
    .margins = PageExtents,
    .groundColumns = false};

const DiagramProfile kWindowAxial{
    .force = Force::Axial,
    .style = kWindowStyle,
    .clear = true,
    .cw = 110,
    .ch = 80,
    .title = frame::drawings::kAxialTitle,
    .note1 = frame::drawings::kAxialNote1,
    .note2 = kAxialNote2,
    .rule = frame::drawings::kAxialRule,
    .beam = frame::drawings::kForceBeam,
    .straight = &kForceWindow,
    .parabolic = &kForceWindow,
    .columnColour = draw::kForeColor,
    .hatchBeamsOver = false,
    .hatchFrom = kHatchFrom,
    .margins = PageExtents,
    .groundColumns = false};

const DiagramProfile kPrinterAxial{
    .force = Force::Axial,
    .style = kPrinterStyle,
    .clear = false,
    .cw = 110,
    .ch = 80,
    .title = frame::drawings::kAxialTitle,
    .note1 = kAxialNote1Printer,
    .note2 = kAxialNote2,
    .rule = frame::drawings::kAxialRule,
    .beam = frame::drawings::kForceBeam,
    .straight = &kAxialPrinter,
    .parabolic = &kAxialPrinter,
    .columnColour = draw::kRed,
    .hatchBeamsOver = true,
    .hatchFrom = kHatchFrom,
    .margins = PageExtents,
    .groundColumns = false};

const DiagramProfile& ProfileFor(Force force, draw::Target target) {
  static const frame::drawings::DiagramProfiles culvert{{{&kWindowMoment, &kPrinterMoment},
                                                         {&kWindowShear, &kPrinterShear},
                                                         {&kWindowAxial, &kPrinterAxial}}};
  return frame::drawings::Choose(culvert, force, target);
}

draw::Sheet DiagramSheet(const Project& project, Force force, draw::Target target) {
  return frame::drawings::DiagramSheet(project, ProfileFor(force, target));
}

}  // namespace culvert::drawings
