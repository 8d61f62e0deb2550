// The culvert's bending-moment ("工程弯矩图"), shear ("工程剪力(Q)图") and axial-force
// ("轴向力(N)图") sheets on the window or the printer: the frame's diagram builder with the
// culvert's page, texts, label places and wall tests in one profile per sheet and target.
#pragma once
#include "common/drawlist.h"
#include "culvert/model.h"
#include "frame/drawings/diagram_sheets.h"

namespace culvert::drawings {

using frame::drawings::DiagramProfile;
using frame::drawings::Force;

extern const DiagramProfile kWindowMoment, kPrinterMoment;
extern const DiagramProfile kWindowShear, kPrinterShear;
extern const DiagramProfile kWindowAxial, kPrinterAxial;
const DiagramProfile& ProfileFor(Force force, draw::Target target);

// The whole sheet. Refused (ok = false, a message, no steps) when the culvert has no extent
// to scale or its drawing would not be finite. A sheet whose values are all 0 draws every
// ordinate as a point on its member, with the values written.
draw::Sheet DiagramSheet(const Project& project, Force force, draw::Target target);

}  // namespace culvert::drawings
