// Report pages 1 and 2: the help example byte for byte against its golden pages, and the
// line forms of the worked numbers (fields, masks, tab stops, empty rows).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/textfile.h"
#include "frame/compute.h"
#include "frame/report.h"
#include "tests/common/format_reference.h"
#include "tests/frame/frame_builder.h"

namespace {

namespace fs = std::filesystem;
using frame::kDown;
using frame::kLeft;
using frame::kRight;
using frame::kUp;

std::vector<std::string> Lines(const common::ReportPage& page) {
  std::vector<std::string> out;
  std::string all = page.Utf8(), line;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') {
      out.push_back(line);
      line.clear();
      ++i;
    } else {
      line.push_back(all[i]);
    }
  }
  return out;
}

bool Contains(const std::vector<std::string>& lines, const std::string& want) {
  for (const auto& l : lines)
    if (l == want) return true;
  return false;
}

TEST(Report, HelpExamplePagesMatchTheirGoldenFiles) {
  frame::Project p = frametest::MakeProject(frametest::HelpExample());
  const fs::path dir = fs::temp_directory_path() / "frame_report_golden";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const frame::ComputeReport r = frame::ComputeAndReport(p, dir);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "已运算完毕,可进行浏览或打印");
  for (const char* page : {"QX-1a.out", "QX-1b.out"}) {
    auto got = common::ReadBytes(dir / page);
    auto want = common::ReadBytes(fs::path(TEST_DATA_DIR) / (std::string("example_") + page));
    ASSERT_TRUE(got && want) << page;
    EXPECT_TRUE(*got == *want) << page << " differs from its golden file";
  }
  // A second Compute rewrites both pages the same way.
  ASSERT_TRUE(frame::ComputeAndReport(p, dir).ok);
  EXPECT_EQ(*common::ReadBytes(dir / "QX-1b.out"),
            *common::ReadBytes(fs::path(TEST_DATA_DIR) / "example_QX-1b.out"));
  fs::remove_all(dir);
}

// A frame of 3 storeys and 4 rows with hand-set values for the line forms.
struct Page1Fixture : ::testing::Test {
  frame::Project p;
  frame::Analysis a;
  void SetUp() override {
    p.ProjectName = "某闸";
    p.Resize(3, 4);
    p.L1(1) = 6;
    p.L1(2) = 0.45f;
    p.L1(3) = 4.5f;
    p.H1(1) = 3.6f;
    p.H1(2) = 3.3f;
    p.H1(3) = 3;
    p.MS(1) = 12;
    p.MS(2) = 3.3f;
    a.Stiffness.Resize(12);
    a.Factor.Resize(12);
    a.SFC.Resize(12);
    a.MR.Resize(12);
    a.Stiffness(7, kDown) = 0.0009f;
    a.Factor(7, kUp) = 1;
    a.MR(7, kRight) = -1.23456f;
    p.B2(7, kDown) = 0.3f;
    p.H2(7, kDown) = 0.4f;
    p.H2(7, kRight) = 0.5f;  // node 7 is in row 3: an inner row, full row
    p.H2(5, kRight) = 0;     // node 5 is in row 1 without a right beam: empty factor row
  }
};

TEST_F(Page1Fixture, FieldsMasksAndTabStops) {
  const auto lines = Lines(frame::Page1(p, a));
  EXPECT_TRUE(Contains(lines, "        ***         某闸工程框架结构计算       ***   "));
  EXPECT_TRUE(Contains(lines, "           框架层数      N= 3  层"));
  EXPECT_TRUE(Contains(lines, "               第  1  跨度   L( 1 )= 6  米"));
  EXPECT_TRUE(Contains(lines, "               第  2  跨度   L( 2 )= .45  米"));
  EXPECT_TRUE(Contains(lines, "               第  1  层高   H( 1 )= 3.6  米"));
  // Node 7: the first wall is the tenth character; stiffness 0.0009 → 0.000900.
  EXPECT_TRUE(Contains(lines,
      "    ┃ 7  │  0.300 │  0.400 │  0.000 │  0.500 │0.000900  │0.000000  │  0.000   ┃"));
  // Factor 1 → 1.000, rotation moment −1.23456 → -1.2346.
  EXPECT_TRUE(Contains(lines,
      "    ┃ 7  │1.000   │0.000   │0.000   │0.000   ┃0.0000  │-1.2346 │0.0000  │0.0000  ┃"));
  // A row-1 node without its right beam: an empty row in the factor table.
  EXPECT_TRUE(Contains(lines,
      "    ┃ 5  │        │        │        │        ┃        │        │        │        ┃"));
  // Node 12: no blank from the tab stop.
  EXPECT_TRUE(Contains(lines,
      "    ┃ 12 │  0.000 │  0.000 │  0.000 │  0.000 │0.000000  │0.000000  │  0.000   ┃"));
  // Storey moments 12 and 3.3.
  EXPECT_TRUE(Contains(lines, "    ┃ 1    │ 12.000     │            ┃"));
  EXPECT_TRUE(Contains(lines, "    ┃ 2    │ 3.300      │            ┃"));
}

TEST_F(Page1Fixture, ANodeNumberOfThreeDigitsPushesTheTabStopToTheNextLine) {
  frame::Project q;
  q.Resize(1, 123);
  for (int j = 1; j < 123; ++j) q.L1(j) = 1;
  q.H1(1) = 3;
  frame::Analysis b;
  b.Stiffness.Resize(123);
  b.Factor.Resize(123);
  b.SFC.Resize(123);
  b.MR.Resize(123);
  const auto lines = Lines(frame::Page1(q, b));
  const auto at = std::find(lines.begin(), lines.end(), "    ┃ 123 ");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1].substr(0, 9), std::string(9, ' '));
}

TEST(Report, Page2EmptyRowsAndMasks) {
  frame::Project p;
  p.Resize(2, 2);
  p.ResizeResults();
  p.H2(1, kRight) = 0.5f;           // node 1 full
  p.H2(2, kLeft) = 0;               // node 2 (row P) without left beam: empty
  p.H2(3, kRight) = 0.5f;
  p.H2(4, kLeft) = 0.5f;
  p.M(1, kUp) = -1.5f;
  p.Q(1, kRight) = 2.25f;
  p.NA(1, kDown) = -12.345f;
  p.MG(1) = 3.21f;
  p.VG(1) = -10;
  const auto lines = Lines(frame::Page2(p));
  EXPECT_TRUE(Contains(lines,
      "    ┃ 1  │- 1.5000  │ 0.0000   │ 0.0000   │ 0.0000   │ 0.0000   │ 0.0000   ┃"));
  EXPECT_TRUE(Contains(lines,
      "    ┃ 2  │          │          │          │          │          │          ┃"));
  EXPECT_TRUE(Contains(lines,
      "    ┃ 1  │0.000   │2.250   │0.000   │0.000   ┃0.00    │0.00    │-12.35  │0.00    ┃"));
  // The base table prints −VG: compression positive.
  EXPECT_TRUE(Contains(lines, "    ┃ 1    │ 3.2100     │ 0.0000     │ 10.0000    ┃"));
}

}  // namespace

namespace {

TEST(Report, PagesThatCannotBeWrittenAreAFailure) {
  frame::Project p = frametest::MakeProject(frametest::HelpExample());
  const frame::ComputeReport r =
      frame::ComputeAndReport(p, fs::temp_directory_path() / "frame_no_such_folder" / "deeper");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("成果文件无法写入"), std::string::npos) << r.message;
  EXPECT_EQ(p.Rounds, 0);
}

// The two pages are one report: when the second cannot be written the first stays as it was.
TEST(Report, SecondPageThatCannotBeWrittenKeepsTheFirst) {
  frame::Project p = frametest::MakeProject(frametest::HelpExample());
  const fs::path dir = fs::temp_directory_path() / "frame_report_pair";
  fs::remove_all(dir);
  fs::create_directories(dir / "QX-1b.out");
  std::string error;
  ASSERT_TRUE(common::WriteGbkFile(dir / "QX-1a.out", "上次的第一页\n", &error)) << error;
  const frame::ComputeReport r = frame::ComputeAndReport(p, dir);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("QX-1b.out"), std::string::npos) << r.message;
  EXPECT_EQ(common::ReadGbkFile(dir / "QX-1a.out"), "上次的第一页\r\n");
  fs::remove_all(dir);
}

// The largest frame's pages, number for number against the plain working of the masks:
// every value of every node table, storey and base row. Spans, heights and loads vary along
// the frame so that the values do too.
struct LargeFramePages : ::testing::Test {
  static constexpr int kSide = 180;
  frame::Project p;
  frame::Analysis a;
  // A value and its mask (none: the cell holds only blanks).
  struct Cell {
    double v;
    const char* mask;
  };
  struct CellHash {
    size_t operator()(const Cell& c) const {
      return std::hash<double>()(c.v) ^ std::hash<const void*>()(c.mask);
    }
  };
  struct CellEq {
    bool operator()(const Cell& a, const Cell& b) const { return a.v == b.v && a.mask == b.mask; }
  };
  std::unordered_map<Cell, std::string, CellHash, CellEq> known;  // worked once per value

  void SetUp() override {
    std::vector<double> spans, heights;
    for (int j = 1; j < kSide; ++j) spans.push_back(4.5 + 0.25 * (j % 7));
    for (int i = 1; i <= kSide; ++i) heights.push_back(3 + 0.15 * (i % 5));
    frametest::TestFrame f = frametest::Regular(kSide, kSide, spans, heights);
    for (int k = 1; k <= kSide * kSide; ++k) {
      const int row = (k - 1) % kSide + 1;
      if (row < kSide) f.beamLoads[k] = {frametest::Uniform(1 + 0.5 * (k % 11), spans[row - 1])};
      if (row == 1) f.columnLoads[k] = {frametest::Uniform(0.3, heights[(k - 1) / kSide])};
    }
    p = frametest::MakeProject(f);
    ASSERT_TRUE(frame::Analyse(p, a).ok);
  }

  const std::string& Plain(const Cell& c) {
    auto [at, added] = known.try_emplace(c);
    if (added && c.mask != nullptr) at->second = reference::Format(c.v, c.mask);
    return at->second;
  }

  // The cells of a row between its rules (│ and ┃), after the number cell: each holds the
  // plain working of its value and then blanks up to the next rule.
  void ExpectRow(std::string_view line, const std::vector<Cell>& want) {
    std::vector<std::string_view> cells;
    size_t from = 0;
    for (size_t at = line.find("\xE2\x94"); at != std::string_view::npos;
         at = line.find("\xE2\x94", at + 1)) {
      if (line[at + 2] != '\x82' && line[at + 2] != '\x83') continue;  // │ or ┃
      cells.push_back(line.substr(from, at - from));
      from = at + 3;
    }
    ASSERT_EQ(cells.size(), want.size() + 2) << line;
    for (size_t c = 0; c < want.size(); ++c) {
      const std::string& plain = Plain(want[c]);
      const std::string_view got = cells[c + 2];
      ASSERT_TRUE(got.substr(0, plain.size()) == plain &&
                  got.find_first_not_of(' ', plain.size()) == std::string_view::npos)
          << "cell " << c << " of \"" << line << "\": want " << plain;
    }
  }

  // The cells of an eight-cell row: the four ends by one mask, then by the other.
  template <class Left, class Right>
  static std::vector<Cell> Eight(Left left, const char* leftMask, Right right,
                                 const char* rightMask) {
    std::vector<Cell> cells;
    for (int e = 0; e < 4; ++e) cells.push_back({static_cast<double>(left(e)), leftMask});
    for (int e = 0; e < 4; ++e) cells.push_back({static_cast<double>(right(e)), rightMask});
    return cells;
  }

  // The numbered rows ("    ┃ 12 ..."), in page order; a row whose number pushed its first
  // rule onto the next line is joined with that line.
  static std::vector<std::string> Rows(const common::ReportPage& page) {
    const std::string all = page.Utf8();
    const std::string_view text = all;
    std::vector<std::string> rows;
    bool joinNext = false;
    for (size_t at = 0, end; at < text.size(); at = end + 2) {
      end = text.find("\r\n", at);
      const std::string_view l = text.substr(at, end - at);
      if (joinNext) {
        rows.back() += l;
        joinNext = false;
      } else if (l.size() > 8 && l.substr(0, 8) == "    ┃ " && l[8] >= '0' && l[8] <= '9') {
        rows.emplace_back(l);
        joinNext = l.find("│", 8) == std::string_view::npos;
      }
    }
    return rows;
  }
};

TEST_F(LargeFramePages, EveryValueAsThePlainWorkingGivesIt) {
  const int nodes = p.Nodes();
  const std::vector<std::string> one = Rows(frame::Page1(p, a));
  ASSERT_EQ(one.size(), static_cast<size_t>(2 * nodes + p.N));
  for (int k = 1; k <= nodes; ++k) {
    ExpectRow(one[k - 1], {{p.B2(k, kDown), "  ##0.000"}, {p.H2(k, kDown), "  ##0.000"},
                           {p.B2(k, kRight), "  ##0.000"}, {p.H2(k, kRight), "  ##0.000"},
                           {a.Stiffness(k, kDown), "#0.000000"},
                           {a.Stiffness(k, kRight), "#0.000000"}, {a.SFC(k), "  ##0.000"}});
    ExpectRow(one[nodes + k - 1], Eight([&](int e) { return a.Factor(k, e); }, "###0.000",
                                        [&](int e) { return a.MR(k, e); }, "###0.0000"));
    if (HasFatalFailure()) return;
  }
  for (int i = 1; i <= p.N; ++i)
    ExpectRow(one[2 * nodes + i - 1], {{p.MS(i), " ####0.000"}, {0, nullptr}});

  const std::vector<std::string> two = Rows(frame::Page2(p));
  ASSERT_EQ(two.size(), static_cast<size_t>(2 * nodes + p.P));
  const char* const m = " ###0.0000";
  for (int k = 1; k <= nodes; ++k) {
    ExpectRow(two[k - 1], {{p.M(k, kUp), m}, {p.M(k, kRight), m}, {p.MM(k, kRight), m},
                           {p.M(k, kDown), m}, {p.MM(k, kDown), m}, {p.M(k, kLeft), m}});
    ExpectRow(two[nodes + k - 1], Eight([&](int e) { return p.Q(k, e); }, "###0.000",
                                        [&](int e) { return p.NA(k, e); }, "####0.00"));
    if (HasFatalFailure()) return;
  }
  for (int j = 1; j <= p.P; ++j)
    ExpectRow(two[2 * nodes + j - 1], {{p.MG(j), m}, {p.QG(j), m},
                                       {-static_cast<double>(p.VG(j)), " ####0.0000"}});
}

}  // namespace
