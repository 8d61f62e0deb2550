// The frame's load sketch being built: the pen with the project and the profile, the reference
// load, and the passes over beams, columns, cantilevers and section labels.
#pragma once
#include <string>

#include "common/drawlist.h"
#include "frame/drawings/geometry.h"
#include "frame/drawings/glyphs.h"
#include "frame/drawings/load_sketch.h"
#include "frame/model.h"

namespace frame::drawings {

// One sketch being built: the pen, the project's loads and the target's profile.
struct Sketch : Pen {
  const Project& p;
  const SketchProfile& prof;
};
// Whether a concentrated load of value v gets its position dimension.
inline bool Dimensioned(const PointDimension& d, double v) {
  return v > 0 ? d.positive : d.negative;
}

// A value of a load table at node k (0 where the table is shorter).
Real Load(const List<Real>& table, int k);

// QMB: the distributed beam or cantilever load of largest magnitude, with its sign; among
// equal magnitudes the first met wins, every beam load before any cantilever load (the
// cantilever loads left out when told).
Real ReferenceLoad(const Project& p, int nodes, bool cantilevers = true);

// The title at the profile's place and the note below the frame.
void TitleAndNote(Sketch& s);
// The passes.
void BeamPass(Sketch& s);
void ColumnPass(Sketch& s);
// Every node, bottom storey first and left to right: its beam pass, then its column pass.
// The beams of the bottom level draw in the room given (by default their storey's height).
void NodeWalk(Sketch& s, SymbolRoom bottomBeams = {});
void EdgePass(Sketch& s, bool right);
void SectionLabels(Sketch& s);
// A magenta leader from (x1, y1) to (x2, y2) and the text standing on its far end.
void Labelled(Sketch& s, double x1, double y1, double x2, double y2, const std::string& text);

}  // namespace frame::drawings
