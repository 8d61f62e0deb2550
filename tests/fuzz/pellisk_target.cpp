// Fuzz target of Pellisk's project file: open, save and open again to the same project, then
// compute and write the pages the computation has (every one there, no NaN or infinity in
// them; nothing written when the data is refused or the computation stops), then the profile
// drawing for the window and the printer (every coordinate finite).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backwater_bridges/compute.h"
#include "backwater_bridges/profile.h"
#include "backwater_bridges/project_file.h"
#include "backwater_bridges/report.h"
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

constexpr auto Open = fuzz::OpenFresh<Project, backwater_bridges::LoadProjectFile>;
constexpr auto Save = fuzz::SaveTo<Project, backwater_bridges::SaveProjectFile>;

}  // namespace

FUZZ_TARGET(input) {
  const auto read = fuzz::OpenSaveOpen<Project>(input, Open, Save, fuzz::SameData<Project>);
  if (!read) return;
  const Project& project = read->second;

  const backwater_bridges::Computation c = backwater_bridges::Compute(project);
  if (!c.ok) {
    fuzz::Require(!c.message.empty(), "a computation refused or stopped without a reason");
    return;
  }
  const backwater_bridges::Pages pages = backwater_bridges::MakePages(project, c.results);
  const std::filesystem::path folder = fuzz::scratch::Fresh() / "pages";
  std::filesystem::create_directory(folder);
  std::string error;
  fuzz::Require(backwater_bridges::WritePages(folder, pages, &error),
                "the pages cannot be written: " + error);
  std::vector<const char*> names = {backwater_bridges::kPageA};
  if (pages.hasB) names.push_back(backwater_bridges::kPageB);
  if (pages.hasC) names.push_back(backwater_bridges::kPageC);
  fuzz::RequirePages(folder, names, Typed(project));
  for (draw::Target target : {draw::Target::Window, draw::Target::Printer})
    fuzz::RequireFiniteDrawing(backwater_bridges::BuildProfile(c.results, target).steps,
                               target == draw::Target::Window ? "profile on the window"
                                                              : "printed profile");
}

// Pellisk reads Quarnel's files too (as a river without structures): its own family.
FUZZ_FOREIGN(own, other) {
  fuzz::RequireOwnOpensForeignRefused<Project>(own, other, Open, fuzz::SameData<Project>);
}
