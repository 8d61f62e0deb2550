// Text files as the programs keep them: GBK with CR LF line ends, fixed names looked up
// without regard to letter case, and files replaced safely (write beside, then rename).
#pragma once
#include <filesystem>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

namespace common {

namespace fs = std::filesystem;

// Room for a text of `bytes` (a report page of many megabytes): reserved, and the system
// asked to back it with large memory pages, so that filling it costs a few page faults
// rather than thousands.
void ReserveLarge(std::string& text, std::size_t bytes);

// UTF-8 ⇄ GBK (code page 936, via iconv). nullopt when a character cannot be converted.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);
std::optional<std::string> GbkToUtf8(std::string_view gbk);

// The path of `name` inside `folder`: an existing entry whose name matches without
// regard to ASCII letter case if there is one (exact match preferred), else folder/name.
fs::path FindNoCase(const fs::path& folder, std::string_view name);

// Joins a program folder and a fixed file name, found without regard to case.
inline fs::path InFolder(const fs::path& folder, std::string_view name) {
  return FindNoCase(folder, name);
}

// Writes bytes to a temporary file beside `path`, flushes it and renames it over `path`,
// so a failure never leaves a half-written file. On failure returns false and puts a
// short Chinese reason (naming the path) into *error. Temporary files of the same name left
// by a save that was killed before its rename are removed.
bool ReplaceFile(const fs::path& path, std::string_view bytes, std::string* error);

// New content for a file.
struct FileBytes {
  fs::path path;
  std::string_view bytes;
};
// Files that belong together (a report's pages) replaced as one: every one is written beside
// its target first, and only then are they renamed; when any cannot be written, none of the
// targets is touched. False with the reason (naming the path) on failure.
bool ReplaceFiles(const std::vector<FileBytes>& files, std::string* error);

// Writes UTF-8 text as a GBK file with CR LF line ends ("\n" in `text` becomes "\r\n";
// a "\r\n" already there is kept). An existing file with the same name in other letter
// case is replaced rather than doubled. Returns false with a reason on failure.
bool WriteGbkFile(const fs::path& path, std::string_view utf8Text, std::string* error);

// A page's UTF-8 text and its file.
struct FileText {
  fs::path path;
  std::string_view utf8;
};
// Several pages written as WriteGbkFile does, replaced as one set (ReplaceFiles): a text that
// cannot be converted or a file that cannot be written replaces none of them.
bool WriteGbkFiles(const std::vector<FileText>& files, std::string* error);

// Reads a GBK file (found without regard to case) into UTF-8, line ends kept as they
// are in the file. nullopt when missing, unreadable or not valid GBK.
std::optional<std::string> ReadGbkFile(const fs::path& path);

// Raw bytes of a file; nullopt when it cannot be read.
std::optional<std::string> ReadBytes(const fs::path& path);

// True when a file can be created in `folder` (tries it and removes the probe).
bool FolderWritable(const fs::path& folder);

}  // namespace common
