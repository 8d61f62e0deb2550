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

// A project read from an input as Open reads it (GBK first), and the same project read again
// from the bytes its Save writes.
template <class Project>
struct ReadTwice {
  Project first, second;
};

// Reads the input with `parse(utf8, &error)` (an optional project), saves what was read with
// `save(project)` (the file's GBK bytes) and reads those again. Nothing when Open refuses the
// input, which must then say why; throws Broken when the saved project cannot be written or
// read back. Whether the two projects agree is the caller's to check.
template <class Parse, class Save>
auto ReadSaveRead(std::string_view input, Parse parse, Save save)
    -> std::optional<ReadTwice<typename decltype(parse(std::string(), nullptr))::value_type>> {
  const auto utf8 = common::GbkToUtf8(input);
  if (!utf8) return std::nullopt;  // Open refuses a file that is not GBK before reading it
  std::string error;
  auto first = parse(*utf8, &error);
  if (!first) {
    Require(!error.empty(), "a file refused without a reason");
    return std::nullopt;
  }
  std::string saved;
  try {
    saved = save(*first);
  } catch (const std::exception& e) {
    throw Broken(std::string("an opened project cannot be saved: ") + e.what());
  }
  const auto savedUtf8 = common::GbkToUtf8(saved);
  Require(savedUtf8.has_value(), "the saved file is not GBK");
  auto second = parse(*savedUtf8, &error);
  Require(second.has_value(), "the saved file is refused: " + error);
  return ReadTwice<typename decltype(first)::value_type>{std::move(*first), std::move(*second)};
}

// A folder for pages and files written while checking one input: emptied before each input,
// on a memory file system where there is one (saves flush their files).
namespace scratch {
// The folder, emptied.
const std::filesystem::path& Fresh();
// The names of the files now in it, sorted.
std::vector<std::string> Files();
// The bytes of one of its files ("" when it is missing).
std::string Read(std::string_view name);
}  // namespace scratch

// One target: its name, its check and the files and folders (relative to the source
// root) that seed it.
struct Target {
  std::string name;
  void (*check)(std::string_view input);
  std::vector<std::string> seeds;
};

const std::vector<Target>& Targets();

struct Registration {
  Registration(const char* name, void (*check)(std::string_view), const char* seeds);
};

// Runs one check; returns "" when the input was handled soundly, else what went wrong
// (a Broken property or any exception that escaped the program's code).
std::string RunCheck(const Target& target, std::string_view input);

}  // namespace fuzz

// Defines the check of the target this file builds; FUZZ_NAME and FUZZ_SEEDS come from
// add_fuzz_target in tests/fuzz/CMakeLists.txt.
#define FUZZ_TARGET(input)                                                        \
  static void FuzzCheck(std::string_view input);                                  \
  static const ::fuzz::Registration kFuzzRegistration(FUZZ_NAME, FuzzCheck, FUZZ_SEEDS); \
  static void FuzzCheck(std::string_view input)
