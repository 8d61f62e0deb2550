// Project-file records: the writer (fields separated by commas, texts in double quotes,
// numbers with a period, CR LF) and the field-stream reader that reads them back.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/numtext.h"

namespace common {

// Builds the text of a project file in UTF-8 with "\r\n" line ends; Bytes() gives GBK.
class RecordWriter {
 public:
  RecordWriter& Text(std::string_view utf8);  // "..." (the text must hold no '"' or line break)
  RecordWriter& Real(float v);                 // RoundTripReal, written with a period
  RecordWriter& Integer(long v);               // plain digits, minus sign when negative
  RecordWriter& End();                         // ends the record: CR LF
  const std::string& Utf8() const { return text_; }
  // GBK bytes; throws std::runtime_error when a text cannot be expressed in GBK.
  std::string Bytes() const;

 private:
  void Sep();
  std::string text_;
  bool first_ = true;
};

// A bad value or a file that ends too soon: says where (1-based line and field of that
// line) and what was expected, in Chinese, ready for a message box.
struct RecordError : std::runtime_error {
  RecordError(int line, int field, const std::string& what);
  int line;
  int field;
};

// Reads fields one after the other, the way Input # does: a comma or a line end ends a
// field; blanks around a field are skipped; a quoted text may hold commas; numbers with
// or without a leading digit (".5"), with a sign or an exponent. Line breaks may fall
// anywhere between fields: the reader follows the fields, not the lines.
class FieldReader {
 public:
  explicit FieldReader(std::string utf8Content);
  std::string Text();            // a quoted or bare text field (a bare one may hold a '"',
                                 // which the writer cannot keep: readers check their texts)
  float Real();                  // throws RecordError when the field is not a number or
                                 // does not round to a finite single
  double Double();
  Int Integer();                 // a number rounded half-even; throws when out of 16-bit range
  long Long();                   // a whole number in 32 bits
  bool AtEnd() const;            // nothing but blanks and line ends left
  void RequireEnd() const;       // throws RecordError naming the line when more follows (the
                                 // file holds more than the project: another program's file)
  int Line() const { return line_; }

 private:
  std::string Field(bool* quoted);
  std::string s_;
  size_t pos_ = 0;
  int line_ = 1;
  int field_ = 0;
  int fieldLine_ = 1;
};

// A project file written by `write` into a record writer, in GBK, beside `path` and then renamed
// over it (never a half-written file). A text the file cannot hold (write or the GBK conversion
// throws std::runtime_error) or a failed write: false with the reason in *error.
bool SaveRecordFile(const std::filesystem::path& path,
                    const std::function<void(RecordWriter&)>& write, std::string* error);

// A whole project read by `read(FieldReader&, P&)` from file content (UTF-8) into a fresh P;
// nullopt with the message of the RecordError it threw (naming the line) otherwise.
template <class P, class Read>
std::optional<P> ParseRecords(const std::string& utf8, std::string* error, Read&& read) {
  P p;
  try {
    FieldReader in(utf8);
    read(in, p);
  } catch (const RecordError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  return p;
}

// A project file's content as UTF-8; nullopt with the reason (unreadable, not GBK) otherwise.
std::optional<std::string> ReadRecordFile(const std::filesystem::path& path, std::string* error);

}  // namespace common
