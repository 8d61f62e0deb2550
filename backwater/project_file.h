// The project file "*.Lia": records 1 to 6 (the header, the level counts, the place name of
// section 0, the reaches, the level tables, the areas below level 0), in GBK with CR LF, each
// record a line of its own. The bridge program appends its records 7 and 8 through the same
// writer and reader; Quarnel keeps them as they were read and writes them back.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "backwater/model.h"
#include "backwater/record_reader.h"
#include "common/records.h"

namespace backwater {

// The file filter of every file dialog of the backwater programs.
inline const char* const kFileFilter = "Text File (*.Lia)|*.Lia";

// Appends records 1 to 6 of the project. Throws std::runtime_error naming the text that the
// file cannot hold (see TextProblem).
void WriteRecords(common::RecordWriter& out, const Project& p);

// Reads records 1 to 6 into `p`, whose input arrays are sized afresh after record 1. Throws
// common::RecordError naming the line when a line does not hold its record's fields, a field
// does not convert, the file ends too soon, the counts cannot size the tables, a level count
// lies outside 0..MN, a reach length is negative or a text holds what the file cannot hold.
void ReadRecords(RecordReader& in, Project& p);

// The bridge program's records after record 6, told to whoever reads them as each line is
// read: record 7, the answer whether the project has structures, and when it reads as Yes
// record 8: the counts K4 and MCC, K4 lines of the structures' sections, then each
// structure's line followed by one line per span. The reader of the values refuses what it
// cannot hold through RecordReader::Refuse; the records' shape is checked here.
class StructureRecords {
 public:
  virtual ~StructureRecords() = default;
  virtual void Bridge(RecordReader&, const std::string& /*answer*/) {}
  virtual void Counts(RecordReader&, Int /*k4*/, Int /*mcc*/) {}
  virtual void Station(RecordReader&, int /*ii*/, Int /*n4*/) {}
  virtual void Structure(RecordReader&, int /*ii*/, const std::string& /*kind*/, Real /*mm*/,
                         Int /*cc*/, Real /*ee1*/) {}
  virtual void Span(RecordReader&, int /*ii*/, int /*c*/, Real /*b*/, Real /*d*/) {}
};
void ReadStructureRecords(RecordReader& in, StructureRecords& values);

// The file's bytes (GBK): records 1 to 6, then the records kept. Throws std::runtime_error
// when a text cannot be written.
std::string ProjectFileBytes(const Project& p);

// Writes the bytes beside `path` and renames them over it: never a half-written file.
bool SaveProjectFile(const std::filesystem::path& path, const Project& p, std::string* error);

// A project from file content (UTF-8) into a fresh project (flags and path at their start
// values): records 1 to 6, then either the end of the file or the bridge program's records 7
// and 8, which are kept as they stand. nullopt with a message naming the line otherwise.
std::optional<Project> ParseProjectFile(const std::string& utf8, std::string* error);

// common::ReadRecordFile, then ParseProjectFile.
std::optional<Project> LoadProjectFile(const std::filesystem::path& path, std::string* error);

}  // namespace backwater
