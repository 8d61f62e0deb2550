// The checks the fuzz targets share, fed broken stand-ins for a program's Open, Save, pages
// and sheets: each must catch what it is there for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <limits>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;

// A project of two numbers in a file "a b".
struct Stub {
  // The defaulted equality compares FilePath along with both numbers.
  std::string FilePath;
  int a = 0, b = 0;
  bool operator==(const Stub&) const = default;
};

// Parses into a fresh Stub and copies it into p only when sscanf reads both numbers, so a refusal
// leaves the caller's project as it was and always gives a reason. For example, "x" gives sscanf a
// count of 0 and is refused, while "1 2" gives 2.
bool Open(const fs::path& path, Stub& p, std::string* error) {
  Stub fresh;
  if (std::sscanf(fuzz::FileBytes(path).c_str(), "%d %d", &fresh.a, &fresh.b) != 2) {
    *error = "not two numbers";
    return false;
  }
  fresh.FilePath = path.string();
  p = fresh;
  return true;
}

// Only the file name of path is kept: the bytes land in the scratch folder under that name,
// whatever folder path names, and the write always reports success.
bool Write(const fs::path& path, const std::string& bytes) {
  fuzz::scratch::Write(path.filename().string(), bytes);
  return true;
}

// Writes the two numbers as "a b", the one form Open reads back, so {1, 2} saves as "1 2".
bool Save(const Stub& p, const fs::path& path, std::string*) {
  return Write(path, std::to_string(p.a) + " " + std::to_string(p.b));
}

using OpenFn = std::function<bool(const fs::path&, Stub&, std::string*)>;
using SaveFn = std::function<bool(const Stub&, const fs::path&, std::string*)>;

// True only when the check throws fuzz::Broken. A check that returns normally gives false, and any
// other exception escapes to the test.
bool Broken(const std::function<void()>& check) {
  try {
    check();
  } catch (const fuzz::Broken&) {
    return true;
  }
  return false;
}

TEST(FuzzChecks, OpenSaveOpenCatchesBrokenOpenAndSave) {
  struct Case {
    const char* what;
    std::string input;
    OpenFn open;
    SaveFn save;
    bool broken;
  };
  // Each unsound Open or Save differs from the sound pair in one way, and exactly the cases marked
  // true must end in Broken. The first two show that the sound pair passes both on a readable file
  // and on one it refuses.
  const std::vector<Case> cases = {
      {"sound", "1 2", Open, Save, false},
      {"sound refusal", "x", Open, Save, false},
      {"a refusal without a reason", "x",
       [](const fs::path&, Stub&, std::string*) { return false; }, Save, true},
      {"a refusal that changes the project", "x",
       [](const fs::path& path, Stub& p, std::string* e) {
         // Changes the project before delegating, so the refusal of "x" hands back a p that
         // differs from the one passed in.
         p.a = 7;
         return Open(path, p, e);
       },
       Save, true},
      {"a refusal that empties the file", "x",
       [](const fs::path& path, Stub& p, std::string* e) {
         Write(path, "");
         return Open(path, p, e);
       },
       Save, true},
      {"a save that drops a number", "1 2", Open,
       [](const Stub& p, const fs::path& path, std::string*) {
         // Saving {1, 2} as "1 0" reopens to a different project.
         return Write(path, std::to_string(p.a) + " 0");
       },
       true},
      {"a save that leaves its temporary", "1 2", Open,
       [](const Stub& p, const fs::path& path, std::string* e) {
         // Leaves an empty file named after the save target plus ".tmp" in the scratch folder
         // beside the real save.
         Write(path.string() + ".tmp", "");
         return Save(p, path, e);
       },
       true},
      {"a save the reader refuses", "1 2", Open,
       [](const Stub&, const fs::path& path, std::string*) { return Write(path, "?"); }, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Broken([&] {
                fuzz::OpenSaveOpen<Stub>(c.input, c.open, c.save, fuzz::SameData<Stub>);
              }),
              c.broken)
        << c.what;
}

TEST(FuzzChecks, ForeignRefusalCatchesAcceptanceAndChanges) {
  struct Case {
    const char* what;
    OpenFn open;
    bool broken;
  };
  const std::vector<Case> cases = {
      {"sound refusal", Open, false},
      {"accepted", [](const fs::path&, Stub&, std::string*) { return true; }, true},
      {"refused without a reason", [](const fs::path&, Stub&, std::string*) { return false; },
       true},
      {"the project emptied",
       [](const fs::path& path, Stub& p, std::string* e) {
         p = Stub{};
         return Open(path, p, e);
       },
       true},
      {"the file emptied",
       [](const fs::path& path, Stub& p, std::string* e) {
         Write(path, "");
         return Open(path, p, e);
       },
       true},
  };
  // The process number keeps this file's name apart from other runs going at the same time.
  const fs::path other =
      fs::temp_directory_path() / ("fuzz-checks-other-" + std::to_string(::getpid()) + ".txt");
  for (const Case& c : cases) {
    { std::ofstream(other) << "another program's file"; }
    // Nonzero numbers, so the case that resets the project to Stub{} hands back something
    // different from what was passed in.
    Stub inMemory{"own.txt", 1, 2};
    EXPECT_EQ(Broken([&] {
                fuzz::RequireForeignRefused(other, inMemory, c.open, fuzz::SameData<Stub>);
              }),
              c.broken)
        << c.what;
  }
  fs::remove(other);
}

TEST(FuzzChecks, PagesMustAllBeThereAndClean) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> written;
    bool broken;
  };
  const std::vector<Case> cases = {
      {"both pages", {{"A.out", "1.5"}, {"B.out", "2.5"}}, false},
      {"a page missing", {{"A.out", "1.5"}}, true},
      {"a page empty", {{"A.out", "1.5"}, {"B.out", ""}}, true},
      {"a page with a non-finite number", {{"A.out", "1.5"}, {"B.out", "-1.#INF"}}, true},
  };
  for (const Case& c : cases) {
    // Fresh empties the scratch folder so pages from an earlier case cannot count. Without it, "a
    // page missing" would still find the B.out left by "both pages".
    const fs::path& folder = fuzz::scratch::Fresh();
    for (const auto& [name, text] : c.written) fuzz::scratch::Write(name, text);
    EXPECT_EQ(Broken([&] { fuzz::RequirePages(folder, {"A.out", "B.out"}); }), c.broken) << c.what;
  }
}

TEST(FuzzChecks, SheetsMustBeFinite) {
  draw::Step line;
  line.x2 = 1;
  // A step with only x2 set must pass; the same step with a NaN in y2 must be caught.
  EXPECT_FALSE(Broken([&] { fuzz::RequireFiniteDrawing({line}, "sheet"); }));
  line.y2 = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(Broken([&] { fuzz::RequireFiniteDrawing({line}, "sheet"); }));
}

}  // namespace
