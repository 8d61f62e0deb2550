// Small helpers of the wall core tests: a temporary program folder and whole-file reading.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "wall/wall_data.h"
#include "wall/wall_geometry.h"

namespace wall {

inline std::string FileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The texts of a drawing in drawing order.
inline std::vector<std::string> Texts(const WallDrawing& g) {
  std::vector<std::string> t;
  for (const auto& o : g.steps)
    if (o.kind == draw::Step::Text) t.push_back(o.text);
  return t;
}

// Every line, point and text of a drawing stays at least half a text line (TH) below the top
// edge of its sheet, the top dimension chain included (y grows downwards).
inline void ExpectInsideTheTopEdge(const WallDrawing& g, double TH) {
  ASSERT_FALSE(g.steps.empty());
  const draw::Step& scale = g.steps.front();
  ASSERT_EQ(scale.kind, draw::Step::Scale);
  double highest = scale.y + scale.y2;
  for (const auto& l : draw::LinesOf(g.steps)) highest = std::min({highest, l.y1, l.y2});
  for (const auto& s : g.steps)
    if (s.kind == draw::Step::Text || s.kind == draw::Step::Point) highest = std::min(highest, s.y);
  EXPECT_GE(highest - scale.y, 0.5 * TH - 1e-5);
}

// Area enclosed by a drawing's outline (shoelace over its corners).
inline double OutlineArea(const WallDrawing& g) {
  double twice = 0;
  for (size_t i = 0; i + 1 < g.outline.size(); ++i)
    twice += g.outline[i].x * g.outline[i + 1].y - g.outline[i + 1].x * g.outline[i].y;
  return std::fabs(twice) / 2;
}

// A value a wall cannot have and what the computation says of it.
struct RefusedValue {
  Real WallData::*field;
  Real value;
  const char* message;
};

// Each value set on a freshly opened example (`open`) with a backfill angle of 20 degrees, then
// computed (`compute` returns what was said): the message is said, the results stay closed and
// none of the pages is written.
inline void ExpectRefused(const std::vector<RefusedValue>& cases,
                          const std::function<WallData&()>& open,
                          const std::function<std::string()>& compute,
                          const std::vector<std::filesystem::path>& pages) {
  for (const RefusedValue& c : cases) {
    WallData& d = open();
    d.B = 20;
    d.*c.field = c.value;
    const std::string said = compute();
    EXPECT_NE(said.find(c.message), std::string::npos) << c.message << " in\n" << said;
    EXPECT_EQ(d.RunOK, 0) << c.message;
    for (const auto& page : pages) EXPECT_FALSE(std::filesystem::exists(page)) << c.message << " " << page;
  }
}

// A fresh folder per test, removed afterwards.
class TempFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("wall_core_" +
               std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

}  // namespace wall
