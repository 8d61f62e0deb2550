// Report lines: items written one after another, Tab(n) counted in characters (a Chinese
// or box-drawing character counts one), masks, and a page that is saved in GBK with CR LF.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
#include <cstddef>

#include "common/numtext.h"

namespace common {

// Characters (code points) in a UTF-8 text.
int CharCount(std::string_view utf8);
// Columns on a screen in a font whose CJK and box-drawing glyphs are two cells wide.
int DisplayWidth(std::string_view utf8);
// The columns one byte of UTF-8 adds to DisplayWidth: one for ASCII, two for the first byte
// of any other character, none for the bytes that continue it.
inline int DisplayWidthOfByte(unsigned char u) { return u < 0x80 ? 1 : (u & 0xC0) != 0x80 ? 2 : 0; }
// Double-width characters in a text: its bytes in GBK minus its characters (every
// non-ASCII character is double-byte in GBK). The double-width correction of a tab.
int DoubleWidthCount(std::string_view utf8);

struct PageFile;

// A page of report lines, kept as one text with CR LF line ends as it is built, so that a
// page of many thousand lines is built and saved in one pass.
class ReportPage {
 public:
  ReportPage& Text(std::string_view utf8);         // written as it stands
  ReportPage& Num(double v, Prec p = Prec::Single);  // report-number rule (PrintNum)
  ReportPage& Mask(double v, std::string_view mask);  // Format(v, mask)
  ReportPage& Tab(int column);                     // blanks up to column-1 characters; wraps when past
  ReportPage& EndLine();                           // ends the current line
  // The page as UTF-8 with "\r\n" line ends (an unfinished last line is ended).
  std::string Utf8() const;
  // The same, handed over without a copy: the page is left empty.
  std::string TakeUtf8();
  // Writes the page in GBK (WriteGbkFile); false with a reason on failure.
  bool Save(const std::filesystem::path& path, std::string* error) const;
  int CurrentColumn() const;  // characters on the current line so far
  void Reserve(std::size_t bytes);  // room for a page of that size

 private:
  std::string text_;       // the finished lines, each with "\r\n", then the current line
  std::size_t lineStart_ = 0;  // where the current line starts in text_
  int column_ = 0;         // characters on the current line
  bool open_ = false;      // something was written since the last line end

  friend bool SavePages(const std::vector<PageFile>& pages, std::string* error);
};

// A page and the file it is saved to.
struct PageFile {
  const ReportPage& page;
  std::filesystem::path path;
};
// A report's pages saved as one set (WriteGbkFiles): when any cannot be written, none of the
// files is replaced. False with the reason on failure.
bool SavePages(const std::vector<PageFile>& pages, std::string* error);

}  // namespace common
