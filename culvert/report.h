// The culvert's report page "QX-1a.out": the geometry in a title box, the table of end and
// midspan moments and the table of end shears and axial forces, each with its sign note.
#pragma once
#include "common/reportline.h"
#include "culvert/model.h"

namespace culvert {

inline constexpr const char* kPageFile = "QX-1a.out";

common::ReportPage Page(const Project& p);

}  // namespace culvert
