// The project file "*.Dat": line 1 the project name and the scheme count, then one line of
// 16 fields per scheme (kind, then M Q Qc J n B B1 B2 H H1 H2 V V0 F W), in GBK with CR LF.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "open_channel/model.h"

namespace open_channel {

// Why a project name cannot be stored (the file has no escape for quotes or line
// breaks, and is written in GBK); nullopt when it can.
std::optional<std::string> ProjectNameProblem(std::string_view name);

// The file's bytes (GBK). Throws std::runtime_error when the name cannot be written.
std::string ProjectFileBytes(const Project& p);

// Writes the project file beside and renames it over `path`: never a half-written file.
bool SaveProjectFile(const std::filesystem::path& path, const Project& p, std::string* error);

// Reads the name, the count and the schemes from file content (UTF-8) into a fresh
// project (FilePath, flags and the section scalars left at their start values). On a bad
// file, nullopt with a message naming the line.
std::optional<Project> ParseProjectFile(const std::string& utf8, std::string* error);

// Reads the file at `path` (GBK) as ParseProjectFile does.
std::optional<Project> LoadProjectFile(const std::filesystem::path& path, std::string* error);

}  // namespace open_channel
