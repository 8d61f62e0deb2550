// The balance-weight wall computation: the worked example and its BD = 2.7 variant against
// golden pages, independent cross-checks, and the refusals that keep a page from being written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "balance_wall/balance_core.h"
#include "balance_wall/balance_geometry.h"
#include "common/textfile.h"
#include "tests/wall/wall_test_support.h"
#include "wall/coulomb.h"
#include "wall/wall_run.h"

namespace wall {
namespace {

namespace fs = std::filesystem;

WallData Example() {
  WallData d;
  d.FileOK = 1;
  d.C = "衡重例题";
  d.B0 = 0.5f; d.B1 = 0.8f; d.B2 = 0.5f; d.B3 = 0.6f; d.B4 = 0.8f; d.B5 = 1; d.BD = 3;
  d.H0 = 6; d.H1 = 0.6f; d.H2 = 2; d.H3 = 1.5f; d.H4 = 2.5f;
  d.C0 = 2.2f; d.C1 = 1.8f; d.C2 = 1.9f; d.C3 = 2.4f;
  d.f = 0.45f; d.F1 = 30; d.F2 = 35; d.B = 0;
  return d;
}

class BalanceRun : public TempFolderTest {};

TEST_F(BalanceRun, ExamplePagesMatchGoldenFiles) {
  struct Case {
    float BD;
    const char* page1;
    const char* page2;
  } cases[] = {
      {3.0f, "example_Tt-1-1.out", "example_Tt-1-2.out"},
      {2.7f, "example_bd27_Tt-1-1.out", "example_bd27_Tt-1-2.out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page2);
    WallData d = Example();
    d.BD = c.BD;
    const WallData before = d;
    const WallOutcome out = RunBalance(d, folder_);
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_EQ(out.message, "已运算完毕,可进行浏览或打印");
    EXPECT_EQ(d.RunOK, 1);
    EXPECT_EQ(FileBytes(folder_ / kBalancePage1), FileBytes(fs::path(TEST_DATA_DIR) / c.page1));
    EXPECT_EQ(FileBytes(folder_ / kBalancePage2), FileBytes(fs::path(TEST_DATA_DIR) / c.page2));
    // The block is not changed: the angles stay as entered.
    EXPECT_EQ(d.F1, before.F1);
    EXPECT_EQ(d.F2, before.F2);
    EXPECT_EQ(d.B, before.B);
    EXPECT_EQ(d.BD, before.BD);
  }
}

TEST(BalanceCompute, ExampleValuesAndCrossChecks) {
  const WallData d = Example();
  BalanceResults r;
  ASSERT_TRUE(ComputeBalance(d, &r).ok);
  auto r3 = [](double v) { return std::floor(1000 * v + 0.5) / 1000; };
  EXPECT_DOUBLE_EQ(r3(r.delta1 * kDegPerRad), 20);
  EXPECT_DOUBLE_EQ(r3(r.delta2 * kDegPerRad), 8.75);
  EXPECT_TRUE(r.hasEE);
  EXPECT_TRUE(r.bStress);
  EXPECT_TRUE(r.fStress);
  // Foundation pressures average to the vertical load over the base.
  EXPECT_NEAR(r.SigmaA + r.SigmaA1, 2 * r.VA / d.BD, 1e-9);
  // Masonry and base-plate areas equal the area of the drawn outline.
  const WallDrawing g = BalanceSectionDrawing(d, draw::Target::Window);
  ASSERT_TRUE(g.ok);
  EXPECT_NEAR(OutlineArea(g), r.A1 + r.A2, 1e-5);
}

TEST_F(BalanceRun, GuardWithoutProjectWritesNothing) {
  WallData d = Example();
  d.FileOK = 0;
  const WallOutcome out = RunBalance(d, folder_);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.title, "出错窗口");
  EXPECT_EQ(out.message, "文件未打开或其它错误，退出后纠正");
  EXPECT_FALSE(fs::exists(folder_ / kBalancePage1));
  EXPECT_EQ(d.RunOK, 0);
}

TEST_F(BalanceRun, DataThatCannotBeComputedIsRefusedBeforeAnyPage) {
  struct Case {
    const char* what;
    void (*change)(WallData&);
    const char* named;  // a piece of the message
  } cases[] = {
      {"no back slope", [](WallData& d) { d.H3 = 0; d.H4 = 0; }, "H3+H4"},
      {"no reversed back", [](WallData& d) { d.H2 = 0; }, "H2"},
      {"no wall height", [](WallData& d) { d.H0 = 0; }, "H0"},
      {"no base", [](WallData& d) { d.BD = 0; }, "BD"},
      {"no masonry weight", [](WallData& d) { d.C0 = 0; }, "C0"},
      {"no base-plate weight", [](WallData& d) { d.C3 = 0; }, "C3"},
      {"no excavation soil", [](WallData& d) { d.C2 = 0; }, "P2+P4"},
      {"backfill above friction angle", [](WallData& d) { d.B = 40; }, "F1"},
      {"lower back undefined", [](WallData& d) { d.F1 = 45; d.F2 = 20; d.B = 30; }, "F2"},
      {"angle not a number", [](WallData& d) { d.F1 = std::nanf(""); }, "F1"},
      {"no platform beyond a flush base", [](WallData& d) { d.BD = 2.7f; d.B5 = 0; },
       "B1+B0+B3+B4+B5-BD"},
  };
  // An earlier good run leaves pages behind; a refused run must not touch them.
  WallData good = Example();
  ASSERT_TRUE(RunBalance(good, folder_).ok);
  const std::string page1 = FileBytes(folder_ / kBalancePage1);
  const std::string page2 = FileBytes(folder_ / kBalancePage2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WallData d = Example();
    d.RunOK = 1;
    c.change(d);
    const WallOutcome out = RunBalance(d, folder_);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.title, "出错窗口");
    EXPECT_NE(out.message.find(c.named), std::string::npos) << out.message;
    EXPECT_EQ(d.RunOK, 0);
    EXPECT_EQ(FileBytes(folder_ / kBalancePage1), page1);
    EXPECT_EQ(FileBytes(folder_ / kBalancePage2), page2);
  }
}

// The computation menu's frame both programs run through: the pages as one set, then the flag.
TEST_F(BalanceRun, SharedRunWritesThePagesTogetherOrNone) {
  auto twoPages = [](std::vector<WallPage>* pages) {
    pages->push_back({"a.out", "first\r\n"});
    pages->push_back({"b.out", "second\r\n"});
    return WallOutcome{true, "", ""};
  };
  WallData d;
  d.FileOK = 1;
  WallOutcome out = RunWall(d, folder_, twoPages, "done");
  EXPECT_TRUE(out.ok);
  EXPECT_EQ(out.message, "done");
  EXPECT_EQ(d.RunOK, 1);
  EXPECT_EQ(FileBytes(folder_ / "a.out"), "first\r\n");
  EXPECT_EQ(FileBytes(folder_ / "b.out"), "second\r\n");

  // The first page's name taken by a folder: the run fails there and the second is not written.
  const fs::path other = folder_ / "other";
  fs::create_directories(other / "a.out");
  out = RunWall(d, other, twoPages, "done");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.title, "出错窗口");
  EXPECT_EQ(out.message.rfind("成果文件写入出错：", 0), 0u) << out.message;
  EXPECT_EQ(d.RunOK, 0);
  EXPECT_FALSE(fs::exists(other / "b.out"));

  // The second page's name taken by a folder: the first page on disk stays the earlier run's.
  const fs::path pair = folder_ / "pair";
  fs::create_directories(pair / "b.out");
  std::ofstream(pair / "a.out", std::ios::binary) << "earlier\r\n";
  out = RunWall(d, pair, twoPages, "done");
  EXPECT_FALSE(out.ok);
  EXPECT_NE(out.message.find("b.out"), std::string::npos) << out.message;
  EXPECT_EQ(d.RunOK, 0);
  EXPECT_EQ(FileBytes(pair / "a.out"), "earlier\r\n");

  // A refused computation writes nothing and clears the flag.
  d.RunOK = 1;
  const fs::path third = folder_ / "third";
  fs::create_directories(third);
  out = RunWall(
      d, third, [](std::vector<WallPage>*) { return WallOutcome{false, "出错窗口", "refused"}; },
      "done");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.message, "refused");
  EXPECT_EQ(d.RunOK, 0);
  EXPECT_TRUE(fs::is_empty(third));
}

TEST(BalanceCompute, EccentricityEqualToASixthPrintsTheEccentricityLine) {
  BalanceResults r;
  r.bB = 0.6;
  r.Eb = 0.1;  // exactly bB / 6
  r.bStress = false;
  r.bF = 1.2;
  r.Ef = 0.2;
  r.fStress = false;
  const std::string page = BalancePage2(r);
  EXPECT_NE(page.find("         1.合力偏心距              Ea= .1 (若少于B/6= .1 则断面不出现拉力)\r\n"),
            std::string::npos);
  EXPECT_NE(page.find("         2.合力偏心距              Ef= .2 (若少于B/6= .2 则断面不出现拉力)\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace wall
