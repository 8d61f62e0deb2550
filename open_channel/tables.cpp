// The boxed result tables: the texts of each kind's title and header lines, and the rows
// with their masks at the separator positions of the report file and of the main window.
#include "open_channel/tables.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>

#include "common/numtext.h"

namespace open_channel {

namespace {

// Title text after the scheme number, by kind.
const char* const kTitles[7] = {
    "",
    " 方案按水力最优断面计算成果表：               边坡= 1：",
    " 方案按不同底宽求断面的计算成果表：               边坡= 1：",
    " 方案按不同水深求断面的计算成果表：               边坡= 1：",
    " 方案已知底宽,水深求流量的计算成果表：               边坡= 1：",
    " 方案已知断面求比降的计算成果表：               边坡= 1：",
    " 方案已知断面求粗率的计算成果表：               边坡= 1：",
};
// Kind 1: the seven header lines, then the bottom rule.
const char* const kBestLines[8] = {
    "    ┏━━━━━━━━━━━━━━━━━┳━━━━━━━━━━━━━━━━━━━━━━━┓         ",
    "    ┃     已                   知      ┃     求                                得     ┃       ",
    "    ┠─────┬─────┬─────╂─────┬─────┬─────┬─────┨",
    "    ┃ 流    量 │ 比    降 │ 粗    率 ┃ 底    宽 │ 水    深 │ 过水面积 │ 流    速 ┃",
    "    ┠─────┼─────┼─────╂─────┼─────┼─────┼─────┨  ",
    "    ┃ Q(秒立米)│     I    │     n    ┃   B(米)  │   H(米)  │  W(平米) │  V(秒米) ┃",
    "    ┣━━━━━┿━━━━━┿━━━━━╋━━━━━┿━━━━━┿━━━━━┿━━━━━┫",
    "    ┗━━━━━┷━━━━━┷━━━━━┻━━━━━┷━━━━━┷━━━━━┷━━━━━┛",
};
// Kinds 2 to 6: header lines 1-3, 5, 7, then the bottom rule; lines 4 and 6 by kind.
const char* const kOtherLines[6] = {
    "    ┏━━━━━━━━━━━━━━━━━━━━━━━┳━━━━━━━━━━━━━━━━━┓         ",
    "    ┃       已                           知        ┃  求                       得     ┃       ",
    "    ┠─────┬─────┬─────┬─────╂─────┬─────┬─────┨",
    "    ┠─────┼─────┼─────┼─────╂─────┼─────┼─────┨  ",
    "    ┣━━━━━┿━━━━━┿━━━━━┿━━━━━╋━━━━━┿━━━━━┿━━━━━┫",
    "    ┗━━━━━┷━━━━━┷━━━━━┷━━━━━┻━━━━━┷━━━━━┷━━━━━┛",
};
const char* const kNamesUnits[7][2] = {
    {"", ""},
    {"", ""},
    {"    ┃ 流    量 │ 比    降 │ 粗    率 │ 底    宽 ┃ 水    深 │ 过水面积 │ 流    速 ┃",
     "    ┃ Q(秒立米)│     I    │     n    │   B(米)  ┃   H(米)  │  W(平米) │  V(秒米) ┃"},
    {"    ┃ 流    量 │ 比    降 │ 粗    率 │ 水    深 ┃ 底    宽 │ 过水面积 │ 流    速 ┃",
     "    ┃ Q(秒立米)│     I    │     n    │   H(米)  ┃   B(米)  │  W(平米) │  V(秒米) ┃"},
    {"    ┃ 比    降 │粗    率  │ 底    宽 │ 水    深 ┃ 流    量 │ 过水面积 │ 流    速 ┃",
     "    ┃     I    │    n     │   B(米)  │   H(米)  ┃ Q(秒立米)│  W(平米) │  V(秒米) ┃"},
    {"    ┃ 流    量 │ 粗    率 │ 底    宽 │ 水    深 ┃ 比    降 │过水面积  │ 流    速 ┃",
     "    ┃ Q(秒立米)│    n     │   B(米)  │   H(米)  ┃     I    │  W(平米) │  V(秒米) ┃"},
    {"    ┃ 流    量 │ 比    降 │ 底    宽 │ 水    深 ┃ 粗    率 │过水面积  │ 流    速 ┃",
     "    ┃ Q(秒立米)│    I     │   B(米)  │   H(米)  ┃     n    │  W(平米) │  V(秒米) ┃"},
};

// Separator positions of a row: characters in the report file, half-width columns on the
// window.
constexpr int kReportTabs[7] = {16, 27, 38, 49, 60, 71, 82};
// Separator positions counted from 1, each following a ten-wide cell. In the report, "    ┃" fills
// characters 1-5, the first cell 6-15 and the separator sits at 16, so each step is 11. On the
// window, "┃" and "│" each take two columns: the lead fills 1-6, the cell 7-16 and the separator
// sits at 17-18, so each step is 12.
constexpr int kWindowTabs[7] = {17, 29, 41, 53, 65, 77, 89};

// Each mask is ten characters long, the width of a cell between two separators.
constexpr const char* kQ = "#####0.000";  // Qc, B, H, W, V
constexpr const char* kJ = "##0.000000";
constexpr const char* kN = "####0.0000";

// Kinds outside 1..6 write nothing, which also keeps every index into the by-kind tables in range.
bool Valid(int kind) { return kind >= 1 && kind <= 6; }

}  // namespace

// Starts a line only once. Text and tabs that follow then build on the same cur_ until EndLine.
void WindowOut::Open() {
  if (open_) return;
  cur_.clear();
  column_ = 1;
  pieceEnd_ = 0;
  open_ = true;
}

// Text that follows the last piece exactly is appended to it. Example: Text("ab") at column 1
// makes {1,"ab"} and moves to column 3, so a following Text("c") gives "abc". After Tab(10),
// column_ is 10 and pieceEnd_ is 4, so new text starts a piece {10,…}.
std::string& WindowOut::PieceHere() {
  Open();
  if (cur_.empty() || pieceEnd_ != column_) cur_.push_back({column_, {}});
  return cur_.back().text;
}

// The column moves by the text's display width, so a Chinese or box-drawing character counts two.
void WindowOut::Text(std::string_view utf8) {
  if (utf8.empty()) return;
  PieceHere().append(utf8);
  column_ += common::DisplayWidth(utf8);
  pieceEnd_ = column_;
}

// A tab to a column already passed finishes the line, and the rest goes on a new line that is
// still open. Example: at column 20, Tab(17) pushes the line and continues at column 17. A tab to
// the current column changes nothing.
void WindowOut::Tab(int column) {
  Open();
  if (column_ > column) {  // past the column: it is reached on the next line
    lines_.push_back(std::move(cur_));
    cur_.clear();
    column_ = 1;
  }
  if (column > column_) column_ = column;
}

// With no line open this adds an empty line, which is how a blank line is written.
void WindowOut::EndLine() {
  lines_.push_back(open_ ? std::move(cur_) : WindowLine{});
  cur_.clear();
  column_ = 1;
  open_ = false;
}

std::vector<WindowLine> WindowOut::Lines() const {
  std::vector<WindowLine> all = lines_;
  if (open_) all.push_back(cur_);
  return all;
}

std::vector<WindowLine> WindowOut::TakeLines() {
  if (open_) lines_.push_back(std::move(cur_));
  open_ = false;
  cur_.clear();
  return std::move(lines_);
}

// Each piece is padded with spaces out to its column. A piece that starts before the text already
// written is appended with no padding.
std::vector<std::string> WindowOut::PlainLines() const {
  std::vector<std::string> out;
  for (const WindowLine& line : Lines()) {
    std::string text;
    int col = 1;
    for (const WindowPiece& piece : line) {
      if (piece.column > col) {
        text.append(piece.column - col, ' ');
        col = piece.column;
      }
      text += piece.text;
      col += common::DisplayWidth(piece.text);
    }
    out.push_back(text);
  }
  return out;
}

// An invalid kind still writes the scheme number and M, with no title text between them.
void WriteTitle(TableOut& out, int s, int kind, Real M) {
  out.Text("        第 ");
  out.Text(std::to_string(s));
  out.Text(Valid(kind) ? kTitles[kind] : "");
  out.Text(common::PrintNum(M));
  out.EndLine();
}

void WriteHeader(TableOut& out, int kind) {
  if (!Valid(kind)) return;
  if (kind == kBestSection) {
    for (int i = 0; i < 7; ++i) {
      out.Text(kBestLines[i]);
      out.EndLine();
    }
    return;
  }
  const char* lines[7] = {kOtherLines[0], kOtherLines[1], kOtherLines[2],
                          kNamesUnits[kind][0], kOtherLines[3], kNamesUnits[kind][1],
                          kOtherLines[4]};
  for (const char* line : lines) {
    out.Text(line);
    out.EndLine();
  }
}

namespace {

// These indices follow the order of the values array in RowTexts::Update and of kMasks.
enum Quantity { Qc, J, n, B, H, W, V };
// J uses the six-decimal mask and n the four-decimal one; every other quantity uses kQ.
constexpr const char* kMasks[7] = {kQ, kJ, kN, kQ, kQ, kQ, kQ};
// The cells of each kind, known quantities first.
constexpr int kCells[7][7] = {
    {},
    {Qc, J, n, B, H, W, V},
    {Qc, J, n, B, H, W, V},
    {Qc, J, n, H, B, W, V},
    {J, n, B, H, Qc, W, V},
    {Qc, n, B, H, J, W, V},
    {Qc, J, B, H, n, W, V},
};

// The texts of a row's values by their masks. A value equal to the one of the row before
// keeps its text: along a range the known values repeat on every row.
class RowTexts {
 public:
  // A value is reformatted only when its bit pattern changes. This makes -0.0 and 0.0 distinct,
  // and needs Real to be four bytes for the bit_cast.
  void Update(const Row& r) {
    const Real values[7] = {r.Qc, r.J, r.n, r.B, r.H, r.W, r.V};
    for (int q = 0; q < 7; ++q) {
      const auto bits = std::bit_cast<std::uint32_t>(values[q]);
      // set_ is needed because bits_ start at zero, the pattern of +0.0: without it, a first value
      // of 0 would keep an empty text.
      if (set_[q] && bits == bits_[q]) continue;
      text_[q].clear();
      common::AppendFormat(text_[q], values[q], kMasks[q]);
      bits_[q] = bits;
      set_[q] = true;
    }
  }
  const std::string& operator[](int q) const { return text_[q]; }

 private:
  std::array<std::uint32_t, 7> bits_{};
  std::array<bool, 7> set_{};
  std::array<std::string, 7> text_;
};

void WriteCells(TableOut& out, Target target, int kind, const RowTexts& texts) {
  // Kind 1 has three known cells (Qc, J, n) and the other kinds have four, so the heavy rule falls
  // after cell 2 or cell 3.
  const int lastKnown = kind == kBestSection ? 2 : 3;  // the heavy rule after this cell
  const int* tabs = target == Target::Report ? kReportTabs : kWindowTabs;
  out.Text("    ┃");
  for (int i = 0; i < 7; ++i) {
    out.Text(texts[kCells[kind][i]]);
    out.Tab(tabs[i]);
    out.Text(i == lastKnown || i == 6 ? "┃" : "│");
  }
  out.EndLine();
}

}  // namespace

// A fresh RowTexts is used, so each call formats every value of its row.
void WriteRow(TableOut& out, Target target, int kind, const Row& r) {
  if (!Valid(kind)) return;
  RowTexts texts;
  texts.Update(r);
  WriteCells(out, target, kind, texts);
}

void WriteBottom(TableOut& out, int kind) {
  if (!Valid(kind)) return;
  out.Text(kind == kBestSection ? kBestLines[7] : kOtherLines[5]);
  out.EndLine();
}

// Only kinds 5 and 6 name the scheme number. An invalid kind writes nothing and ends no line.
void WriteLead(TableOut& out, int kind, int s) {
  switch (kind) {
    case kBestSection:
      out.Text("  本方案计算成果：");
      break;
    case kDepthsForWidths:
    case kWidthsForDepths:
    case kDischarge:
      out.Text("   本方案计算成果：");
      break;
    case kSlope:
    case kRoughness:
      out.Text("本方案 (第 ");
      out.Text(std::to_string(s));
      out.Text(" 方案) 计算成果：");
      break;
    default:
      return;
  }
  out.EndLine();
}

// The kind comes from p.E[s]. Every destination receives its title and header before any row. Each
// row is formatted once into the shared RowTexts and then written to each destination in turn, and
// only the window receives the lead line.
void WriteTables(std::initializer_list<TableTarget> targets, const Project& p, int s,
                 const std::vector<Row>& rows) {
  const int kind = p.E[s];
  if (!Valid(kind)) return;
  for (const TableTarget& t : targets) {
    if (t.target == Target::Window) WriteLead(t.out, kind, s);
    WriteTitle(t.out, s, kind, p.M[s]);
    WriteHeader(t.out, kind);
  }
  RowTexts texts;
  for (const Row& row : rows) {
    texts.Update(row);
    for (const TableTarget& t : targets) WriteCells(t.out, t.target, kind, texts);
  }
  for (const TableTarget& t : targets) WriteBottom(t.out, kind);
}

void WriteTable(TableOut& out, Target target, const Project& p, int s,
                const std::vector<Row>& rows) {
  WriteTables({{out, target}}, p, s, rows);
}

}  // namespace open_channel
