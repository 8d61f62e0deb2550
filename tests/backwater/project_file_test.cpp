// The project file: the records as written, the round trip, files of the bridge program and
// the files that must be refused with the line named.
#include "backwater/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "common/textfile.h"
#include "tests/backwater/fixtures.h"

namespace backwater {
namespace {

using testing::Example1;
using testing::TwoSections;

std::string Utf8Of(const Project& p) { return *common::GbkToUtf8(ProjectFileBytes(p)); }

TEST(ProjectFile, TwoSectionsWriteElevenLines) {
  EXPECT_EQ(Utf8Of(TwoSections()),
            "\"小河\",1,1,1.1,-0.33,34.8,0,\"7\"\r\n"
            "1\r\n"
            "1\r\n"
            "\"河口\"\r\n"
            "\"上游\",300,50,0.033\r\n"
            "34,45,0\r\n"
            "36,55,0\r\n"
            "35,35,0\r\n"
            "38,50,0\r\n"
            "5\r\n"
            "6\r\n");
}

// When main and side channels are split, each reach line gains a fifth field, the side roughness
// NL. The level lines then carry nonzero side widths.
TEST(ProjectFile, SplitReachLinesHoldTheSideRoughness) {
  const std::string text = Utf8Of(Example1());
  EXPECT_NE(text.find("\"甲村\",300,200,0.033,0.04\r\n"), std::string::npos);
  EXPECT_NE(text.find("39.75,38,14\r\n"), std::string::npos);
}

// Both checks are needed: parsing must give an equal Project, and writing that Project again must
// give byte-identical output.
TEST(ProjectFile, RoundTripGivesTheSameProject) {
  for (const Project& p : {TwoSections(), Example1()}) {
    std::string error;
    const auto back = ParseProjectFile(Utf8Of(p), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, p);
    EXPECT_EQ(ProjectFileBytes(*back), ProjectFileBytes(p));
  }
}

TEST(ProjectFile, SavedFileReadsBack) {
  const auto dir = std::filesystem::temp_directory_path() / "backwater_project_file_test";
  std::filesystem::create_directories(dir);
  const auto path = dir / "例一.Lia";
  std::string error;
  ASSERT_TRUE(SaveProjectFile(path, Example1(), &error)) << error;
  const auto back = LoadProjectFile(path, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, Example1());
  std::filesystem::remove_all(dir);
}

// The tail is record 7 followed by record 8. It is kept verbatim in Kept, including ".355", "1E1 ,
// 34" and the missing final line end. Writing it back reproduces the file read. Once Kept is
// cleared, the river part equals TwoSections.
TEST(ProjectFile, RecordsOfTheBridgeProgramAreKeptAndWrittenBackAsTheyWereRead) {
  // Records 7 and 8 as the bridge program writes them, with number forms of a hand-edited
  // file and a last line without its line end.
  const std::string tail = "\"6\"\r\n1,2\r\n1\r\n\"建桥\",.355,2,0.9\r\n10,34\r\n1E1 , 34";
  const std::string text = Utf8Of(TwoSections()) + tail;
  std::string error;
  const auto back = ParseProjectFile(text, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->Kept, tail);
  Project river = *back;
  river.Kept.clear();
  EXPECT_EQ(river, TwoSections());
  EXPECT_EQ(ProjectFileBytes(*back), *common::Utf8ToGbk(text));
  // Without structures record 7 alone is kept.
  const auto none = ParseProjectFile(Utf8Of(TwoSections()) + "\"7\"\r\n", &error);
  ASSERT_TRUE(none) << error;
  EXPECT_EQ(none->Kept, "\"7\"\r\n");
  // A Quarnel file keeps nothing, blank lines after its last record included, and is
  // written as it was.
  const auto plain = ParseProjectFile(Utf8Of(Example1()) + "\r\n\r\n", &error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(plain->Kept, "");
  EXPECT_EQ(ProjectFileBytes(*plain), ProjectFileBytes(Example1()));
}

// Side widths are written whatever the split answer, so BL survives the round trip. NL stays 0
// because an unsplit reach line has no fifth field.
TEST(ProjectFile, UnsplitFileKeepsItsSideWidths) {
  Project p = TwoSections();
  p.BL(0, 1) = 3;  // stored in the file whatever the split answer
  const auto back = ParseProjectFile(Utf8Of(p), nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->BL(0, 1), 3);
  EXPECT_EQ(back->NL[1], 0);
}

// One malformed file and the fragment its error message must contain.
struct BadFile {
  const char* name;
  std::string text;
  const char* says;  // part of the message
};

// Replaces only the first occurrence; `from` must be present, since std::string::replace throws
// std::out_of_range for a position past the end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(ProjectFile, BadFilesAreRefusedNamingTheLine) {
  const std::string good = Utf8Of(TwoSections());
  const std::vector<BadFile> cases = {
      {"ends early", good.substr(0, good.find("38,50,0")), "第 8 行提前结束"},
      {"not a number", Replace(good, "35,35,0", "35,x,0"), "第 8 行第 2 项不是数字"},
      {"negative N", Replace(good, "\"小河\",1,1", "\"小河\",-1,1"), "第 1 行"},
      {"too many cells", Replace(good, "\"小河\",1,1", "\"小河\",30000,30000"), "太大"},
      {"level count above MN", Replace(good, "1\r\n1\r\n\"河口\"", "1\r\n2\r\n\"河口\""),
       "第 3 行：第 1 断面的级数 M=2 不在 0 至 MN=1 之间"},
      {"negative level count", Replace(good, "1\r\n1\r\n\"河口\"", "-1\r\n1\r\n\"河口\""),
       "第 2 行"},
      {"quote in the name", Replace(good, "\"小河\"", "小\"河"), "第 1 行：工程名称不能含有双引号"},
      {"quote in a place", Replace(good, "\"上游\"", "上\"游"), "第 5 行：断面地点不能含有双引号"},
      {"negative reach length", Replace(good, "\"上游\",300", "\"上游\",-300"),
       "第 5 行：第 1 河段的长度 L=-300 不能为负数"},
      {"beyond single", Replace(good, "34,45,0", "34,1e39,0"), "超出单精度实数的范围"},
      // Every record a line of its own with exactly its fields.
      {"header of a frame file", Replace(good, "\"小河\",1,1,1.1,-0.33,34.8,0,\"7\"", "\"小河\",1,1,0"),
       "第 1 行只有 4 项，应有 8 项"},
      {"reach line short", Replace(good, "\"上游\",300,50,0.033", "\"上游\",300,50"),
       "第 5 行只有 3 项，应有 4 项"},
      {"level line long", Replace(good, "34,45,0", "34,45,0,1"), "第 6 行多于 3 项"},
      {"blank line", Replace(good, "35,35,0", "\r\n35,35,0"), "第 8 行是空行，应有 3 项"},
      {"last line long", Replace(good, "6\r\n", "6,7\r\n"), "第 11 行多于 1 项"},
      {"not a record 7", good + "1,2,3\r\n", "第 12 行多于 1 项"},
      {"more after record 7", good + "\"7\"\r\n5\r\n",
       "第 13 行：工程文件的记录到第 12 行已完，其后不应再有资料"},
      {"record 8 short", good + "\"6\"\r\n1,2\r\n1\r\n\"建桥\",0.355,2,0.9\r\n10,34\r\n",
       "文件在第 16 行提前结束"},
      {"more after record 8", good + "\"6\"\r\n0,2\r\n0\r\n", "第 14 行：工程文件的记录到第 13 行已完"},
  };
  // Each case must be refused, and the error text must contain the expected fragment.
  for (const BadFile& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseProjectFile(c.text, &error)) << c.name;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
  }
}

// A quote in a place name is refused before anything is written, so no file appears.
TEST(ProjectFile, NameThatTheFileCannotHoldIsNotWritten) {
  Project p = TwoSections();
  p.AA2[1] = "上\"游";
  std::string error;
  const auto path = std::filesystem::temp_directory_path() / "backwater_never_written.Lia";
  // Removing first makes the later exists check depend on this save alone.
  std::filesystem::remove(path);
  EXPECT_FALSE(SaveProjectFile(path, p, &error));
  EXPECT_NE(error.find("第 1 断面地点不能含有双引号"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(path));
  // A file saved before stays whole when a later save cannot be written.
  ASSERT_TRUE(SaveProjectFile(path, TwoSections(), &error));
  const auto before = common::ReadBytes(path);
  // An emoji cannot be encoded in the Chinese code page, so this save fails at a different point.
  // The earlier file's bytes must still be unchanged.
  p.AA2[1] = "\xF0\x9F\x98\x80";  // not in the Chinese code page
  EXPECT_FALSE(SaveProjectFile(path, p, &error));
  EXPECT_EQ(common::ReadBytes(path), before);
  std::filesystem::remove(path);
}

// Largest float, its negative, a tiny negative and the smallest denormal must survive the text
// form exactly, compared with operator== on the whole Project.
TEST(ProjectFile, ExtremeValuesReadBack) {
  Project p = TwoSections();
  p.L[1] = std::numeric_limits<float>::max();
  p.A = -std::numeric_limits<float>::max();
  p.Z0 = -1e-38f;
  p.Q[1] = std::numeric_limits<float>::denorm_min();
  const auto back = ParseProjectFile(Utf8Of(p), nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, p);
}

}  // namespace
}  // namespace backwater
