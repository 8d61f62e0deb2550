// The frame project file: records of counts, geometry, sections, member loads, fixed-end
// values, storey moments and cantilevers, one record a line, GBK with CR LF.
#pragma once
#include <filesystem>
#include <functional>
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

// A project name the file can keep (no double quote, no line break): the header dialogs
// refuse any other, and a reader refuses it on line 1, since the next save would change it.
// False with that message.
bool NameFitsTheFile(const std::string& name, std::string* error);

// What Open and Save share with the culvert's file. ReadFresh reads the file at `path` with
// `read` (ReadProjectText or its like) into `fresh`, then sets FilePath and Rounds 0; false
// with the file named and the reason in *error. SaveRecords refuses a project without a
// file yet and writes the records through a file beside `path` and a rename.
template <class P, class Read>
bool ReadFresh(const std::filesystem::path& path, Read read, P& fresh, std::string* error) {
  const auto text = common::ReadRecordFile(path, error);
  if (!text) return false;
  std::string why;
  if (!read(*text, fresh, &why)) {
    *error = "文件 " + path.string() + " 读入出错：" + why;
    return false;
  }
  fresh.FilePath = path.string();
  fresh.Rounds = 0;
  return true;
}
bool SaveRecords(const std::filesystem::path& path,
                 const std::function<void(common::RecordWriter&)>& write, std::string* error);

// Open: reads the file at `path`; only when the whole file read cleanly does the project
// in `p` get replaced (FilePath set, Rounds 0; the walks' remembered answers and uniform
// sections stay). Otherwise `p` is unchanged and *error says why.
bool OpenProject(const std::filesystem::path& path, Project& p, std::string* error);

// Save: writes the project to `path` through a file beside it and a rename, so a
// failure never leaves a truncated file. False with a reason.
bool SaveProject(const Project& p, const std::filesystem::path& path, std::string* error);

}  // namespace frame
