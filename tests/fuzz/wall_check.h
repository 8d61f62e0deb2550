// What the fuzz targets of the two retaining-wall programs check: read, save and read again
// to the same wall, compute and write the pages, and build the section drawing for the window
// and the printer.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "wall/wall_file.h"
#include "wall/wall_geometry.h"

namespace wall_fuzz {

namespace fs = std::filesystem;

// One wall program's hooks: its kind, the computation that writes pages into a folder, the pages a
// completed run must leave, and the builder of the section drawing for a target.
struct Program {
  wall::WallProgram kind;
  wall::WallOutcome (*run)(wall::WallData&, const fs::path&);
  std::vector<const char*> pages;
  wall::WallDrawing (*drawing)(const wall::WallData&, draw::Target);
};

// The input is read from a scratch file and a refusal must carry a message. An accepted wall is
// saved, read back and saved again; the name must survive and both saved files must be
// byte-identical. Only the second read is then computed and drawn.
inline void CheckWallInput(std::string_view input, const Program& program) {
  const fs::path& folder = fuzz::scratch::Fresh();
  wall::WallData first;
  const wall::WallOutcome opened =
      wall::ReadWallProject(program.kind, fuzz::scratch::Write("input", input), first);
  if (!opened.ok) {
    fuzz::Require(!opened.message.empty(), "a file refused without a reason");
    return;
  }
  const fs::path saved = folder / "saved";
  const wall::WallOutcome save = wall::WriteWallProject(program.kind, saved, first);
  fuzz::Require(save.ok, "an opened project cannot be saved: " + save.message);
  wall::WallData second;
  const wall::WallOutcome reopened = wall::ReadWallProject(program.kind, saved, second);
  fuzz::Require(reopened.ok, "the saved file is refused: " + reopened.message);
  // Only the name is compared between the two reads; the rest of the wall is compared through the
  // bytes of the two saved files.
  fuzz::Require(second.C == first.C, "the project name changes on saving: " + first.C);
  const fs::path again = folder / "again";
  fuzz::Require(wall::WriteWallProject(program.kind, again, second).ok &&
                    fuzz::scratch::Read("again") == fuzz::scratch::Read("saved"),
                "the project changes on saving");

  const fs::path pages = folder / "pages";
  fs::create_directory(pages);
  second.FileOK = 1;
  const wall::WallOutcome run = program.run(second, pages);
  if (!run.ok) {
    fuzz::Require(!run.message.empty(), "a computation refused without a reason");
    // A refused computation must leave the pages folder empty; a completed one must leave every
    // page in program.pages, clean.
    fuzz::Require(fs::is_empty(pages), "pages written although refused");
  } else {
    fuzz::RequirePages(pages, program.pages, {second.C});
  }
  // Drawings are built whatever the run's outcome; each may refuse with a message, otherwise every
  // step must be finite, with the project name allowed as typed text.
  for (auto target : {draw::Target::Window, draw::Target::Printer}) {
    const wall::WallDrawing d = program.drawing(second, target);
    const char* name = target == draw::Target::Window ? "window drawing" : "printed drawing";
    if (!d.ok) {
      fuzz::Require(!d.message.empty(), std::string(name) + " refused without a reason");
      continue;
    }
    fuzz::RequireFiniteDrawing(d.steps, name, {second.C});
  }
}

// Another program's file given to the wall program's Open: refused, nothing changed.
inline void CheckForeign(const fs::path& own, const fs::path& other, wall::WallProgram kind) {
  // Adapts ReadWallProject to the open(path, data, &error) shape that
  // RequireOwnOpensForeignRefused calls; the message is copied even when the read succeeds.
  auto open = [kind](const fs::path& path, wall::WallData& data, std::string* error) {
    const wall::WallOutcome opened = wall::ReadWallProject(kind, path, data);
    *error = opened.message;
    return opened.ok;
  };
  // std::equal_to<> compares whole WallData values with ==, so refusing a foreign file must leave
  // the wall in memory equal to what it was.
  fuzz::RequireOwnOpensForeignRefused<wall::WallData>(own, other, open, std::equal_to<>());
}

}  // namespace wall_fuzz
