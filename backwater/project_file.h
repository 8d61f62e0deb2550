// The project file "*.Lia": records 1 to 6 (the header, the level counts, the place name of
// section 0, the reaches, the level tables, the areas below level 0), in GBK with CR LF.
// The bridge program appends its own records after record 6 through the same writer and reader.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "backwater/model.h"
#include "common/records.h"

namespace backwater {

// The file filter of every file dialog of the backwater programs.
inline const char* const kFileFilter = "Text File (*.Lia)|*.Lia";

// Appends records 1 to 6 of the project. Throws std::runtime_error naming the text that the
// file cannot hold (see TextProblem).
void WriteRecords(common::RecordWriter& out, const Project& p);

// Reads records 1 to 6 into `p`, whose input arrays are sized afresh after record 1. Throws
// common::RecordError naming the line when a field does not convert, the file ends too soon,
// the counts cannot size the tables, a level count lies outside 0..MN, a reach length is
// negative or a text holds what the file cannot hold.
void ReadRecords(common::FieldReader& in, Project& p);

// The file's bytes (GBK). Throws std::runtime_error when a text cannot be written.
std::string ProjectFileBytes(const Project& p);

// Writes the bytes beside `path` and renames them over it: never a half-written file.
bool SaveProjectFile(const std::filesystem::path& path, const Project& p, std::string* error);

// Records 1 to 6 from file content (UTF-8) into a fresh project (flags and path at their start
// values); what follows record 6 is not read. nullopt with a message naming the line otherwise.
std::optional<Project> ParseProjectFile(const std::string& utf8, std::string* error);

// common::ReadRecordFile, then ParseProjectFile.
std::optional<Project> LoadProjectFile(const std::filesystem::path& path, std::string* error);

}  // namespace backwater
