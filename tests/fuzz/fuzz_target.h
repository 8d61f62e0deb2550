// Fuzz targets: one check per reader that takes the bytes of an input file and throws
// fuzz::Broken when the program mishandles it. The same check runs under libFuzzer (the
// sanitizer build) and, over its seed and regression files, in the normal tests.
#pragma once
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/drawlist.h"
#include "common/textfile.h"

namespace fuzz {

// A property the input broke, said in a line a developer can act on.
struct Broken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void Require(bool ok, const std::string& what) {
  if (!ok) throw Broken(what);
}

// A report page must hold no number written as NaN or infinity. Texts the engineer typed (a
// project name, place names) may spell anything: a "nan" or "inf" every character of which
// lies where the page writes one of them is the engineer's own text, not a number.
void RequireCleanPage(std::string_view utf8, std::string_view page,
                      const std::vector<std::string_view>& typed = {});

// Every coordinate, size and width of a drawing list must be finite, and no label may show
// a number written as NaN or infinity (typed texts recognised as on a page).
void RequireFiniteDrawing(const std::vector<draw::Step>& steps, std::string_view sheet,
                          const std::vector<std::string_view>& typed = {});

// A project opened from an input, and the same project opened again from the file its Save
// wrote.
template <class Project>
struct ReadTwice {
  Project first, second;
};

// A folder for pages and files written while checking one input: emptied before each input,
// on a memory file system where there is one (saves flush their files).
namespace scratch {
// The folder, emptied.
const std::filesystem::path& Fresh();
// The names of the files now in it, sorted.
std::vector<std::string> Files();
// The bytes of one of its files ("" when it is missing).
std::string Read(std::string_view name);
// Writes one of its files; its path.
std::filesystem::path Write(std::string_view name, std::string_view bytes);
}  // namespace scratch

// The bytes of a file ("" when it is missing).
std::string FileBytes(const std::filesystem::path& path);

// Every page named must be in the folder, GBK, not empty, and clean (RequireCleanPage).
void RequirePages(const std::filesystem::path& folder, const std::vector<const char*>& pages,
                  const std::vector<std::string_view>& typed = {});

// Two projects hold the same data, wherever their files lie.
template <class Project>
bool SameData(Project a, const Project& b) {
  a.FilePath = b.FilePath;
  return a == b;
}

// Open over a reader that makes a fresh project (`Load(path, &error)`, nullopt when it
// refuses): the project in memory is replaced only by a file that reads cleanly.
template <class Project, auto Load>
bool OpenFresh(const std::filesystem::path& path, Project& p, std::string* error) {
  std::optional<Project> fresh = Load(path, error);
  if (fresh) p = std::move(*fresh);
  return fresh.has_value();
}

// Save over a writer that takes the path first (`Save(path, project, &error)`).
template <class Project, auto Save>
bool SaveTo(const Project& p, const std::filesystem::path& path, std::string* error) {
  return Save(path, p, error);
}

// Open and Save as the program runs them, on real files in the scratch folder (emptied
// first): `open(path, project, &error)` replaces the project only when the file reads
// cleanly, else leaves it and says why; `save(project, path, &error)` writes through a file
// beside the path and a rename. The input is opened into a fresh project; nothing when Open
// refuses it (with a reason, the project and the file untouched). Otherwise the project is
// saved (nothing left beside the saved file), opened again and saved again: the two projects
// must be `same` and the two saved files alike. Throws Broken where one of these fails.
template <class Project, class Open, class Save, class Same>
std::optional<ReadTwice<Project>> OpenSaveOpen(std::string_view input, Open open, Save save,
                                               Same same) {
  const std::filesystem::path& folder = scratch::Fresh();
  const std::filesystem::path file = scratch::Write("input", input);
  ReadTwice<Project> read;
  std::string error;
  if (!open(file, read.first, &error)) {
    Require(!error.empty(), "a file refused without a reason");
    Require(same(read.first, Project{}) && read.first.FilePath.empty(),
            "a refused file changed the project in memory");
    Require(scratch::Read("input") == input, "Open changed the file it refused");
    return std::nullopt;
  }
  Require(scratch::Read("input") == input, "Open changed the file");
  Require(save(read.first, folder / "saved", &error), "an opened project cannot be saved: " + error);
  std::string files;
  for (const std::string& f : scratch::Files()) files += " " + f;
  Require(files == " input saved", "Save leaves other files than the project:" + files);
  Require(open(folder / "saved", read.second, &error), "the saved file is refused: " + error);
  Require(same(read.second, read.first), "the project changes on saving");
  Require(save(read.second, folder / "again", &error) &&
              scratch::Read("again") == scratch::Read("saved"),
          "the project changes on saving again");
  return read;
}

// Another program's file given to Open: it must be refused with a reason, and neither the
// project in memory nor the file may change. The file is opened as a copy in the scratch
// folder (emptied first).
template <class Project, class Open, class Same>
void RequireForeignRefused(const std::filesystem::path& foreign, Project& inMemory, Open open,
                           Same same) {
  scratch::Fresh();
  const std::string bytes = FileBytes(foreign);
  const std::filesystem::path copy = scratch::Write(foreign.filename().string(), bytes);
  const Project kept = inMemory;
  std::string error;
  Require(!open(copy, inMemory, &error), "another program's file is accepted");
  Require(!error.empty(), "another program's file refused without a reason");
  Require(same(inMemory, kept) && inMemory.FilePath == kept.FilePath,
          "refusing another program's file changed the project in memory");
  Require(FileBytes(copy) == bytes, "refusing another program's file changed it");
}

// The foreign-file check of a target: the program's own file `own` opens into a fresh project,
// then `other` must be refused as RequireForeignRefused says.
template <class Project, class Open, class Same>
void RequireOwnOpensForeignRefused(const std::filesystem::path& own,
                                   const std::filesystem::path& other, Open open, Same same) {
  Project p;
  std::string error;
  Require(open(own, p, &error), "the program's own file is refused: " + error);
  RequireForeignRefused(other, p, open, same);
}

// One target: its name, its check and the files and folders (relative to the source
// root) that seed it. A target of a project-file reader also checks that the reader refuses
// another program's file (`foreign`), given its own program's file `own` to open first.
struct Target {
  std::string name;
  void (*check)(std::string_view input);
  std::vector<std::string> seeds;
  void (*foreign)(const std::filesystem::path& own, const std::filesystem::path& other) = nullptr;
};

const std::vector<Target>& Targets();

struct Registration {
  Registration(const char* name, void (*check)(std::string_view), const char* seeds);
  Registration(const char* name,
               void (*foreign)(const std::filesystem::path&, const std::filesystem::path&));
};

// Runs one check; returns "" when the input was handled soundly, else what went wrong
// (a Broken property or any exception that escaped the program's code).
std::string RunCheck(const Target& target, std::string_view input);
// Runs the target's foreign-file check likewise.
std::string RunForeignCheck(const Target& target, const std::filesystem::path& own,
                            const std::filesystem::path& other);

}  // namespace fuzz

// Defines the check of the target this file builds; FUZZ_NAME and FUZZ_SEEDS come from
// add_fuzz_target in tests/fuzz/CMakeLists.txt.
#define FUZZ_TARGET(input)                                                        \
  static void FuzzCheck(std::string_view input);                                  \
  static const ::fuzz::Registration kFuzzRegistration(FUZZ_NAME, FuzzCheck, FUZZ_SEEDS); \
  static void FuzzCheck(std::string_view input)

// Defines the foreign-file check of the target this file builds (after its FUZZ_TARGET).
#define FUZZ_FOREIGN(own, other)                                                          \
  static void ForeignCheck(const std::filesystem::path& own, const std::filesystem::path& other); \
  static const ::fuzz::Registration kForeignRegistration(FUZZ_NAME, ForeignCheck);       \
  static void ForeignCheck(const std::filesystem::path& own, const std::filesystem::path& other)
