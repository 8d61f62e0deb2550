// The boxed result table of a scheme: title line, header lines of its kind, rows and the
// bottom rule, written to the report page (tabs in characters) or the main window (columns).
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/reportline.h"
#include "open_channel/hydraulics.h"
#include "open_channel/model.h"

namespace open_channel {

// Receives the items of table lines: text as it stands, a move to a column, a line end.
class TableOut {
 public:
  virtual ~TableOut() = default;
  virtual void Text(std::string_view utf8) = 0;
  virtual void Tab(int column) = 0;
  virtual void EndLine() = 0;
};

// The report file: a column counts one character, whatever its width on screen.
class ReportOut : public TableOut {
 public:
  explicit ReportOut(common::ReportPage& page) : page_(page) {}
  void Text(std::string_view utf8) override { page_.Text(utf8); }
  void Tab(int column) override { page_.Tab(column); }
  void EndLine() override { page_.EndLine(); }

 private:
  common::ReportPage& page_;
};

// A piece of text on the main window and the half-width column (from 1) it starts at. Text
// written on from where the piece before it ends belongs to that piece.
struct WindowPiece {
  int column;
  std::string text;
};
using WindowLine = std::vector<WindowPiece>;

// The main window: a column is a half-width character cell; Chinese and box-drawing
// characters take two.
class WindowOut : public TableOut {
 public:
  // Room for about that many lines, so that a long table is not moved as it grows.
  void Reserve(std::size_t lines) { lines_.reserve(lines); }
  void Text(std::string_view utf8) override;
  void Tab(int column) override;
  void EndLine() override;
  // The lines written so far (an unfinished last line included).
  std::vector<WindowLine> Lines() const;
  // The same, handed over: the writer is left empty.
  std::vector<WindowLine> TakeLines();
  // The lines as plain text, each piece padded out to its column (for tests and logs).
  std::vector<std::string> PlainLines() const;

 private:
  void Open();  // starts a line unless one is open
  // The piece that text at the current column goes on: the last one when the text follows
  // it, else a new one.
  std::string& PieceHere();
  std::vector<WindowLine> lines_;
  WindowLine cur_;
  int column_ = 1;  // where the next text starts
  int pieceEnd_ = 0;  // where the last piece of the line ends
  bool open_ = false;
};

enum class Target { Report, Window };

void WriteTitle(TableOut& out, int s, int kind, Real M);
void WriteHeader(TableOut& out, int kind);
void WriteRow(TableOut& out, Target target, int kind, const Row& row);
void WriteBottom(TableOut& out, int kind);
// Written before the title on the window only.
void WriteLead(TableOut& out, int kind, int s);

// The whole table of scheme s with the given rows; on the window, with its lead line.
void WriteTable(TableOut& out, Target target, const Project& p, int s,
                const std::vector<Row>& rows);

// One destination of a table.
struct TableTarget {
  TableOut& out;
  Target target;
};
// The same table written to several destinations at once, each value formatted once.
void WriteTables(std::initializer_list<TableTarget> targets, const Project& p, int s,
                 const std::vector<Row>& rows);

}  // namespace open_channel
