// The culvert project file "*.Txt": a first record with the name, the counts and the three
// header lengths, then the frame's records for spans, levels, sections, loads and
// fixed-end values: 34·P + 4 lines for P walls.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "culvert/model.h"

namespace culvert {

// The record text (UTF-8, CR LF) of the project.
std::string ProjectText(const Project& p);

// Reads record text into `fresh`. False with a message naming the line and what was
// wrong; `fresh` is then partly filled and must be dropped.
bool ReadProjectText(std::string_view utf8, Project& fresh, std::string* error);

// Open: only a file that reads cleanly replaces the project in `p` (FilePath set,
// Rounds 0); otherwise `p` is unchanged and *error says why.
bool OpenProject(const std::filesystem::path& path, Project& p, std::string* error);

// Save: writes through a file beside `path` and a rename. False with a reason.
bool SaveProject(const Project& p, const std::filesystem::path& path, std::string* error);

}  // namespace culvert
