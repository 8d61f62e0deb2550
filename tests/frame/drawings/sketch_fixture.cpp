// The drawing tests' frames (see sketch_fixture.h).
#include "tests/frame/drawings/sketch_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace frametest {

using frame::Project;

namespace {

// Gives node k (1 to 6) a column below, a beam to its right unless it ends a row (3, 6) or is node
// 4, and a column above on storey 1 only; k = 4 gives 4 % 3 = 1, so only the k != 4 test keeps
// node 4 without a right beam.
void Sections(Project& p) {
  for (int k = 1; k <= 6; ++k) {
    p.B2(k, frame::kDown) = 0.4f;
    p.H2(k, frame::kDown) = 0.6f;
    if (k % 3 != 0 && k != 4) {
      p.B2(k, frame::kRight) = 0.3f;
      p.H2(k, frame::kRight) = 0.6f;
    }
    if (k <= 3) {
      p.B2(k, frame::kUp) = 0.4f;
      p.H2(k, frame::kUp) = 0.6f;
    }
  }
  // Each beam is also the left beam of its right node.
  for (int k : {2, 3, 6}) {
    p.B2(k, frame::kLeft) = p.B2(k - 1, frame::kRight);
    p.H2(k, frame::kLeft) = p.H2(k - 1, frame::kRight);
  }
  // The cantilevers are sized after the loops so the copying above cannot overwrite them.
  p.L(1, frame::kLeft) = 2.0f;
  p.B2(1, frame::kLeft) = 0.25f;
  p.H2(1, frame::kLeft) = 0.4f;
  p.L(6, frame::kRight) = 1.5f;
  p.B2(6, frame::kRight) = 0.25f;
  p.H2(6, frame::kRight) = 0.4f;
}

// Beam loads go on nodes 1, 2 and 5 only, and signs are mixed so both directions get drawn.
void BeamLoads(Project& p) {
  p.BQ(1) = 2;
  p.BQ1(1) = 1, p.BA1(1) = 2;     // 5 intervals
  p.BQ2(1) = -1.5f, p.BA2(1) = 1;  // 2.5 intervals: 2
  p.BT1(1) = 1.5f;
  p.BT2(1) = -1;
  p.BM(1) = 3, p.BAM(1) = 2;
  p.BP1(1) = 10, p.BAP1(1) = 2.5f;
  p.BP2(1) = -5, p.BAP2(1) = 4;
  p.BP3(1) = 2, p.BAP3(1) = 1;
  p.BP4(1) = 3, p.BAP4(1) = 5;
  p.BP5(1) = -1, p.BAP5(1) = 3;
  p.BQ(2) = -3;
  p.BM(2) = -2, p.BAM(2) = 1.5f;
  p.BP1(2) = -4, p.BAP1(2) = 2;
  p.BQ(5) = 1;
}

void ColumnLoads(Project& p) {
  p.CQ(1) = 1;
  p.CT1(1) = 0.5f;
  p.CT2(1) = -0.8f;
  p.CM(1) = 2.5f, p.CAM(1) = 1;
  p.CP1(1) = 3, p.CAP1(1) = 2;
  p.CP2(1) = 2, p.CAP2(1) = 2.5f;
  p.CP3(1) = -1, p.CAP3(1) = 1;
  p.CM(3) = -1.5f, p.CAM(3) = 1.2f;
  p.CP1(3) = -2, p.CAP1(3) = 1.8f;
  p.CP2(3) = -1, p.CAP2(3) = 2;
  p.CQ(4) = -0.5f;
}

void CantileverLoads(Project& p) {
  p.RCQ(6) = 1.2f;
  p.RCQ1(6) = -0.8f, p.RCA1(6) = 0.6f;  // 4 intervals
  p.RCT(6) = 0.9f;
  p.RCP(6) = 2, p.RCAP(6) = 1;
  p.LCQ(1) = -1;
  p.LCQ1(1) = 0.7f, p.LCA1(1) = 0.5f;  // 2.5 intervals: 2
  p.LCT(1) = -0.6f;
  p.LCP(1) = -1.5f, p.LCAP(1) = 1.2f;
}

}  // namespace

// Sections and loads need the tables sized first, so Resize must come before the helpers.
Project EveryLoadFrame() {
  Project p;
  p.Resize(2, 3, 2);
  p.L1(1) = 6, p.L1(2) = 4.5f;
  p.H1(1) = 3.6f, p.H1(2) = 3.0f;
  p.Rounds = 21;
  Sections(p);
  BeamLoads(p);
  ColumnLoads(p);
  CantileverLoads(p);
  return p;
}

Project UnloadedFrame() {
  Project p = EveryLoadFrame();
  // Every entry from index 0 to Last is zeroed in each load table, so geometry, sections and
  // cantilever lengths stay as in EveryLoadFrame.
  for (frame::List<frame::Real>* t : p.LoadTables())
    for (int k = 0; k <= t->Last(); ++k) (*t)[k] = 0;
  return p;
}

namespace {

// Replays the drawing state of a list and hands every visible line and text to the callbacks.
template <class OnLine, class OnText>
void Replay(const std::vector<draw::Step>& steps, OnLine line, OnText text) {
  // Replay begins in black with no current point at the origin, before any step sets them.
  int fore = draw::kBlack, size = 0, bold = 0, under = 0;
  double width = 1, cx = 0, cy = 0;
  for (const draw::Step& s : steps) {
    // The colour is resolved before the switch, so a step marked kForeColor takes the fore colour
    // set by earlier steps.
    const int colour = s.color == draw::kForeColor ? fore : s.color;
    switch (s.kind) {
      case draw::Step::ForeColor: fore = s.color; break;
      case draw::Step::DrawWidth: width = s.number; break;
      case draw::Step::FontSize: size = static_cast<int>(s.number); break;
      case draw::Step::FontBold: bold = s.value; break;
      case draw::Step::FontUnderline: under = s.value; break;
      // The current point returns to (0, 0), so a LineTo right after Cls or EndDoc starts at the
      // origin.
      case draw::Step::Cls: case draw::Step::EndDoc: cx = cy = 0; break;
      case draw::Step::Line:
        line(s.x, s.y, s.x2, s.y2, colour, width);
        // Moving the current point to the segment's end lets a following LineTo continue the run.
        cx = s.x2, cy = s.y2;
        break;
      case draw::Step::LineTo:
        line(cx, cy, s.x, s.y, colour, width);
        cx = s.x, cy = s.y;
        break;
      case draw::Step::Text: text(s.x, s.y, s.text, fore, size, bold, under); break;
      default: break;
    }
  }
}

}  // namespace

std::vector<std::string> Visible(const std::vector<draw::Step>& steps) {
  std::vector<std::string> out;
  char buf[256];
  Replay(
      steps,
      [&](double x1, double y1, double x2, double y2, int colour, double width) {
        // %.9g keeps enough digits for two lists to differ only when they draw differently, and
        // %06X prints the colour as six hex digits.
        std::snprintf(buf, sizeof buf, "L %.9g %.9g %.9g %.9g %06X %g", x1, y1, x2, y2, colour,
                      width);
        out.push_back(buf);
      },
      [&](double x, double y, const std::string& t, int colour, int size, int bold, int under) {
        std::snprintf(buf, sizeof buf, "T %.9g %.9g %06X %d %d %d ", x, y, colour, size, bold,
                      under);
        // The fields end with a space and the text follows, so a text with spaces still comes
        // after the underline flag.
        out.push_back(buf + t);
      });
  return out;
}

std::vector<Shown> Colours(const std::vector<draw::Step>& steps) {
  std::vector<Shown> out;
  Replay(
      steps,
      [&](double, double, double, double, int colour, double) { out.push_back({"", colour}); },
      [&](double, double, const std::string& t, int colour, int, int, int) {
        out.push_back({t, colour});
      });
  return out;
}

// One storey, two rows: node 1 at (x, y) and node 2 at (x + span, y), on the same level.
Bench::Bench(double x, double y, double height, double span, double tw, double th) {
  project.Resize(1, 2);
  project.L1(1) = static_cast<float>(span);
  project.H1(1) = static_cast<float>(height);
  frame = frame::drawings::FrameOf(project);
  g.Resize(1, 2);
  g.XK[1] = static_cast<float>(x);
  g.YK[1] = static_cast<float>(y);
  g.XK[2] = static_cast<float>(x + span);
  g.YK[2] = static_cast<float>(y);
  w.TW = static_cast<float>(tw);
  w.TH = static_cast<float>(th);
}

std::vector<draw::Step> Bench::Run(const frame::drawings::SketchProfile& profile,
                                   const std::function<void(frame::drawings::Sketch&)>& fn) {
  // The frame is rebuilt here, so changes a test makes to project after construction show in the
  // sketch.
  frame = frame::drawings::FrameOf(project);
  // Clearing first makes each run return only its own steps.
  steps.clear();
  draw::List out(&steps);
  frame::drawings::Sketch s{{frame, w, g, out}, project, profile};
  s.I = 1, s.J = 1, s.K = 1;
  fn(s);
  return steps;
}

std::vector<std::string> Texts(const std::vector<draw::Step>& steps) {
  std::vector<std::string> out;
  for (const draw::Step& s : steps)
    if (s.kind == draw::Step::Text) out.push_back(s.text);
  return out;
}

draw::Step TextStarting(const std::vector<draw::Step>& steps, const std::string& prefix) {
  for (const draw::Step& s : steps)
    if (s.kind == draw::Step::Text && s.text.rfind(prefix, 0) == 0) return s;
  // ADD_FAILURE does not stop the test, so a default step is returned for the caller to go on
  // with.
  ADD_FAILURE() << "no text starting with " << prefix;
  return {};
}

void ExpectTextsOnSheet(const draw::Sheet& sheet, const std::string& what) {
  // ASSERT_TRUE returns from this function, so a sheet that failed to build gets no text checks.
  ASSERT_TRUE(sheet.ok) << what << ": " << sheet.message;
  for (const draw::Step& s : draw::TextsOffSheet(sheet.steps))
    ADD_FAILURE() << what << ": \"" << s.text << "\" at " << s.x << ", " << s.y << " to " << s.x2
                  << ", " << s.y2 << " off the sheet";
}

void ExpectTextsClear(const draw::Sheet& sheet, const std::string& what) {
  ASSERT_TRUE(sheet.ok) << what << ": " << sheet.message;
  // Each overlapping pair fails separately, so every clash is reported, not just the first.
  for (const auto& [a, b] : draw::TextsOverlapping(sheet.steps))
    ADD_FAILURE() << what << ": \"" << a.text << "\" at " << a.x << ", " << a.y << " to " << a.x2
                  << ", " << a.y2 << " under \"" << b.text << "\" at " << b.x << ", " << b.y
                  << " to " << b.x2 << ", " << b.y2;
}

std::vector<std::pair<double, double>> Polyline(const std::vector<draw::Step>& steps, size_t i) {
  std::vector<std::pair<double, double>> points;
  // An index past the end or a step that is not a Line gives no points.
  if (i >= steps.size() || steps[i].kind != draw::Step::Line) return points;
  points.push_back({steps[i].x, steps[i].y});
  points.push_back({steps[i].x2, steps[i].y2});
  // The run stops at the first step that is not a LineTo; Line (0,0)-(1,0) then LineTo (1,1) gives
  // three points.
  for (++i; i < steps.size() && steps[i].kind == draw::Step::LineTo; ++i)
    points.push_back({steps[i].x, steps[i].y});
  return points;
}

}  // namespace frametest
