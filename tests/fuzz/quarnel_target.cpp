// Fuzz target of Quarnel's project file "*.Lia": open, save and open again to the same
// project, then compute; a completed computation writes its clean pages and both profile
// drawings are finite; a refused one computes nothing.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backwater/profile_drawing.h"
#include "backwater/project_file.h"
#include "backwater/report.h"
#include "backwater/step.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

using backwater::Project;

// The names the engineer typed, which the pages write as they stand (they may spell anything).
std::vector<std::string_view> Names(const Project& p) {
  std::vector<std::string_view> typed(p.AA2.begin(), p.AA2.end());
  typed.push_back(p.ProjectName);
  return typed;
}

constexpr auto Open = fuzz::OpenFresh<Project, backwater::LoadProjectFile>;
constexpr auto Save = fuzz::SaveTo<Project, backwater::SaveProjectFile>;

}  // namespace

FUZZ_TARGET(input) {
  const auto read = fuzz::OpenSaveOpen<Project>(input, Open, Save, fuzz::SameData<Project>);
  if (!read) return;
  const Project& project = read->second;

  const backwater::Computation c = backwater::Compute(project);
  if (!c.refusal.empty()) {
    fuzz::Require(c.results.ZC.empty() && c.pages.first.Utf8().empty(),
                  "a refused computation has results");
    return;
  }
  if (!c.completed) {
    fuzz::Require(!c.stop.empty(), "a computation stopped without a reason");
    return;
  }
  // The program writes the pages of a completed computation only.
  const std::filesystem::path pages = fuzz::scratch::Fresh() / "pages";
  std::filesystem::create_directory(pages);
  std::string error;
  fuzz::Require(backwater::SavePages(pages, c.pages, &error), "pages not written: " + error);
  std::vector<const char*> names = {backwater::kPage1};
  if (c.pages.second) names.push_back(backwater::kPage2);
  fuzz::RequirePages(pages, names, Names(project));
  for (draw::Target t : {draw::Target::Window, draw::Target::Printer})
    fuzz::RequireFiniteDrawing(backwater::BuildProfile(c.results, t).steps, "profile");
}

// Quarnel reads the bridge program's files too (records 1 to 6 of them): its own family.
FUZZ_FOREIGN(own, other) {
  fuzz::RequireOwnOpensForeignRefused<Project>(own, other, Open, fuzz::SameData<Project>);
}
