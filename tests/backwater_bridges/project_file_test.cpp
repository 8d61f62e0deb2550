// Pellisk's project file: records 7 and 8 after the river's records, the round trip, a file
// written by Quarnel, and structure records that are refused with their line named.
#include "backwater_bridges/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>
#include <iostream>

#include "backwater/project_file.h"
#include "common/textfile.h"
#include "tests/backwater_bridges/fixtures.h"

using namespace backwater_bridges;
using namespace backwater_bridges::testing;

namespace {

std::string Utf8Of(const Project& p) {
  common::RecordWriter w;
  WriteRecords(w, p);
  return w.Utf8();
}

// Records 1 to 6 as Quarnel writes them.
std::string RiverText(const backwater::Project& p) {
  return *common::GbkToUtf8(backwater::ProjectFileBytes(p));
}

// The text after record 6 (the river's records as Quarnel writes them).
std::string Appended(const Project& p) { return Utf8Of(p).substr(RiverText(p).size()); }

Project TwoStructures() {
  Project p = FromRiver(backwater::testing::TwoSections());
  p.Bridge = backwater::kYes;
  p.K4 = 2;
  p.MCC = 3;
  p.DimensionStructures();
  SetStructure(p, 1, 1, kBridgeKind, 0.355f, 0.9f, {{10, 35.2f}, {12.5f, 35}, {10, 35.2f}});
  SetStructure(p, 2, 0, kWeirKind, 0.4f, 0.95f, {{40, 34.5f}});
  return p;
}

}  // namespace

TEST(ProjectFile, StructureRecordsFollowTheRiver) {
  EXPECT_EQ(Appended(TwoStructures()),
            "\"6\"\r\n"
            "2,3\r\n"
            "1\r\n"
            "0\r\n"
            "\"建桥\",0.355,3,0.9\r\n"
            "10,35.2\r\n"
            "12.5,35\r\n"
            "10,35.2\r\n"
            "\"建陂桥\",0.4,1,0.95\r\n"
            "40,34.5\r\n");
  Project none = TwoStructures();
  none.Bridge = backwater::kNo;
  EXPECT_EQ(Appended(none), "\"7\"\r\n");
  Project empty = TwoStructures();
  empty.K4 = 0;
  empty.DimensionStructures();
  EXPECT_EQ(Appended(empty), "\"6\"\r\n0,3\r\n");
}

TEST(ProjectFile, RoundTripGivesTheSameProject) {
  Project none = FromRiver(backwater::testing::Example1());
  none.Bridge = backwater::kNo;
  for (const Project& p : {TwoStructures(), ExampleWithStructures(), none}) {
    std::string error;
    const auto back = ParseProjectFile(Utf8Of(p), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, p);
  }
}

TEST(ProjectFile, SavedFileReadsBackAndQuarnelReadsItsRiver) {
  const auto dir = std::filesystem::temp_directory_path() / "pellisk_project_file_test";
  std::filesystem::create_directories(dir);
  const auto path = dir / "桥.Lia";
  std::string error;
  ASSERT_TRUE(SaveProjectFile(path, TwoStructures(), &error)) << error;
  const auto back = LoadProjectFile(path, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, TwoStructures());
  // Quarnel reads the river and keeps the structure records: saved by Quarnel, the file is
  // the same byte for byte, and still Pellisk's.
  const auto river = backwater::LoadProjectFile(path, &error);
  ASSERT_TRUE(river) << error;
  backwater::Project plain = *river;
  plain.Kept.clear();
  EXPECT_EQ(plain, backwater::testing::TwoSections());
  const auto bytes = common::ReadBytes(path);
  ASSERT_TRUE(backwater::SaveProjectFile(path, *river, &error)) << error;
  EXPECT_EQ(common::ReadBytes(path), bytes);
  EXPECT_EQ(*LoadProjectFile(path, &error), TwoStructures());
  std::filesystem::remove_all(dir);
}

// Every project file of the other programs among the tests' files: the frame's and the
// culvert's "*.Txt", the walls' "*.tl" and "*.dat", Tamsery's "*.Dat".
std::vector<std::filesystem::path> OtherProgramsFiles() {
  const std::filesystem::path tests = std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path();
  std::vector<std::filesystem::path> files;
  for (const char* folder :
       {"frame/data", "gravity_wall/data", "balance_wall/data", "fuzz/seeds/culvert",
        "fuzz/seeds/vintrel", "fuzz/seeds/ostrake", "fuzz/seeds/tamsery",
        "fuzz/regressions/frame", "fuzz/regressions/culvert", "fuzz/regressions/vintrel",
        "fuzz/regressions/ostrake", "fuzz/regressions/tamsery"})
    for (const auto& entry : std::filesystem::directory_iterator(tests / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".out") files.push_back(entry.path());
    }
  return files;
}

TEST(ProjectFile, OtherProgramsFilesAreNotRiverProjects) {
  const auto files = OtherProgramsFiles();
  ASSERT_GE(files.size(), 15u);
  for (const auto& path : files) {
    const auto before = common::ReadBytes(path);
    std::string quarnel, pellisk;
    EXPECT_FALSE(backwater::LoadProjectFile(path, &quarnel)) << path;
    EXPECT_FALSE(LoadProjectFile(path, &pellisk)) << path;
    EXPECT_NE(quarnel.find("行"), std::string::npos) << path << ": " << quarnel;
    EXPECT_NE(pellisk.find("行"), std::string::npos) << path << ": " << pellisk;
    EXPECT_EQ(common::ReadBytes(path), before) << path;
  }
}

TEST(ProjectFile, QuarnelFileIsARiverWithoutStructures) {
  const std::string quarnel = RiverText(backwater::testing::Example1());
  std::string error;
  const auto p = ParseProjectFile(quarnel, &error);
  ASSERT_TRUE(p) << error;
  EXPECT_FALSE(p->HasStructures());
  EXPECT_EQ(p->Bridge, "7");
  EXPECT_EQ(static_cast<const backwater::Project&>(*p), backwater::testing::Example1());
}

TEST(ProjectFile, BadStructureRecordsAreRefusedNamingTheLine) {
  // Record 7 stands on line 12 of a two-section file, the head of record 8 on line 13.
  const std::string river = RiverText(backwater::testing::TwoSections());
  struct Case { const char* tail; const char* names; };
  const Case cases[] = {
      {"\"6\"\r\n-1,2\r\n", "第 13 行"},                    // negative structure count
      {"\"6\"\r\n1,-2\r\n", "第 13 行"},                    // negative span count
      {"\"6\"\r\n1,2\r\n2\r\n", "第 14 行"},                // section 2 of a river of 0..1
      {"\"6\"\r\n1,2\r\n-1\r\n", "第 14 行"},
      {"\"6\"\r\n1,2\r\n1\r\n\"建桥\",0.355,3,0.9\r\n", "第 15 行"},  // 3 spans, MCC 2
      {"\"6\"\r\n1,2\r\n1\r\n\"建桥\",0.355,2,0.9\r\n10,35\r\n", "第 16 行"},  // ends early
      {"\"6\"\r\n1000,1000\r\n", "第 13 行"},               // too many cells
      {"\"6\"\r\n1,2\r\n1\r\n\"建桥\",-0.355,2,0.9\r\n10,35\r\n10,35\r\n",
       "第 15 行：第 1 座栏河建筑物的流量系数 M=-0.355 不能为负数"},
      {"\"6\"\r\n1,2\r\n1\r\n\"建桥\",0.355,2,-0.9\r\n10,35\r\n10,35\r\n",
       "第 15 行：第 1 座栏河建筑物的侧收缩系数 EE1=-0.9 不能为负数"},
      {"\"6\"\r\n1,2\r\n1\r\n\"建桥\",0.355,2,0.9\r\n10,35\r\n-10,35\r\n",
       "第 17 行：第 1 座栏河建筑物的第 2 跨宽度 B=-10 不能为负数"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseProjectFile(river + c.tail, &error)) << c.tail;
    EXPECT_NE(error.find(c.names), std::string::npos) << c.tail << ": " << error;
  }
}
