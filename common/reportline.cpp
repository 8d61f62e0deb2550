// Report lines (see reportline.h).
#include "common/reportline.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "common/textfile.h"

namespace common {

// Every byte that is not a continuation byte (10xxxxxx) starts a character; eight bytes
// are counted at a time, for the long ruled lines of the pages.
int CharCount(std::string_view utf8) {
  const char* p = utf8.data();
  std::size_t left = utf8.size();
  int continuations = 0;
  for (; left >= 8; p += 8, left -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    // One bit a continuation byte, moved to the bottom of its byte; the multiply sums the bytes.
    const std::uint64_t ones = (w & ~(w << 1) & 0x8080808080808080u) >> 7;
    continuations += static_cast<int>((ones * 0x0101010101010101u) >> 56);
  }
  for (; left > 0; ++p, --left)
    if ((static_cast<unsigned char>(*p) & 0xC0) == 0x80) ++continuations;
  return static_cast<int>(utf8.size()) - continuations;
}

// In the GBK report font every character outside ASCII is a double-byte character and
// is drawn two cells wide.
int DisplayWidth(std::string_view utf8) {
  int n = 0;
  for (char c : utf8) n += DisplayWidthOfByte(static_cast<unsigned char>(c));
  return n;
}

int DoubleWidthCount(std::string_view utf8) { return DisplayWidth(utf8) - CharCount(utf8); }

ReportPage& ReportPage::Text(std::string_view utf8) {
  text_.append(utf8);
  column_ += CharCount(utf8);
  open_ = true;
  return *this;
}

ReportPage& ReportPage::Num(double v, Prec p) { return Text(PrintNum(v, p)); }

ReportPage& ReportPage::Mask(double v, std::string_view mask) {
  const std::size_t before = text_.size();
  AppendFormat(text_, v, mask);  // digits, signs and the mask's blanks: one byte each
  column_ += static_cast<int>(text_.size() - before);
  open_ = true;
  return *this;
}

// Blanks until column - 1 characters stand on the line; when more than column - 1
// already stand there (the item could not start at `column`), the line is ended and
// the next one starts with column - 1 blanks.
ReportPage& ReportPage::Tab(int column) {
  const int want = column > 1 ? column - 1 : 0;
  if (column_ > want) {
    EndLine();
    text_.append(static_cast<std::size_t>(want), ' ');
  } else {
    text_.append(static_cast<std::size_t>(want - column_), ' ');
  }
  column_ = want;
  open_ = true;
  return *this;
}

ReportPage& ReportPage::EndLine() {
  text_ += "\r\n";
  lineStart_ = text_.size();
  column_ = 0;
  open_ = false;
  return *this;
}

std::string ReportPage::Utf8() const {
  if (open_ || lineStart_ != text_.size()) return text_ + "\r\n";
  return text_;
}

std::string ReportPage::TakeUtf8() {
  if (open_ || lineStart_ != text_.size()) text_ += "\r\n";
  std::string out = std::move(text_);
  *this = ReportPage();
  return out;
}

bool ReportPage::Save(const std::filesystem::path& path, std::string* error) const {
  return SavePages({{*this, path}}, error);
}

bool SavePages(const std::vector<PageFile>& pages, std::string* error) {
  std::vector<std::string> ended;  // pages whose last line is still open, ended
  ended.reserve(pages.size());     // the views below stay valid
  std::vector<FileText> files;
  for (const PageFile& f : pages) {
    const ReportPage& p = f.page;
    const bool open = p.open_ || p.lineStart_ != p.text_.size();
    files.push_back({f.path, open ? std::string_view(ended.emplace_back(p.Utf8())) : p.text_});
  }
  return WriteGbkFiles(files, error);
}

int ReportPage::CurrentColumn() const { return column_; }

void ReportPage::Reserve(std::size_t bytes) { ReserveLarge(text_, bytes); }

}  // namespace common
