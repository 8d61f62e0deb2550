// The two pages of the frame report: page 1 (geometry, sections, stiffnesses, sway
// factors, distribution factors, rotation moments, storey moments) and page 2 (end and
// midspan moments, shears, axial forces, base values).
#pragma once
#include "common/reportline.h"
#include "frame/engine.h"
#include "frame/model.h"

namespace frame {

inline constexpr const char* kPage1File = "QX-1a.out";
inline constexpr const char* kPage2File = "QX-1b.out";

common::ReportPage Page1(const Project& p, const Analysis& a);
common::ReportPage Page2(const Project& p);

}  // namespace frame
