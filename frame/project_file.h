// The frame project file: records of counts, geometry, sections, member loads, fixed-end
// values, storey moments and cantilevers, one record a line, GBK with CR LF.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "common/records.h"
#include "frame/model.h"

namespace frame {

// Records 2 onward (spans, heights, sections, member loads, fixed-end values, storey
// moments, foundation values, cantilevers), which the culvert's file shares. The reader
// fills a project already sized from its first record and throws common::RecordError.
void WriteTables(common::RecordWriter& w, const Project& p);
void ReadTables(common::FieldReader& f, Project& q);

// The records of the project's input tables; ProjectText gives them as text (UTF-8, CR LF).
void WriteProject(common::RecordWriter& w, const Project& p);
std::string ProjectText(const Project& p);

// Reads record text into `fresh` (sized from its first record). False with a message
// naming the line and what was wrong; `fresh` is then partly filled and must be dropped.
bool ReadProjectText(std::string_view utf8, Project& fresh, std::string* error);

// Open: reads the file at `path`; only when the whole file read cleanly does the project
// in `p` get replaced (FilePath set, Rounds 0; the walks' remembered answers and uniform
// sections stay). Otherwise `p` is unchanged and *error says why.
bool OpenProject(const std::filesystem::path& path, Project& p, std::string* error);

// Save: writes the project to `path` through a file beside it and a rename, so a
// failure never leaves a truncated file. False with a reason.
bool SaveProject(const Project& p, const std::filesystem::path& path, std::string* error);

}  // namespace frame
