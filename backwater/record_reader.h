// The records of a river project file read line by line: each record stands on a line of its
// own, right after the record before it, and holds exactly its fields. A file of another
// program, whose lines hold other numbers of fields, is refused at its first line that
// differs, with that line named.
#pragma once
#include <string>

#include "common/records.h"

namespace backwater {

class RecordReader {
 public:
  explicit RecordReader(common::FieldReader& in) : in_(in) {}

  // Starts the next record, of `fields` fields, on the line after the last one.
  RecordReader& Record(int fields);
  std::string Text();
  float Real();
  common::Int Integer();

  // The line of the record being read.
  int Line() const { return line_; }
  // Nothing but blanks and line ends after the last record read.
  bool AtEnd() const { return in_.AtEnd(); }
  // The file ends after the last record: refused naming the line when anything is left over.
  void End();
  // Refuses the record being read, naming its line.
  [[noreturn]] void Refuse(const std::string& what) const;

 private:
  void Check();

  common::FieldReader& in_;
  int line_ = 0;     // the line of the record being read (0 before the first)
  int fields_ = 0;   // the fields it holds
  int previous_ = 0; // the fields of the record before it
  int read_ = 0;     // the fields of it read so far
};

}  // namespace backwater
