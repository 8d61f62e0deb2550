// Frames for the diagram tests: frames the engine computes (the help example, a larger frame
// with cantilevers and compound columns), frames whose results a test writes itself, and the
// lines a sheet draws, found by their ends.
#pragma once
#include <string>
#include <vector>

#include "common/drawlist.h"
#include "frame/drawings/diagram_sheets.h"
#include "frame/model.h"
#include "tests/frame/frame_builder.h"

namespace frametest {

// The test frame's project, computed (a failed test when the engine refuses it).
frame::Project Computed(const TestFrame& f);

// A project file of tests/frame/data opened and computed: "example.Txt" (the help example)
// or "larger.Txt" (LargerFrame as the input walk leaves it, every load through its table).
frame::Project OpenedAndComputed(const std::string& name);

// 4 storeys (4.2, 3.6, 3.3, 3.0), 4 rows (spans 6, 4.5, 5), every beam loaded; node 1 has no
// right beam (the first row's column runs from node 5 to the ground) and node 7 none either
// (node 8 has no left beam: the last row's column runs from node 12 down to node 4); a
// loaded left cantilever at node 13 and a right cantilever at node 16.
TestFrame LargerFrame();

// n storeys of the given height and p rows of the given span, every beam and column present,
// no cantilevers; the result tables sized and 0, Rounds 1: a test writes the results.
frame::Project Members(int n, int p, double span = 5, double height = 3);

// The drawing arrays of the sheet of the profile (as the sheet places its nodes).
struct Placed {
  frame::drawings::Frame f;
  frame::drawings::Fields w;
  frame::drawings::Grid g;
};
Placed Place(const frame::Project& p, const frame::drawings::DiagramProfile& profile);

// The ordinate scale the sheet of the profile takes.
double ScaleOf(const frame::Project& p, const frame::drawings::DiagramProfile& profile);

// Whether a line runs between the two points (either way round), within tolerance.
bool HasLine(const std::vector<draw::DrawnLine>& lines, double x1, double y1, double x2, double y2,
             double tolerance = 1e-4);
// Whether some line ends (or starts) at the point.
bool Touches(const std::vector<draw::DrawnLine>& lines, double x, double y);

// Where each sheet lays off a value, as its notes say: moments on the tension side (a beam's
// left end below, its right end above, a column's top left, its foot right); shears above
// beams and left of columns at both ends; axial forces as bands, half each side.
struct Sides {
  double left, right, top, foot;
  bool band;
};
Sides SidesOf(frame::drawings::Force force);

// The end values a sheet of the force draws.
const frame::NodeEnds<frame::Real>& Ends(const frame::Project& p, frame::drawings::Force force);

// A sheet of the project for one profile, with its node places and ordinate scale.
struct Drawn {
  const frame::Project& p;
  const frame::drawings::DiagramProfile& profile;
  draw::Sheet sheet = frame::drawings::DiagramSheet(p, profile);
  Placed s = Place(p, profile);
  double sc = ScaleOf(p, profile);
  std::vector<draw::DrawnLine> lines = draw::LinesOf(sheet.steps);
  Sides side = SidesOf(profile.force);

  double X(int k) const { return s.g.XK[k]; }
  double Y(int k) const { return s.g.YK[k]; }
  // The ordinate of a member end as the sheet's rule lays it off.
  double O(frame::Real v, double factor) const { return v * sc * factor; }
  // Whether the member end's ordinate is drawn: a line from the axis, or a band.
  bool BeamOrdinate(double x, double y, double o) const {
    return side.band ? HasLine(lines, x, y - o, x, y + o) : HasLine(lines, x, y, x, y + o);
  }
  bool ColumnOrdinate(double x, double y, double o) const {
    return side.band ? HasLine(lines, x + o, y, x - o, y) : HasLine(lines, x, y, x + o, y);
  }
};

// The text steps with the given text.
std::vector<draw::Step> TextsOf(const std::vector<draw::Step>& steps, const std::string& text);

}  // namespace frametest
