// Fuzz target of the project-file record reader: an input (GBK) is read field by field as
// texts, reals, integers and long integers; whatever is read must be finite, and written
// back with the record writer it must read back to the same values. A text holding a double
// quote, which no record can hold, is each program's to refuse (its reader names the field).
#include <cmath>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "common/records.h"
#include "common/textfile.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

using Value = std::variant<std::string, float, common::Int, long>;
enum Kind { kText, kReal, kInteger, kLong };

Value ReadOne(common::FieldReader& in, Kind kind) {
  switch (kind) {
    case kText: return in.Text();
    case kReal: return in.Real();
    case kInteger: return in.Integer();
    case kLong: return in.Long();
  }
  return {};
}

bool Writable(const Value& v) {
  auto t = std::get_if<std::string>(&v);
  return !t || t->find('"') == std::string::npos;
}

void WriteOne(common::RecordWriter& w, const Value& v) {
  if (auto t = std::get_if<std::string>(&v)) w.Text(*t);
  if (auto r = std::get_if<float>(&v)) w.Real(*r);
  if (auto i = std::get_if<common::Int>(&v)) w.Integer(*i);
  if (auto l = std::get_if<long>(&v)) w.Integer(*l);
}

bool Same(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (auto r = std::get_if<float>(&a)) {
    const float s = std::get<float>(b);
    return std::memcmp(r, &s, sizeof s) == 0;
  }
  return a == b;
}

// Reads fields, the kind of each chosen by `pattern`, until the reader refuses or the
// content ends; at most 200 fields.
std::vector<Value> ReadAll(const std::string& utf8, const std::vector<Kind>& pattern,
                           std::string* refusal) {
  std::vector<Value> values;
  common::FieldReader in(utf8);
  try {
    while (!in.AtEnd() && values.size() < 200)
      values.push_back(ReadOne(in, pattern[values.size() % pattern.size()]));
  } catch (const common::RecordError& e) {
    *refusal = e.what();
  }
  return values;
}

void CheckPattern(const std::string& utf8, const std::vector<Kind>& pattern) {
  std::string refusal;
  const std::vector<Value> first = ReadAll(utf8, pattern, &refusal);
  for (const Value& v : first)
    if (auto r = std::get_if<float>(&v)) fuzz::Require(std::isfinite(*r), "a real read as infinite");
  // Writes what was read, a record per line, and reads it back.
  common::RecordWriter w;
  for (size_t i = 0; i < first.size(); ++i) {
    WriteOne(w, first[i]);
    if (i % 5 == 4) w.End();
  }
  w.End();
  std::string back;
  const std::vector<Value> second = ReadAll(w.Utf8(), pattern, &back);
  fuzz::Require(back.empty() || second.size() >= first.size(),
                "what was read cannot be read back after writing: " + back);
  for (size_t i = 0; i < first.size(); ++i)
    fuzz::Require(!Writable(first[i]) || Same(first[i], second[i]), "field " + std::to_string(i + 1) +
                                                 " reads back differently after writing");
}

}  // namespace

FUZZ_TARGET(input) {
  const auto utf8 = common::GbkToUtf8(input);
  if (!utf8) return;  // the programs refuse a file that is not GBK before reading it
  CheckPattern(*utf8, {kText});
  CheckPattern(*utf8, {kReal});
  CheckPattern(*utf8, {kInteger});
  CheckPattern(*utf8, {kLong});
  CheckPattern(*utf8, {kText, kInteger, kReal, kReal, kLong});
}
