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
  CantileverSpots right;    // right cantilever
  CantileverSpots left;     // left cantilever, straight diagram
  CantileverSpots leftRun;  // and parabolic
  const ColumnTable* straight;
  const ColumnTable* parabolic;
  ColumnTests tests;
  int columnColour;     // the column lines: red given with each line, or the fore colour
  bool hatchBeamsOver;  // axial: a beam's hatch needs a height above 0.001 (else not 0)
  std::array<int, kColumnKinds> hatchFrom;  // axial: the first tenth hatched, by column kind
};

extern const DiagramProfile kWindowMoment, kPrinterMoment;
extern const DiagramProfile kWindowShear, kPrinterShear;
extern const DiagramProfile kWindowAxial, kPrinterAxial;
const DiagramProfile& DiagramFor(Force force, draw::Target target);

// The reference value VMAX of a sheet: its end values, then (when they are all 0) the
// midspan and foundation values it draws.
Real SheetReference(const Project& p, Force force);

// The whole sheet. Refused (ok = false, a message, no steps) when the frame has no extent to
// scale or its drawing would not be finite.
draw::Sheet DiagramSheet(const Project& p, const DiagramProfile& profile);
draw::Sheet DiagramSheet(const Project& p, Force force, draw::Target target);

}  // namespace frame::drawings
