// The culvert's load sketch ("工程荷载草图") on the window or the printer: the closed frame of
// slabs and walls with its node numbers, every slab and wall load in red with its value (the
// frame's beam and column passes), the members' thicknesses in magenta and the dimension
// chains. One builder; what the two targets do differently is the profile below.
#pragma once
#include "common/drawlist.h"
#include "culvert/model.h"
#include "frame/drawings/load_sketch.h"

namespace culvert::drawings {

// The sheet of one target: its title, note, line widths and per-load rules, and the
// character cells of the loads and of the thickness labels (the dimension chains keep the
// latter).
struct SketchPage {
  frame::drawings::SketchProfile glyphs;
  double cw, ch;            // the loads' cell: TW = SW/cw, TH = SH/ch
  double labelCw, labelCh;  // the thickness labels' cell
};
extern const SketchPage kWindowSketch;
extern const SketchPage kPrinterSketch;
const SketchPage& SketchFor(draw::Target target);

// The thickness captions.
inline constexpr const char* kWallCaption = "侧墙厚=";
inline constexpr const char* kSlabCaption = "横板厚=";

// The whole sheet. Refused (ok = false, a message, no steps) when the culvert has no extent
// to scale or its drawing would not be finite.
draw::Sheet LoadSketch(const Project& project, const SketchPage& page);
draw::Sheet LoadSketch(const Project& project, draw::Target target);

}  // namespace culvert::drawings
