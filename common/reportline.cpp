// Report lines (see reportline.h).
#include "common/reportline.h"

#include "common/textfile.h"

namespace common {

int CharCount(std::string_view utf8) {
  int n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// In the GBK report font every character outside ASCII is a double-byte character and
// is drawn two cells wide.
int DisplayWidth(std::string_view utf8) {
  int n = 0;
  for (char c : utf8) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80)
      n += 1;
    else if ((u & 0xC0) != 0x80)
      n += 2;
  }
  return n;
}

int DoubleWidthCount(std::string_view utf8) { return DisplayWidth(utf8) - CharCount(utf8); }

ReportPage& ReportPage::Text(std::string_view utf8) {
  cur_.append(utf8);
  open_ = true;
  return *this;
}

ReportPage& ReportPage::Num(double v, Prec p) { return Text(PrintNum(v, p)); }

ReportPage& ReportPage::Mask(double v, std::string_view mask) { return Text(Format(v, mask)); }

// Blanks until column - 1 characters stand on the line; when more than column - 1
// already stand there (the item could not start at `column`), the line is ended and
// the next one starts with column - 1 blanks.
ReportPage& ReportPage::Tab(int column) {
  const int want = column > 1 ? column - 1 : 0;
  const int have = CharCount(cur_);
  if (have > want) {
    EndLine();
    cur_.assign(static_cast<size_t>(want), ' ');
  } else {
    cur_.append(static_cast<size_t>(want - have), ' ');
  }
  open_ = true;
  return *this;
}

ReportPage& ReportPage::EndLine() {
  lines_.push_back(cur_);
  cur_.clear();
  open_ = false;
  return *this;
}

std::string ReportPage::Utf8() const {
  std::string out;
  for (const auto& l : lines_) {
    out += l;
    out += "\r\n";
  }
  if (open_ || !cur_.empty()) {
    out += cur_;
    out += "\r\n";
  }
  return out;
}

bool ReportPage::Save(const std::filesystem::path& path, std::string* error) const {
  return WriteGbkFile(path, Utf8(), error);
}

int ReportPage::CurrentColumn() const { return CharCount(cur_); }

}  // namespace common
