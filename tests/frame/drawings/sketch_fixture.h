// Small frames for the drawing tests: a two-storey, three-row frame carrying every kind of
// load, and a one-node bench on which a single pass is run at a chosen place of the sheet.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/drawlist.h"
#include "frame/drawings/sketch_parts.h"
#include "frame/model.h"

namespace frametest {

// 2 storeys (3.6, 3.0), 3 rows (spans 6, 4.5); node 4, top left, has no beam to its right;
// a 2 m left cantilever at node 1 and a 1.5 m right cantilever at node 6; every beam, column
// and cantilever load kind somewhere, of both signs.
frame::Project EveryLoadFrame();

// One node of storey 1, row 1 of a frame of the given storey height and span, placed at (x, y)
// on a sheet with the given character cell, for running one pass of the sketch on it.
struct Bench {
  frame::Project project;
  frame::drawings::Frame frame;
  frame::drawings::Fields w;
  frame::drawings::Grid g;
  std::vector<draw::Step> steps;

  Bench(double x, double y, double height, double span, double tw = 0.1, double th = 0.05);
  // Runs fn on a sketch of node 1 with the profile; returns the steps it drew.
  std::vector<draw::Step> Run(const frame::drawings::SketchProfile& profile,
                              const std::function<void(frame::drawings::Sketch&)>& fn);
};

// EveryLoadFrame's geometry, sections and cantilevers without any load.
frame::Project UnloadedFrame();

// What a list shows, one entry per line segment ("L x1 y1 x2 y2 colour width") and per text
// ("T x y text colour size bold underline"), the fore colour resolved; lines of a run from the
// current point become segments. Two lists that show the same have the same entries.
std::vector<std::string> Visible(const std::vector<draw::Step>& steps);
// The text and line entries of a list with their resolved colours, for colour checks.
struct Shown {
  std::string text;  // empty for a line
  int colour;
};
std::vector<Shown> Colours(const std::vector<draw::Step>& steps);

// The texts of a list, in order.
std::vector<std::string> Texts(const std::vector<draw::Step>& steps);
// The first text step starting with the given prefix (a failed test when none).
draw::Step TextStarting(const std::vector<draw::Step>& steps, const std::string& prefix);
// Every text of the sheet lies inside the area of the scale in force, from its place to its
// far corner as the list measured it (a text of printed characters has been measured); a
// failure names the sheet (`what`) and the text.
void ExpectTextsOnSheet(const draw::Sheet& sheet, const std::string& what);
// No two texts of the sheet print over each other.
void ExpectTextsClear(const draw::Sheet& sheet, const std::string& what);

// The points of the run of lines (Line, then LineTo steps) starting at step index i.
std::vector<std::pair<double, double>> Polyline(const std::vector<draw::Step>& steps, size_t i);

}  // namespace frametest
