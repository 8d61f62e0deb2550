// The result tables of each kind against golden report files (GBK, CR LF), and the
// separators of the window copy under those of its header lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/reportline.h"
#include "common/textfile.h"
#include "open_channel/tables.h"

namespace open_channel {
namespace {

// A missing golden file fails the test and returns empty text, so the comparison fails too.
std::string Golden(const std::string& name) {
  auto bytes = common::ReadBytes(std::string(TEST_DATA_DIR) + "/" + name);
  EXPECT_TRUE(bytes.has_value()) << name;
  return bytes.value_or("");
}

// Only the kind and M of scheme s are set; the table is drawn from the given rows, not solved. The
// page is converted to GBK to match the golden bytes, and "not GBK" stands in when it cannot be
// converted.
std::string ReportTable(int kind, int s, Real M, const std::vector<Row>& rows) {
  Project p;
  p.E[s] = static_cast<Int>(kind);
  p.M[s] = M;
  common::ReportPage page;
  ReportOut out(page);
  WriteTable(out, Target::Report, p, s, rows);
  return common::Utf8ToGbk(page.Utf8()).value_or("not GBK");
}

struct GoldenCase {
  const char* file;
  int kind, scheme;
  Real M;
  std::vector<Row> rows;  // Qc, J, n, B, H, W, V
};

// Built once on first call and shared by the tests below; the kind2_empty case checks a table with
// no rows.
const std::vector<GoldenCase>& GoldenCases() {
  static const std::vector<GoldenCase> cases = {
      {"kind1.out", 1, 12, 1.5f, {{12.3456f, 0.0004f, 0.025f, 2.5f, 1.25f, 5.4321f, 0.9876f}}},
      {"kind2.out", 2, 2, 0.5f,
       {{9.9987f, 0.0015f, 0.0225f, 1.0f, 1.6543f, 3.0221f, 3.3081f},
        {9.9991f, 0.0015f, 0.0225f, 1.5f, 1.4012f, 3.0835f, 3.2427f},
        {123.4567f, 0.0015f, 0.0225f, 2.0f, 1.2345f, 3.2309f, 38.2111f}}},
      {"kind2_empty.out", 2, 7, 0.5f, {}},
      {"kind3.out", 3, 3, 0.0f,
       {{5.0003f, 0.001f, 0.02f, 0.4789f, 1.0f, 1.0f, 5.0003f},
        {5.0012f, 0.001f, 0.02f, 3.2101f, 1.5f, 4.8152f, 1.0386f}}},
      {"kind4.out", 4, 4, 1.0f, {{1.9445f, 0.001f, 0.02f, 2.0f, 1.0f, 2.0f, 0.97225f}}},
      {"kind5.out", 5, 5, 2.25f, {{3.3f, 0.000123f, 0.0225f, 1.5f, 1.1f, 2.9725f, 1.1102f}}},
      {"kind6.out", 6, 6, 2.25f, {{3.2999f, 0.000123f, 0.02251f, 1.5f, 1.1f, 2.9725f, 1.1101f}}},
  };
  return cases;
}

TEST(Tables, EachKindMatchesItsGoldenFile) {
  for (const GoldenCase& c : GoldenCases())
    EXPECT_EQ(ReportTable(c.kind, c.scheme, c.M, c.rows), Golden(c.file)) << c.file;
}

// Display columns (a Chinese or box-drawing character counting two) at which the table's
// column separators stand.
std::vector<int> SeparatorColumns(const std::string& utf8) {
  // Takes each character's byte length from its lead byte (4, 3, 2 or 1) and records the display
  // column, counted from 1, at each listed separator. Example: "┃ab┃" gives 1 and 5 when ┃ is two
  // columns wide.
  std::vector<int> cols;
  int col = 1;
  size_t i = 0;
  while (i < utf8.size()) {
    size_t len = 1;
    const unsigned char c = utf8[i];
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    const std::string ch = utf8.substr(i, len);
    if (ch == "┃" || ch == "│" || ch == "┠" || ch == "┬" || ch == "╂" || ch == "┨" ||
        ch == "┼")
      cols.push_back(col);
    col += common::DisplayWidth(ch);
    i += len;
  }
  return cols;
}

// Each row of the window copy must put its separators in the same columns as the header rule.
TEST(Tables, WindowRowsStandUnderTheHeaderSeparators) {
  for (const GoldenCase& c : GoldenCases()) {
    Project p;
    p.E[c.scheme] = static_cast<Int>(c.kind);
    p.M[c.scheme] = c.M;
    WindowOut out;
    WriteTable(out, Target::Window, p, c.scheme, c.rows);
    const std::vector<std::string> lines = out.PlainLines();
    // Lead line, title, seven header lines, the rows, the bottom rule.
    ASSERT_EQ(lines.size(), 2 + 7 + c.rows.size() + 1) << c.file;
    // Index 4 is the third header line, after the lead line and the title.
    const std::vector<int> header = SeparatorColumns(lines[2 + 2]);  // "┠───┬…┨"
    ASSERT_EQ(header.size(), 8u);
    for (size_t r = 0; r < c.rows.size(); ++r)
      EXPECT_EQ(SeparatorColumns(lines[9 + r]), header) << c.file << " row " << r;
    // The window's columns of the separators after the first cell onwards.
    const std::vector<int> expected = {5, 17, 29, 41, 53, 65, 77, 89};
    EXPECT_EQ(header, expected);
  }
}

// Only kinds 5 and 6 name the scheme number in the window lead line. Kind 1's lead has one leading
// space fewer than those of kinds 2 to 4.
TEST(Tables, WindowLeadLines) {
  struct Case {
    int kind, scheme;
    const char* lead;
  } cases[] = {
      {1, 3, "  本方案计算成果："},
      {2, 3, "   本方案计算成果："},
      {3, 3, "   本方案计算成果："},
      {4, 3, "   本方案计算成果："},
      {5, 12, "本方案 (第 12 方案) 计算成果："},
      {6, 3, "本方案 (第 3 方案) 计算成果："},
  };
  for (const Case& c : cases) {
    Project p;
    p.E[c.scheme] = static_cast<Int>(c.kind);
    WindowOut out;
    WriteTable(out, Target::Window, p, c.scheme, {});
    EXPECT_EQ(out.PlainLines().at(0), c.lead);
  }
}

// Kinds 0 and 7 write nothing, even when given a row.
TEST(Tables, UnknownKindWritesNothing) {
  EXPECT_EQ(ReportTable(0, 1, 1, {}), "");
  EXPECT_EQ(ReportTable(7, 1, 1, {Row{}}), "");
}

}  // namespace
}  // namespace open_channel
