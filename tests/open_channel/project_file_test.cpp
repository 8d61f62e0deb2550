// The project file: its exact form, the round trip, bad files refused with the line named,
// names that cannot be stored, and saves that never leave a broken file.
#include <gtest/gtest.h>

#include <string>

#include "common/textfile.h"
#include "open_channel/project_file.h"
#include "tests/open_channel/fixtures.h"

namespace open_channel {
namespace {

using testing::Field;
using testing::TempFolder;
using P = Project;

// Converts UTF-8 test text to the GBK bytes the file holds; value() assumes the conversion
// succeeded, so every literal passed here must have a GBK form.
std::string Gbk(const std::string& utf8) { return common::Utf8ToGbk(utf8).value(); }

// A project with NS of zero is written as the quoted name, a comma and the count, ended by CR LF,
// with no scheme lines after it.
TEST(ProjectFile, ProjectWithoutSchemesIsOneLine) {
  Project p;
  p.Mane = "渠道一号";
  EXPECT_EQ(ProjectFileBytes(p), Gbk("\"渠道一号\",0\r\n"));
}

// The fields get 1 to 15 in the listed order, so the expected line shows the order the file stores
// them in, after the kind 4. J and n are then overwritten to show a fraction and a negative value
// written as 0.5 and -2.25.
TEST(ProjectFile, SchemeLineHoldsKindThenFifteenReals) {
  Project p;
  p.Mane = "A";
  p.NS = 1;
  p.E[1] = 4;
  const Field fields[] = {&P::M, &P::Q, &P::Qc, &P::J, &P::n, &P::B, &P::B1, &P::B2,
                          &P::H, &P::H1, &P::H2, &P::V, &P::V0, &P::F, &P::W};
  Real v = 1;
  for (Field f : fields) (p.*f)[1] = v++;
  p.J[1] = 0.5f;
  p.n[1] = -2.25f;
  EXPECT_EQ(ProjectFileBytes(p),
            "\"A\",1\r\n4,1,2,3,0.5,-2.25,6,7,8,9,10,11,12,13,14,15\r\n");
}

// Builds three schemes whose fields cycle through eight reals: a repeating binary fraction, a tiny
// value, a negative value, a large value, one near the float maximum and zero. The name holds a
// space and a comma to check quoting.
Project Sample() {
  Project p;
  p.Mane = "渠道 1, 二期";
  p.NS = 3;
  const Field fields[] = {&P::M, &P::Q, &P::Qc, &P::J, &P::n, &P::B, &P::B1, &P::B2,
                          &P::H, &P::H1, &P::H2, &P::V, &P::V0, &P::F, &P::W};
  const Real values[] = {0.1f, 1.0f / 3, 1e-7f, -2.5f, 123456.7f, 0.0004f, 3.4028e38f, 0};
  int k = 0;
  for (int s = 1; s <= 3; ++s) {
    p.E[s] = static_cast<Int>(s == 3 ? 9 : s);  // a kind outside 1..6 is kept as stored
    // k runs from 0 to 44 over 3 × 15 fields. Scheme 1 starts at values[0], scheme 2's first field
    // gets values[15 % 8] = values[7] = 0, and scheme 3's first field gets values[30 % 8] =
    // values[6].
    for (Field f : fields) (p.*f)[s] = values[k++ % 8];
  }
  return p;
}

// Saving then loading must give back the name, the count, the kinds and every real, compared with
// ==, so each float's text form must round-trip. The last check also requires the loaded project
// to write the same bytes.
TEST(ProjectFile, RoundTripKeepsEveryValue) {
  TempFolder dir;
  const auto path = dir.path() / "工程.Dat";
  const Project p = Sample();
  std::string error;
  ASSERT_TRUE(SaveProjectFile(path, p, &error)) << error;
  const auto back = LoadProjectFile(path, &error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(back->Mane, p.Mane);
  EXPECT_EQ(back->NS, p.NS);
  EXPECT_EQ(back->E, p.E);
  for (Field f : {&P::M, &P::Q, &P::Qc, &P::J, &P::n, &P::B, &P::B1, &P::B2, &P::H, &P::H1,
                  &P::H2, &P::V, &P::V0, &P::F, &P::W})
    EXPECT_EQ((*back).*f, p.*f);
  EXPECT_EQ(ProjectFileBytes(*back), ProjectFileBytes(p));
}

// Each case is wrong in one place, and the error must name that line or item. The cases are: empty
// content, counts of 101 and -1, a missing scheme line, a non-number, 1e39 (beyond float range), a
// kind of 99999, and a name with an unpaired quote.
TEST(ProjectFile, BadFileIsRefusedNamingTheLine) {
  const std::string good = "1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\r\n";
  struct Case {
    std::string content;
    const char* where;
  } cases[] = {
      {"", "第 1 行"},
      {"\"a\",101\r\n", "第 1 行"},
      {"\"a\",-1\r\n", "第 1 行"},
      {"\"a\",2\r\n" + good, "第 2 行"},
      {"\"a\",2\r\n" + good + "1,1,x,3,4,5,6,7,8,9,10,11,12,13,14,15\r\n", "第 3 行第 3 项"},
      {"\"a\",1\r\n1,1,1e39,3,4,5,6,7,8,9,10,11,12,13,14,15\r\n", "第 2 行第 3 项"},
      {"\"a\",1\r\n99999,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\r\n", "第 2 行第 1 项"},
      {"a\"b,1\r\n" + good, "第 1 行：工程名称中不能有双引号"},  // a save would refuse it
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseProjectFile(c.content, &error).has_value()) << c.content;
    EXPECT_NE(error.find(c.where), std::string::npos) << c.content << " → " << error;
  }
  std::string error;
  // The same scheme line is accepted once the first line is well formed.
  EXPECT_TRUE(ParseProjectFile("\"a\",1\r\n" + good, &error).has_value()) << error;
}

// A path with no file behind it must fail with a message, not give an empty project.
TEST(ProjectFile, MissingFileIsReported) {
  TempFolder dir;
  std::string error;
  EXPECT_FALSE(LoadProjectFile(dir.path() / "none.Dat", &error).has_value());
  EXPECT_FALSE(error.empty());
}

TEST(ProjectFile, NamesTheFileCannotHold) {
  // A quote, CR, LF or a character outside GBK makes a name unstorable; an empty name, or one with
  // spaces, commas and brackets, is accepted.
  for (const char* bad : {"a\"b", "a\nb", "a\rb", "渠道😀"})
    EXPECT_TRUE(ProjectNameProblem(bad).has_value()) << bad;
  for (const char* good : {"", "渠道 1, 二期", "Canal (B)"})
    EXPECT_FALSE(ProjectNameProblem(good).has_value()) << good;
}

// A save refused for its name must leave the earlier file byte for byte, and a save into a folder
// that does not exist must also report an error.
TEST(ProjectFile, FailedSaveLeavesTheOldFile) {
  TempFolder dir;
  const auto path = dir.path() / "a.Dat";
  Project p = Sample();
  std::string error;
  ASSERT_TRUE(SaveProjectFile(path, p, &error));
  const auto before = common::ReadBytes(path);
  p.Mane = "名称\"引号";
  EXPECT_FALSE(SaveProjectFile(path, p, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(common::ReadBytes(path), before);
  error.clear();
  EXPECT_FALSE(SaveProjectFile(dir.path() / "no-such-folder" / "a.Dat", Sample(), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace open_channel
