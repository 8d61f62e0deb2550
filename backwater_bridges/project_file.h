// Pellisk's project file "*.Lia": records 1 to 6 of the backwater programs, then record 7
// (whether the project has structures) and, with structures, record 8 (the structures and
// their spans).
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "backwater/record_reader.h"
#include "backwater_bridges/model.h"
#include "common/records.h"

namespace backwater_bridges {

// Appends records 1 to 8. Throws std::runtime_error naming a text the file cannot hold.
void WriteRecords(common::RecordWriter& out, const Project& p);

// Reads records 1 to 8 into `p`, and nothing may follow them. A file that ends after record 6
// (a Quarnel file) is a project without structures. Throws common::RecordError naming the
// line when a line does not hold its record's fields, a field does not convert, the counts
// cannot size the arrays, a structure stands outside sections 0..N, has more spans than MCC,
// a negative coefficient or a span of negative width, or anything is left over.
void ReadRecords(backwater::RecordReader& in, Project& p);

// Writes the bytes beside `path` and renames them over it: never a half-written file.
bool SaveProjectFile(const std::filesystem::path& path, const Project& p, std::string* error);

// Records 1 to 8 from file content (UTF-8) into a fresh project; nullopt with a message
// naming the line otherwise.
std::optional<Project> ParseProjectFile(const std::string& utf8, std::string* error);

// common::ReadRecordFile, then ParseProjectFile.
std::optional<Project> LoadProjectFile(const std::filesystem::path& path, std::string* error);

}  // namespace backwater_bridges
