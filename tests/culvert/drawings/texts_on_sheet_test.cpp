// Every text of every sheet of a few awkward culverts stays on the sheet and clear of the
// other texts, on the window and on the printer: many cells, one cell 2 m wide and 6 m high,
// four cells with a narrow one among them.
#include <gtest/gtest.h>

#include <string>

#include "culvert/drawings/diagrams.h"
#include "culvert/drawings/load_sketch.h"
#include "tests/culvert/drawings/culvert_fixture.h"
#include "tests/frame/frame_builder.h"
#include "tests/frame/drawings/sketch_fixture.h"

namespace culverttest {
namespace {

using culvert::drawings::Force;
using frametest::Point;
using frametest::Uniform;

// Six cells of 3 m, 2.5 m high, every slab and both side walls loaded.
TestCulvert ManyCells() {
  TestCulvert c = Box(std::vector<double>(6, 3), 2.5, 0.3, 0.4, 0.35);
  c.topLoads.assign(6, {Uniform(2, 3), Point(4, 1)});
  c.bottomLoads.assign(6, {Uniform(-2.5, 3)});
  c.wallLoads.assign(7, {});
  c.wallLoads.front() = {Uniform(1.2, 2.5)};
  c.wallLoads.back() = {Uniform(-1.2, 2.5), Point(-2, 1)};
  return c;
}

// One cell 2 m wide and 6 m high, the walls under earth pressure and point loads.
TestCulvert TallAndNarrow() {
  TestCulvert c = Box({2}, 6, 0.3, 0.4, 0.4);
  c.topLoads = {{Uniform(3, 2), Point(2, 0.5)}};
  c.bottomLoads = {{Uniform(-3.5, 2)}};
  c.wallLoads = {{Uniform(1.5, 6), Point(2, 2), Point(1, 4)},
                 {Uniform(-1.5, 6), Point(-2, 2), Point(-1, 4)}};
  return c;
}

TEST(TextsOnSheet, EveryTextOfEverySheetOfAwkwardCulverts) {
  const struct {
    const char* name;
    TestCulvert culvert;
  } culverts[] = {{"many cells", ManyCells()},
                  {"tall and narrow", TallAndNarrow()},
                  {"four cells", FourCells()}};
  for (const auto& c : culverts) {
    const culvert::Project p = Computed(c.culvert);
    for (draw::Target t : {draw::Target::Window, draw::Target::Printer}) {
      const std::string on = std::string(c.name) + (t == draw::Target::Printer ? ", printer" : ", window");
      const draw::Sheet sketch = culvert::drawings::LoadSketch(p, t);
      frametest::ExpectTextsOnSheet(sketch, on + ", load sketch");
      frametest::ExpectTextsClear(sketch, on + ", load sketch");
      for (Force force : {Force::Moment, Force::Shear, Force::Axial}) {
        const draw::Sheet sheet = culvert::drawings::DiagramSheet(p, force, t);
        const std::string what = on + ", diagram " + std::to_string(static_cast<int>(force));
        frametest::ExpectTextsOnSheet(sheet, what);
        frametest::ExpectTextsClear(sheet, what);
      }
    }
  }
}

}  // namespace
}  // namespace culverttest
