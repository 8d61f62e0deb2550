// The registry of fuzz targets and the checks they share.
#include "tests/fuzz/fuzz_target.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on its first call, so Registration constructors run by static
// initialisers in other files find it ready, whatever order those files initialise in.
std::vector<Target>& Registry() {
  static std::vector<Target> targets;
  return targets;
}

// Splits on '|' and drops empty pieces, so "a||b|" gives {"a", "b"}.
std::vector<std::string> SplitSeeds(const char* seeds) {
  std::vector<std::string> out;
  std::stringstream in(seeds);
  std::string item;
  while (std::getline(in, item, '|'))
    if (!item.empty()) out.push_back(item);
  return out;
}

// Which bytes of the text lie inside some place where it writes one of the typed texts. The
// places are found in the text as it stands: taking one typed text out before looking for the
// next would cut a longer one that holds it ("断面" inside "inf断面6") or join its neighbours.
std::vector<bool> TypedBytes(std::string_view text, const std::vector<std::string_view>& typed) {
  std::vector<bool> covered(text.size(), false);
  for (std::string_view t : typed) {
    if (t.empty()) continue;
    // Searching again from at + 1 also marks overlapping places: "aa" in "aaa" covers bytes 0 to
    // 2.
    for (size_t at = text.find(t); at != std::string_view::npos; at = text.find(t, at + 1))
      std::fill(covered.begin() + at, covered.begin() + at + t.size(), true);
  }
  return covered;
}

// Changes bytes one for one, so the result keeps the input's length and offsets, and the covered
// mask built on the original indexes it directly.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

fs::path MakeScratch() {
  std::error_code ec;
  // Prefers /dev/shm when it is a writable directory, else the system temporary folder. Folder
  // calls this once, so each process gets one folder and one exit handler.
  fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                      ? fs::path("/dev/shm")
                      : fs::temp_directory_path();
  // The process's number in a name of fixed width: the paths the checks handle are then as
  // long in every process, and the fuzzing does not take a longer number for a new path.
  char name[40];
  std::snprintf(name, sizeof name, "waterworks-fuzz-%010ld", static_cast<long>(::getpid()));
  fs::path dir = base / name;
  fs::create_directories(dir);
  // Held in a static because a function given to std::atexit takes no captures. The handler
  // removes the folder and everything in it, ignoring errors.
  static const fs::path removeAtExit = dir;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(removeAtExit, ignored);
  });
  return dir;
}

}  // namespace

void RequireCleanPage(std::string_view utf8, std::string_view page,
                      const std::vector<std::string_view>& typed) {
  // Matches are looked for without regard to case in the lowered copy, while typed texts are
  // matched exactly in the original. Both have one length, so offsets line up.
  const std::string lower = Lower(utf8);
  const std::vector<bool> covered = TypedBytes(utf8, typed);
  for (std::string_view bad : {"nan", "inf"}) {
    for (size_t at = lower.find(bad); at != std::string::npos; at = lower.find(bad, at + 1)) {
      // A match is excused only when all three of its bytes lie inside typed texts. On
      // "│xin│\r\n│xinf│" with "xin" typed, the "inf" in "xinf" has its f uncovered and is
      // reported.
      if (std::all_of(covered.begin() + at, covered.begin() + at + bad.size(),
                      [](bool c) { return c; }))
        continue;
      // The quoted context starts up to 30 bytes before the match and runs 60 bytes, cut short at
      // the end of the text.
      const size_t from = at < 30 ? 0 : at - 30;
      throw Broken(std::string(page) + " holds a non-finite number near: " +
                   std::string(utf8.substr(from, 60)));
    }
  }
}

void RequireFiniteDrawing(const std::vector<draw::Step>& steps, std::string_view sheet,
                          const std::vector<std::string_view>& typed) {
  // Each step is checked alone so the message names its index, and any text it carries is held to
  // the page rule with the same typed texts.
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string where = std::string(sheet) + ": step " + std::to_string(i);
    if (!draw::AllFinite({steps[i]}))
      throw Broken(where + " has a non-finite number: " + draw::Listing({steps[i]}));
    if (!steps[i].text.empty()) RequireCleanPage(steps[i].text, where, typed);
  }
}

namespace scratch {

namespace {
const fs::path& Folder() {
  static const fs::path dir = MakeScratch();
  return dir;
}
}  // namespace

// Removes what the folder holds but keeps the folder, ignoring errors, and returns the same path
// on every call.
const fs::path& Fresh() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Folder(), ec)) fs::remove_all(entry.path(), ec);
  return Folder();
}

std::vector<std::string> Files() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Folder(), ec))
    names.push_back(entry.path().filename().string());
  // Sorted so the list does not depend on the order the directory yields.
  std::sort(names.begin(), names.end());
  return names;
}

std::string Read(std::string_view name) { return FileBytes(Folder() / std::string(name)); }

fs::path Write(std::string_view name, std::string_view bytes) {
  const fs::path path = Folder() / std::string(name);
  // Binary mode keeps the bytes as given. The stream is a temporary, so the file is closed and
  // complete before the path is returned.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace scratch

// A missing or unreadable file gives an empty string, which RequirePages reports as not written.
std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RequirePages(const fs::path& folder, const std::vector<const char*>& pages,
                  const std::vector<std::string_view>& typed) {
  for (const char* page : pages) {
    const std::string bytes = FileBytes(folder / page);
    Require(!bytes.empty(), std::string(page) + " not written");
    // Pages are decoded from GBK before the clean check, so a page that does not decode is itself
    // a finding.
    const auto text = common::GbkToUtf8(bytes);
    Require(text.has_value(), std::string(page) + " is not GBK");
    RequireCleanPage(*text, page, typed);
  }
}

const std::vector<Target>& Targets() { return Registry(); }

Registration::Registration(const char* name, void (*check)(std::string_view),
                           const char* seeds) {
  Registry().push_back({name, check, SplitSeeds(seeds)});
}

// Attaches the foreign check to a target already registered under that name; with none, the call
// has no effect.
Registration::Registration(const char* name, void (*foreign)(const fs::path&, const fs::path&)) {
  for (Target& t : Registry())
    if (t.name == name) t.foreign = foreign;
}

namespace {
// Turns a run into a finding: empty when it returns, the message of a Broken, or a note that
// another exception escaped. No exception leaves RunCheck or RunForeignCheck.
template <class Run>
std::string Finding(Run run) {
  try {
    run();
    return "";
  } catch (const Broken& b) {
    return b.what();
  } catch (const std::exception& e) {
    return std::string("an exception escaped: ") + e.what();
  } catch (...) {
    return "an exception of unknown type escaped";
  }
}
}  // namespace

std::string RunCheck(const Target& target, std::string_view input) {
  return Finding([&] { target.check(input); });
}

std::string RunForeignCheck(const Target& target, const fs::path& own, const fs::path& other) {
  return Finding([&] { target.foreign(own, other); });
}

}  // namespace fuzz
