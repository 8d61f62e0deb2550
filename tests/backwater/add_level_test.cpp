// The add-a-level tool's computation: the proposals continue the top two levels, the tables
// grow around the new level, and the replies that would break the tables are refused.
#include "backwater/add_level.h"

#include <gtest/gtest.h>

#include "backwater/project_file.h"
#include "common/textfile.h"
#include "tests/backwater/fixtures.h"

namespace backwater {
namespace {

// Section 1 with top levels 10 and 11 m, main widths 20 and 24, side widths 5 and 7.
Project Raisable() {
  Project p = testing::Header("加高", 2, 3, 1, 0, 9, kYes);
  testing::SetSection(p, 0, {{8, 30, 4}, {9, 32, 5}, {10, 34, 6}, {12, 36, 8}}, 5);
  testing::SetSection(p, 1, {{9, 18, 4}, {10, 20, 5}, {11, 24, 7}}, 6);
  testing::SetSection(p, 2, {{9.5f, 18, 4}, {10.5f, 20, 5}}, 6);
  testing::SetReach(p, 1, "甲", 100, 10, 0.03f, 0.04f);
  testing::SetReach(p, 2, "乙", 100, 10, 0.03f, 0.04f);
  return p;
}

TEST(AddLevel, ProposalsContinueTheTopTwoLevels) {
  LevelProposal r;
  ASSERT_TRUE(ProposeLevel(Raisable(), 1, 0.5, &r, nullptr));
  EXPECT_EQ(r.level, 3);
  EXPECT_EQ(r.z, 11.5f);
  EXPECT_EQ(r.by, 26);
  EXPECT_EQ(r.bl, 8);
}

TEST(AddLevel, SectionBelowTheHighestKeepsMN) {
  Project p = Raisable();
  const Project before = p;
  AppendLevel(p, 1, 11.5f, 26, 8);
  EXPECT_EQ(p.MN, 3);
  EXPECT_EQ(p.M[1], 3);
  EXPECT_EQ(p.Z(1, 3), 11.5f);
  EXPECT_EQ(p.BY(1, 3), 26);
  EXPECT_EQ(p.BL(1, 3), 8);
  for (int i : {0, 2})
    for (int j = 0; j <= before.Top(i); ++j) EXPECT_EQ(p.Z(i, j), before.Z(i, j));
  EXPECT_EQ(p.Wy(1, 0), 6);
}

TEST(AddLevel, SectionAtTheHighestGrowsEveryTable) {
  Project p = Raisable();
  LevelProposal r;
  ASSERT_TRUE(ProposeLevel(p, 0, 1, &r, nullptr));
  AppendLevel(p, 0, r.z, r.by, r.bl);
  EXPECT_EQ(p.MN, 4);
  EXPECT_EQ(p.Z.Levels(), 5);
  EXPECT_EQ(p.Z(0, 4), 13);
  EXPECT_EQ(p.BY(0, 4), 37);
  EXPECT_EQ(p.Z(2, 1), 10.5f);
  // Raised twice: the second pass starts from the new top two levels.
  ASSERT_TRUE(ProposeLevel(p, 0, 1, &r, nullptr));
  EXPECT_EQ(r.level, 5);
  EXPECT_EQ(r.by, 38);
  // The file written afterwards reads back to the same project.
  EXPECT_EQ(*ParseProjectFile(*common::GbkToUtf8(ProjectFileBytes(p)), nullptr), p);
}

TEST(AddLevel, RepliesThatWouldBreakTheTablesAreRefused) {
  Project p = Raisable();
  p.M[2] = 0;
  struct Case {
    int section;
    double h;
    const char* says;
  };
  const Case cases[] = {{3, 0.5, "断面号 3 不在 0 至 2 之间"}, {-1, 0.5, "不在 0 至 2 之间"},
                        {2, 0.5, "只有一级"},                {1, 0, "加高的高度须大于 0"},
                        {1, -0.5, "加高的高度须大于 0"},     {1, 1e39, "超出单精度实数的范围"}};
  for (const Case& c : cases) {
    LevelProposal r;
    std::string why;
    EXPECT_FALSE(ProposeLevel(p, c.section, c.h, &r, &why)) << c.says;
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
  }
  p.Z(1, 2) = p.Z(1, 1);
  std::string why;
  LevelProposal r;
  EXPECT_FALSE(ProposeLevel(p, 1, 0.5, &r, &why));
  EXPECT_NE(why.find("最高两级的高程相同"), std::string::npos);
  EXPECT_NE(NewLevelProblem(Raisable(), 1, 11, 26, 8).find("须高于现最高级的 11"), std::string::npos);
  EXPECT_NE(NewLevelProblem(Raisable(), 1, 12, -1, 8).find("不能为负数"), std::string::npos);
  EXPECT_EQ(NewLevelProblem(Raisable(), 1, 12, 0, 0), "");
}

}  // namespace
}  // namespace backwater
