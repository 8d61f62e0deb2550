// The gravity wall computation: the worked example against its golden page and independent
// cross-checks, angles left as entered, and the refusals that keep the page from being written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "gravity_wall/gravity_core.h"
#include "gravity_wall/gravity_geometry.h"
#include "tests/wall/wall_test_support.h"
#include "wall/wall_file.h"

namespace wall {
namespace {

namespace fs = std::filesystem;

// The worked example wall, with FileOK set so the project guard passes; BD stays 0 here and a run
// sets it to the sum of the six widths, 0.6+0.3+0.8+0.4+0.6+0.3 = 3.
WallData Example() {
  WallData d;
  d.FileOK = 1;
  d.C = "例题";
  d.B0 = 0.6f; d.B1 = 0.3f; d.B2 = 0.8f; d.B3 = 0.4f; d.B4 = 0.6f; d.B5 = 0.3f;
  d.H0 = 4; d.H1 = 0.5f; d.H3 = 2; d.H4 = 2;
  d.C0 = 2.2f; d.C1 = 1.8f; d.C3 = 2.4f; d.f = 0.45f; d.F1 = 30; d.B = 0;
  return d;
}

// Each test runs in its own folder_, where RunGravity writes kGravityPage.
class GravityRun : public TempFolderTest {};

TEST_F(GravityRun, ExamplePageMatchesGoldenFile) {
  WallData d = Example();
  const WallOutcome out = RunGravity(d, folder_);
  ASSERT_TRUE(out.ok) << out.message;
  EXPECT_EQ(out.message, "已运算完毕，可进行游览或打印");
  EXPECT_EQ(d.RunOK, 1);
  EXPECT_EQ(d.BD, 3.0f);
  // Compared byte for byte, so any change in a number, spacing or line ending of the page fails
  // here.
  const std::string golden = FileBytes(fs::path(TEST_DATA_DIR) / "example_TL-1.out");
  EXPECT_EQ(FileBytes(folder_ / kGravityPage), golden);
  // A second run gives the same page and leaves the angles as entered.
  ASSERT_TRUE(RunGravity(d, folder_).ok);
  EXPECT_EQ(FileBytes(folder_ / kGravityPage), golden);
  // F1 and B stay in degrees after a run; a run that stored radians back into the data would fail
  // these checks.
  EXPECT_EQ(d.F1, 30.0f);
  EXPECT_EQ(d.B, 0.0f);
}

TEST_F(GravityRun, ComputingThenSavingWritesTheAnglesAsEntered) {
  WallData d = Example();
  d.B = 10;
  ASSERT_TRUE(RunGravity(d, folder_).ok);
  const fs::path file = folder_ / "wall.tl";
  ASSERT_TRUE(WriteWallProject(WallProgram::Gravity, file, d).ok);
  // The saved record ends with F1 and B as typed, 30 and 10, not as radians.
  EXPECT_NE(FileBytes(file).find(",30,10\r\n"), std::string::npos) << FileBytes(file);
}

TEST_F(GravityRun, RisingBackfillTakesTwoThirdsOfTheFrictionAngle) {
  WallData d = Example();
  d.B = 10;
  ASSERT_TRUE(RunGravity(d, folder_).ok);
  // With B = 10 the backfill rises, so the page shows the wall friction angle as two thirds of F1
  // = 30, that is 20.
  EXPECT_NE(FileBytes(folder_ / kGravityPage).find("a2= 20 (\xb6\xc8)\r\n"), std::string::npos);
}

TEST(GravityCompute, CrossChecks) {
  const WallData d = Example();
  GravityResults r;
  ASSERT_TRUE(ComputeGravity(d, &r).ok);
  // Foundation pressures average to the vertical load over the base.
  EXPECT_NEAR(r.SigmaA + r.SigmaA1, 2 * r.SV / r.BD, 1e-9);
  // Body and base-plate volumes equal the area of the drawn outline (after the run sets BD).
  WallData drawn = d;
  // The drawing needs BD, which Example leaves at 0, so the computed base width is copied in
  // first.
  drawn.BD = static_cast<float>(r.BD);
  const WallDrawing g = GravitySectionDrawing(drawn, draw::Target::Window);
  ASSERT_TRUE(g.ok);
  // Ten points, the first repeated as the last, close a nine-sided outline whose area can be
  // compared.
  ASSERT_EQ(g.outline.size(), 10u);
  EXPECT_NEAR(g.outline.front().x, g.outline.back().x, 1e-5);
  EXPECT_NEAR(g.outline.front().y, g.outline.back().y, 1e-5);
  EXPECT_NEAR(OutlineArea(g), r.VA + r.A2, 1e-5);
}

TEST_F(GravityRun, GuardWithoutProjectWritesNothing) {
  WallData d = Example();
  // Without an open project the run stops before computing: no page is written and BD keeps its 0.
  d.FileOK = 0;
  const WallOutcome out = RunGravity(d, folder_);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.title, "出错窗口");
  EXPECT_EQ(out.message, "文件未打开或其它错误，退出后纠正");
  EXPECT_FALSE(fs::exists(folder_ / kGravityPage));
  EXPECT_EQ(d.BD, 0.0f);
}

TEST_F(GravityRun, DataThatCannotBeComputedIsRefusedBeforeThePage) {
  struct Case {
    const char* what;
    void (*change)(WallData&);
    const char* named;
  } cases[] = {
      {"no back height", [](WallData& d) { d.H3 = 0; d.H4 = 0; }, "H3+H4"},
      {"no widths", [](WallData& d) { d.B0 = d.B1 = d.B2 = d.B3 = d.B4 = d.B5 = 0; }, "B0+B1"},
      {"no wall height", [](WallData& d) { d.H0 = 0; }, "H0"},
      {"no masonry weight", [](WallData& d) { d.C0 = 0; }, "C0"},
      {"no base-plate weight", [](WallData& d) { d.C3 = 0; }, "C3"},
      {"no backfill weight", [](WallData& d) { d.C1 = 0; }, "E"},
      {"backfill above friction angle", [](WallData& d) { d.B = 35; }, "F1"},
      {"angle not a number", [](WallData& d) { d.F1 = std::nanf(""); }, "F1"},
  };
  // A good run writes the page first, so each refused case can show that page left unchanged.
  WallData good = Example();
  ASSERT_TRUE(RunGravity(good, folder_).ok);
  const std::string page = FileBytes(folder_ / kGravityPage);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WallData d = Example();
    // RunOK and BD are preset so the test can see a refusal clear RunOK while BD keeps its 7.
    d.RunOK = 1;
    d.BD = 7;
    c.change(d);
    const WallOutcome out = RunGravity(d, folder_);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.title, "出错窗口");
    // The message names the input that blocks the computation, such as H0 or F1.
    EXPECT_NE(out.message.find(c.named), std::string::npos) << out.message;
    EXPECT_EQ(d.RunOK, 0);
    EXPECT_EQ(d.BD, 7.0f);
    EXPECT_EQ(FileBytes(folder_ / kGravityPage), page);
  }
}

}  // namespace
}  // namespace wall
