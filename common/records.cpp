// Project-file records: writer and field-stream reader (see records.h).
#include "common/records.h"

#include <cmath>
#include <limits>

#include "common/textfile.h"

namespace common {

namespace {

std::string At(int line, int field) {
  return "第 " + std::to_string(line) + " 行第 " + std::to_string(field) + " 项";
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// ---- RecordWriter ----

void RecordWriter::Sep() {
  if (!first_) text_.push_back(',');
  first_ = false;
}

RecordWriter& RecordWriter::Text(std::string_view utf8) {
  Sep();
  text_.push_back('"');
  // A '"' or a line break would break the record: they are left out.
  for (char c : utf8)
    if (c != '"' && c != '\r' && c != '\n') text_.push_back(c);
  text_.push_back('"');
  return *this;
}

RecordWriter& RecordWriter::Real(float v) {
  Sep();
  text_ += RoundTripReal(v);
  return *this;
}

RecordWriter& RecordWriter::Integer(long v) {
  Sep();
  text_ += std::to_string(v);
  return *this;
}

RecordWriter& RecordWriter::End() {
  text_ += "\r\n";
  first_ = true;
  return *this;
}

std::string RecordWriter::Bytes() const {
  auto gbk = Utf8ToGbk(text_);
  if (!gbk) throw std::runtime_error("文件内容含有无法以 GBK 编码保存的字符");
  return *gbk;
}

// ---- RecordError ----

RecordError::RecordError(int line_, int field_, const std::string& what)
    : std::runtime_error(what), line(line_), field(field_) {}

// ---- FieldReader ----
//
// A field ends at a comma or at a line end. Blanks around a field and line ends
// before a field are skipped, so "1,\r\n2", "1\r\n2" and "1, 2" all give the fields 1
// and 2; empty lines are skipped; ",," gives an empty field (read as 0 by the number
// readers, as Input # did). A quoted text runs to the next double quote (commas
// included); anything after the closing quote up to the delimiter is ignored.

FieldReader::FieldReader(std::string utf8Content) : s_(std::move(utf8Content)) {
  if (s_.size() >= 3 && static_cast<unsigned char>(s_[0]) == 0xEF &&
      static_cast<unsigned char>(s_[1]) == 0xBB && static_cast<unsigned char>(s_[2]) == 0xBF)
    pos_ = 3;
}

bool FieldReader::AtEnd() const {
  for (size_t i = pos_; i < s_.size(); ++i) {
    char c = s_[i];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\x1a') return false;
  }
  return true;
}

void FieldReader::RequireEnd() const {
  if (AtEnd()) return;
  int line = line_;
  for (size_t i = pos_; i < s_.size() && (s_[i] == ' ' || s_[i] == '\t' || s_[i] == '\r' || s_[i] == '\n'); ++i)
    if (s_[i] == '\n') ++line;
  throw RecordError(line, 0, "第 " + std::to_string(line) + " 行：工程数据之后还有内容，不是本程序的工程文件");
}

std::string FieldReader::Field(bool* quoted) {
  *quoted = false;
  // Skip blanks and line ends before the field.
  while (pos_ < s_.size()) {
    char c = s_[pos_];
    if (IsSpace(c)) {
      ++pos_;
    } else if (c == '\r') {
      ++pos_;
      if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
      ++line_;
    } else if (c == '\n') {
      ++pos_;
      ++line_;
    } else {
      break;
    }
  }
  if (AtEnd()) {
    int last = line_;
    // A file ending with a line end: name the last line that exists.
    if (last > 1 && !s_.empty() && (s_.back() == '\n' || s_.back() == '\r')) --last;
    throw RecordError(last, 0, "文件在第 " + std::to_string(last) + " 行提前结束");
  }
  if (line_ != fieldLine_) {
    fieldLine_ = line_;
    field_ = 0;
  }
  ++field_;
  std::string out;
  if (s_[pos_] == '"') {
    *quoted = true;
    ++pos_;
    while (pos_ < s_.size() && s_[pos_] != '"' && s_[pos_] != '\r' && s_[pos_] != '\n')
      out.push_back(s_[pos_++]);
    if (pos_ < s_.size() && s_[pos_] == '"') ++pos_;
    while (pos_ < s_.size() && s_[pos_] != ',' && s_[pos_] != '\r' && s_[pos_] != '\n') ++pos_;
  } else {
    while (pos_ < s_.size() && s_[pos_] != ',' && s_[pos_] != '\r' && s_[pos_] != '\n')
      out.push_back(s_[pos_++]);
    while (!out.empty() && IsSpace(out.back())) out.pop_back();
  }
  if (pos_ < s_.size() && s_[pos_] == ',') ++pos_;  // a line end is left for the next field
  return out;
}

std::string FieldReader::Text() {
  bool quoted = false;
  return Field(&quoted);
}

double FieldReader::Double() {
  bool quoted = false;
  std::string f = Field(&quoted);
  bool blank = true;
  for (char c : f)
    if (!IsSpace(c)) blank = false;
  if (blank) return 0.0;
  auto v = ParseNumber(f);
  if (!v) throw RecordError(fieldLine_, field_, At(fieldLine_, field_) + "不是数字：" + f);
  return *v;
}

float FieldReader::Real() {
  double v = Double();
  // Whatever rounds to a finite single is one: the writer's shortest form of the largest
  // single, 3.4028235E+38, lies just above it.
  if (!std::isfinite(static_cast<float>(v)))
    throw RecordError(fieldLine_, field_, At(fieldLine_, field_) + "超出单精度实数的范围");
  return static_cast<float>(v);
}

Int FieldReader::Integer() {
  double v = Double();
  auto r = RoundHalfEven16(v);
  if (!r)
    throw RecordError(fieldLine_, field_,
                      At(fieldLine_, field_) + "超出整数范围（-32768～32767）：" + TextNum(v, Prec::Double));
  return *r;
}

long FieldReader::Long() {
  double v = Double();
  double r = std::nearbyint(v);  // default rounding mode: nearest, ties to even
  if (!(r >= -2147483648.0 && r <= 2147483647.0))
    throw RecordError(fieldLine_, field_,
                      At(fieldLine_, field_) + "超出长整数范围：" + TextNum(v, Prec::Double));
  return static_cast<long>(r);
}

// ---- whole files ----

bool SaveRecordFile(const std::filesystem::path& path,
                    const std::function<void(RecordWriter&)>& write, std::string* error) {
  std::string bytes;
  try {
    RecordWriter w;
    write(w);
    bytes = w.Bytes();
  } catch (const std::runtime_error& e) {
    if (error) *error = e.what();
    return false;
  }
  return ReplaceFile(path, bytes, error);
}

std::optional<std::string> ReadRecordFile(const std::filesystem::path& path, std::string* error) {
  const auto bytes = ReadBytes(path);
  if (!bytes) {
    if (error) *error = "无法读取文件 " + path.string();
    return std::nullopt;
  }
  auto utf8 = GbkToUtf8(*bytes);
  if (!utf8 && error) *error = "文件 " + path.string() + " 不是 GBK 编码的文本文件";
  return utf8;
}

}  // namespace common
