// The load sketch ("工程荷载草图") of the frame on the window or the printer: the outline, every
// member load entered in the load tables drawn in red with its value, the section labels and
// cantilever lengths in magenta, and the dimension chains. One builder; what differs between
// the two targets is the profile below.
#pragma once
#include <array>

#include "common/drawlist.h"
#include "frame/drawings/geometry.h"

namespace frame {
struct Project;
}

namespace frame::drawings {

// The position dimension of a concentrated load: drawn for a positive and for a negative
// value or not, its line `offset` storey heights from the member on the side opposite the
// arrow, its extension line reaching `reach` storey heights out.
struct PointDimension {
  bool positive = false, negative = false;
  double offset = 0, reach = 0;
};

// Everything the window's and the printer's sketches do differently.
struct SketchProfile {
  TargetStyle style;          // line width, outline and dimension-chain styles
  bool clear;                 // clears the window first
  double titleDX, titleWF;    // title at x = titleDX·DX + titleWF·WF,
  double titleDY;             //          y = titleDY·DY
  const char* note;           // the note below the ground
  double noteSize;
  bool rescaleBeforeEdges;    // the scale and cell set again before the cantilever loads (else
                              // before the section labels)
  std::array<PointDimension, 5> beamPoints;
  bool beamMomentMarkRed;     // a positive beam moment's mark at its point is red (else black)
  bool columnMomentNegativeDim;  // a negative column moment gets its dimension too
  std::array<PointDimension, 3> columnPoints;
  // The cantilevers' rules (a sheet without cantilevers leaves them false): a negative right
  // partial load is dimensioned; the right triangle takes AQ again without bounds and a peak
  // arrow 1.5 times the rule's; the dimension barbs come from the last node's beam load with
  // the factor 3 (else from AQ as the cantilever loads left it); the left free end's barb
  // leaves the line outward.
  bool rightPartialNegativeDim = false;
  bool rightTriangleOwnScale = false;
  bool barbsFromBeamLoad = false;
  bool leftFreeBarbOutward = false;
  double noteDX = 0.2;        // the note starts at x = noteDX·DX
};

extern const SketchProfile kWindowSketch;
extern const SketchProfile kPrinterSketch;
const SketchProfile& SketchFor(draw::Target target);

// The whole sheet for the target. Refused (ok = false, a message, no steps) when the frame
// has no extent to scale or its drawing would not be finite.
draw::Sheet LoadSketch(const Project& project, draw::Target target);
draw::Sheet LoadSketch(const Project& project, const SketchProfile& profile);

}  // namespace frame::drawings
