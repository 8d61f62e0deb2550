// The records of a river project file read line by line (see record_reader.h).
#include "backwater/record_reader.h"

namespace backwater {

namespace {

std::string S(int v) { return std::to_string(v); }

[[noreturn]] void Fault(int line, const std::string& what) {
  throw common::RecordError(line, 0, "第 " + S(line) + " 行" + what);
}

}  // namespace

RecordReader& RecordReader::Record(int fields) {
  previous_ = fields_;
  fields_ = fields;
  read_ = 0;
  return *this;
}

// The field just read stands where its record expects it: the first on the line after the
// record before, the others on the record's line.
void RecordReader::Check() {
  const int at = in_.Line();
  if (read_ == 0) {
    if (at == line_) Fault(line_, "多于 " + S(previous_) + " 项");
    if (at != line_ + 1) Fault(line_ + 1, "是空行，应有 " + S(fields_) + " 项");
    line_ = at;
  } else if (at != line_) {
    Fault(line_, "只有 " + S(read_) + " 项，应有 " + S(fields_) + " 项");
  }
  ++read_;
}

std::string RecordReader::Text() {
  std::string v = in_.Text();
  Check();
  return v;
}

float RecordReader::Real() {
  const float v = in_.Real();
  Check();
  return v;
}

common::Int RecordReader::Integer() {
  const common::Int v = in_.Integer();
  Check();
  return v;
}

void RecordReader::End() {
  if (in_.AtEnd()) return;
  in_.Text();
  if (in_.Line() == line_) Fault(line_, "多于 " + S(fields_) + " 项");
  Fault(in_.Line(), "：工程文件的记录到第 " + S(line_) + " 行已完，其后不应再有资料");
}

void RecordReader::Refuse(const std::string& what) const { Fault(line_, "：" + what); }

}  // namespace backwater
