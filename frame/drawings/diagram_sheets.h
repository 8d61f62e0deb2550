// The frame's bending-moment ("工程弯矩图"), shear ("工程剪力(Q)图") and axial-force
// ("轴向力(N)图") sheets on the window or the printer: one builder; what a sheet and a target
// change is the profile below.
#pragma once
#include <array>

#include "common/drawlist.h"
#include "frame/drawings/diagram.h"
#include "frame/drawings/geometry.h"

namespace frame {
struct Project;
}

namespace frame::drawings {

// Which results a sheet draws: M, MM and MG; Q and QG; NA and VG.
enum class Force { Moment, Shear, Axial };

// How values become ordinates: each value times SC times its factor (a band's half-width for
// the axial forces), at a beam's ends and midspan, the right and left cantilevers and a
// column's top, mid-height and foot.
struct OrdinateRule {
  double beamLeft, beamRight, beamMid;
  double rightCantilever, leftCantilever;
  double columnTop, columnMid, columnFoot;
  bool band;
  bool rightTipAcross;  // a right cantilever's line ends across the axis at the free end
  bool curves;          // a member with a distributed load (KQ = 1) gets parabolic runs
};

// Moments: the left end and midspan below a beam when positive, its right end above; a right
// cantilever below, a left one above; a column's top left of it, its mid-height and foot
// right. Shears: above beams and cantilevers, left of columns. Axial forces: bands.
inline constexpr OrdinateRule kMomentRule{1, -1, 1, 1, -1, -1, 1, 1, false, false, true};
inline constexpr OrdinateRule kShearRule{-1, -1, 0, -1, -1, -1, 0, -1, false, false, false};
inline constexpr OrdinateRule kAxialRule{0.5, 0.5, 0, 0.5, 0.5, 0.5, 0, 0.5, true, true, false};

// Beams: the left value a tenth of the span (window) or two cells (printer) right of the
// left column line, the right value 8 cells left of the right one, the midspan value 4 cells
// left of the middle; all above the beam.
inline constexpr Spot kLeftOfSpan = SpotOver(0.1, 0, -2);
inline constexpr Spot kLeaderOfSpan = SpotOver(0.1, 0, -1);
inline constexpr Spot kRightValue = SpotOver(1, -8, -2);
inline constexpr Spot kRightLeader = SpotOver(1, -2, -1);
inline constexpr Spot kMidValue = SpotOver(0.5, -4, -1.2);

inline constexpr BeamSpots kMomentBeamWindow{kLeftOfSpan, kLeaderOfSpan, kRightValue,
                                             kRightLeader, kMidValue, true};
inline constexpr BeamSpots kMomentBeamPrinter{SpotAt(0, 2, 0, -2), SpotAt(0, 2, 0, -1),
                                              kRightValue, kRightLeader, kMidValue, true};
inline constexpr BeamSpots kForceBeam{kLeftOfSpan, kLeaderOfSpan, kRightValue, kRightLeader,
                                      Spot{}, false};

// The titles, and the notes the frame's and the culvert's sheets share.
inline constexpr const char* kMomentTitle = "工程弯矩图";
inline constexpr const char* kMomentNote1 =
    "附:1,弯矩当左端上面受压,右端上面受拉,跨中下面受拉都为正;反之为负。";
inline constexpr const char* kShearTitle = "工程剪力(Q)图";
inline constexpr const char* kShearNote1Window = "附:1,使杆件作顺时针方向转的剪力Q为正.反之为负。";
inline constexpr const char* kShearNote1Printer =
    "附:1,使杆件作顺时针方向转的Q为正.反之为负。2,单位:力以吨;尺寸以毫米。";
inline constexpr const char* kAxialTitle = "轴向力(N)图";
inline constexpr const char* kAxialNote1 = "附:1,轴向力拉时为正,压时为负。 2,单位：力以吨；尺寸以毫米。";

// Everything a sheet and its target decide.
struct DiagramProfile {
  Force force;
  TargetStyle style;  // line width, outline and dimension chains
  bool clear;         // clears the window first
  double cw, ch;      // TW = SW/cw, TH = SH/ch
  const char* title;
  const char* note1;
  const char* note2;
  OrdinateRule rule;
  BeamSpots beam;
  CantileverSpots right{};    // right cantilever
  CantileverSpots left{};     // left cantilever, straight diagram
  CantileverSpots leftRun{};  // and parabolic
  const ColumnTable* straight;
  const ColumnTable* parabolic;
  ColumnTests tests{};
  int columnColour;     // the column lines: red given with each line, or the fore colour
  bool hatchBeamsOver = false;  // axial: a beam's hatch needs a height above 0.001 (else not 0)
  std::array<int, kColumnKinds> hatchFrom;  // axial: the first tenth hatched, by column kind
  Margins margins = Measure;  // the page's margins (the culvert has its own)
  bool groundColumns = true;  // the columns of storey 1 get their diagram (the culvert's
                              // bottom-slab nodes have no wall below them; hatched all the same)
};

extern const DiagramProfile kWindowMoment, kPrinterMoment;
extern const DiagramProfile kWindowShear, kPrinterShear;
extern const DiagramProfile kWindowAxial, kPrinterAxial;
const DiagramProfile& DiagramFor(Force force, draw::Target target);

// A program's six profiles by force (moment, shear, axial) and target (window, printer), and
// the one of a sheet.
using DiagramProfiles = std::array<std::array<const DiagramProfile*, 2>, 3>;
const DiagramProfile& Choose(const DiagramProfiles& profiles, Force force, draw::Target target);

// The reference value VMAX of a sheet: its end values, then (when they are all 0) the
// midspan and foundation values it draws.
Real SheetReference(const Project& p, Force force);

// The whole sheet. Refused (ok = false, a message, no steps) when the frame has no extent to
// scale or its drawing would not be finite.
draw::Sheet DiagramSheet(const Project& p, const DiagramProfile& profile);
draw::Sheet DiagramSheet(const Project& p, Force force, draw::Target target);

}  // namespace frame::drawings
