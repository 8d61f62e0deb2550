// The diagram tests' frames and line finders (see diagram_fixture.h).
#include "tests/frame/drawings/diagram_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "frame/engine.h"
#include "frame/project_file.h"

namespace frametest {

using frame::kDown;
using frame::kLeft;
using frame::kRight;
using frame::kUp;

// The Analysis is local and discarded; a refusal is only a failed expectation, so the project is
// still returned to the test.
frame::Project Computed(const TestFrame& f) {
  frame::Project p = MakeProject(f);
  frame::Analysis a;
  const frame::ComputeOutcome r = frame::Analyse(p, a);
  EXPECT_TRUE(r.ok) << r.message;
  return p;
}

// A failed open is likewise only recorded, and Analyse still runs on whatever the project holds.
frame::Project OpenedAndComputed(const std::string& name) {
  frame::Project p;
  std::string error;
  EXPECT_TRUE(frame::OpenProject(std::filesystem::path(FRAME_DATA_DIR) / name, p, &error))
      << error;
  frame::Analysis a;
  const frame::ComputeOutcome r = frame::Analyse(p, a);
  EXPECT_TRUE(r.ok) << name << ": " << r.message;
  return p;
}

TestFrame LargerFrame() {
  TestFrame f = Regular(4, 4, {6, 4.5, 5}, {4.2, 3.6, 3.3, 3.0}, {0.3, 0.6}, {0.4, 0.5});
  f.name = "四层三跨";
  f.beam[1] = {0, 0};
  f.beam[7] = {0, 0};
  // Beams 1 and 7 are absent and the last row's nodes have no right beam, so none of these is in
  // the list; load n takes 1.5 + 0.25 × (n % 4) over span L1[(n - 1) % 4 + 1], e.g. n = 6 gives
  // 2.0 over L1[2].
  for (int n : {2, 3, 5, 6, 9, 10, 11, 13, 14, 15})
    f.beamLoads[n] = {Uniform(1.5 + 0.25 * (n % 4), f.L1[(n - 1) % 4 + 1])};
  f.beamLoads[6].push_back(Point(4, 2));
  // The length 4.2 + 3.6 runs over the first two storeys: the column from node 5 to the ground
  // spans both, since node 1 has no right beam.
  f.columnLoads[5] = {Uniform(0.6, 4.2 + 3.6)};
  f.columnLoads[10] = {Point(1.5, 1.2)};
  f.columnLoads[14] = {Uniform(-0.4, 3.0)};
  f.cantilevers = {{13, true, {0.25, 0.4}, 1.5, {Uniform(2, 1.5)}},
                   {16, false, {0.25, 0.4}, 1.8, {Point(3, 1.8)}}};
  return f;
}

frame::Project Members(int n, int p, double span, double height) {
  frame::Project q;
  q.Resize(n, p);
  for (int j = 1; j < p; ++j) q.L1(j) = static_cast<float>(span);
  for (int i = 1; i <= n; ++i) q.H1(i) = static_cast<float>(height);
  for (int k = 1; k <= q.Nodes(); ++k) {
    // For p = 3, node k = 5 gives row 2, storey 2; each node gets a column below, one above only
    // under the top storey, and beams on the sides that have a neighbour.
    const int row = (k - 1) % p + 1, storey = (k - 1) / p + 1;
    q.H2(k, kDown) = 0.5f;
    if (storey < n) q.H2(k, kUp) = 0.5f;
    if (row < p) q.H2(k, kRight) = 0.6f;
    if (row > 1) q.H2(k, kLeft) = 0.6f;
  }
  q.ResizeResults();
  // Rounds 1 lets the sheets treat the zeroed results as computed, so a test can write its own
  // values.
  q.Rounds = 1;
  return q;
}

// The steps follow the sheet's order: frame, grid sized to it, margins, cell size, then node
// places.
Placed Place(const frame::Project& p, const frame::drawings::DiagramProfile& profile) {
  Placed s;
  s.f = frame::drawings::FrameOf(p);
  s.g.Resize(s.f.N, s.f.P);
  profile.margins(s.f, s.w);
  frame::drawings::SetCell(s.w, profile.cw, profile.ch);
  frame::drawings::PlaceNodes(s.f, s.w, s.g);
  return s;
}

double ScaleOf(const frame::Project& p, const frame::drawings::DiagramProfile& profile) {
  using namespace frame::drawings;
  return OrdinateScale(FrameNumerator(p.N), p.N, SheetReference(p, profile.force));
}

bool HasLine(const std::vector<draw::DrawnLine>& lines, double x1, double y1, double x2, double y2,
             double tolerance) {
  // Each coordinate is compared on its own, so a tolerance of t allows up to t on each of the
  // four.
  auto near = [tolerance](double a, double b) { return std::fabs(a - b) <= tolerance; };
  for (const draw::DrawnLine& l : lines) {
    if (near(l.x1, x1) && near(l.y1, y1) && near(l.x2, x2) && near(l.y2, y2)) return true;
    if (near(l.x1, x2) && near(l.y1, y2) && near(l.x2, x1) && near(l.y2, y1)) return true;
  }
  return false;
}

bool Touches(const std::vector<draw::DrawnLine>& lines, double x, double y) {
  // The tolerance here is fixed at 1e-4 and strict, unlike HasLine's inclusive one.
  for (const draw::DrawnLine& l : lines)
    if ((std::fabs(l.x2 - x) < 1e-4 && std::fabs(l.y2 - y) < 1e-4) ||
        (std::fabs(l.x1 - x) < 1e-4 && std::fabs(l.y1 - y) < 1e-4))
      return true;
  return false;
}

Sides SidesOf(frame::drawings::Force force) {
  switch (force) {
    case frame::drawings::Force::Moment:
      return {1, -1, -1, 1, false};
    case frame::drawings::Force::Shear:
      return {-1, -1, -1, -1, false};
    // Every force other than Moment and Shear is drawn as a band, half each side.
    default:
      return {0.5, 0.5, 0.5, 0.5, true};
  }
}

const frame::NodeEnds<frame::Real>& Ends(const frame::Project& p, frame::drawings::Force force) {
  using frame::drawings::Force;
  // The reference points into p, so it lasts only as long as p; any force other than Moment or
  // Shear reads NA.
  return force == Force::Moment ? p.M : force == Force::Shear ? p.Q : p.NA;
}

std::vector<draw::Step> TextsOf(const std::vector<draw::Step>& steps, const std::string& text) {
  std::vector<draw::Step> out;
  // Only text steps whose text matches exactly are kept, in their drawing order.
  for (const draw::Step& s : steps)
    if (s.kind == draw::Step::Text && s.text == text) out.push_back(s);
  return out;
}

}  // namespace frametest
