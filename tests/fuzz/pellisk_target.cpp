// Fuzz target of Pellisk's project file: read, save and read again to the same project, then
// compute and write the three pages (no NaN or infinity in them; nothing written when the
// data is refused or the computation stops), then the profile drawing for the window and the
// printer (every coordinate finite).
#include <string>
#include <string_view>
#include <vector>

#include "backwater_bridges/compute.h"
#include "backwater_bridges/profile.h"
#include "backwater_bridges/project_file.h"
#include "backwater_bridges/report.h"
#include "common/textfile.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

using backwater_bridges::Project;

// The texts the engineer typed, which the pages write as they stand (they may spell anything).
std::vector<std::string_view> Typed(const Project& p) {
  std::vector<std::string_view> typed = {p.ProjectName};
  typed.insert(typed.end(), p.AA2.begin(), p.AA2.end());
  typed.insert(typed.end(), p.Kind.begin(), p.Kind.end());
  return typed;
}

}  // namespace

FUZZ_TARGET(input) {
  const auto read = fuzz::ReadSaveRead(input, backwater_bridges::ParseProjectFile, [](const Project& p) {
    common::RecordWriter w;
    backwater_bridges::WriteRecords(w, p);
    return w.Bytes();
  });
  if (!read) return;
  const Project& project = read->second;
  fuzz::Require(read->second == read->first, "the project changes on saving");
  std::string error;

  const backwater_bridges::Computation c = backwater_bridges::Compute(project);
  const auto& folder = fuzz::scratch::Fresh();
  if (!c.ok) {
    fuzz::Require(!c.message.empty(), "a computation refused or stopped without a reason");
    return;
  }
  const backwater_bridges::Pages pages = backwater_bridges::MakePages(project, c.results);
  fuzz::Require(backwater_bridges::WritePages(folder, pages, &error),
                "the pages cannot be written: " + error);
  for (const char* page : {backwater_bridges::kPageA, backwater_bridges::kPageB,
                           backwater_bridges::kPageC}) {
    const std::string bytes = fuzz::scratch::Read(page);
    if (bytes.empty()) continue;
    const auto text = common::GbkToUtf8(bytes);
    fuzz::Require(text.has_value(), std::string(page) + " is not GBK");
    fuzz::RequireCleanPage(*text, page, Typed(project));
  }
  for (draw::Target target : {draw::Target::Window, draw::Target::Printer})
    fuzz::RequireFiniteDrawing(backwater_bridges::BuildProfile(c.results, target).steps,
                               target == draw::Target::Window ? "profile on the window"
                                                              : "printed profile");
}
