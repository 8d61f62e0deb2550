// Fuzz target of Quarnel's project file "*.Lia": read, save and read again to the same project,
// then compute; a completed computation writes clean pages and both profile drawings are
// finite; a refused or stopped one writes nothing.
#include <string>
#include <string_view>
#include <vector>

#include "backwater/profile_drawing.h"
#include "backwater/project_file.h"
#include "backwater/report.h"
#include "backwater/step.h"
#include "common/textfile.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

// The names the engineer typed, which the pages write as they stand (they may spell anything).
std::vector<std::string_view> Names(const backwater::Project& p) {
  std::vector<std::string_view> typed(p.AA2.begin(), p.AA2.end());
  typed.push_back(p.ProjectName);
  return typed;
}

}  // namespace

FUZZ_TARGET(input) {
  const auto read =
      fuzz::ReadSaveRead(input, backwater::ParseProjectFile, backwater::ProjectFileBytes);
  if (!read) return;
  const backwater::Project& project = read->second;
  fuzz::Require(read->second == read->first, "the project changes on saving");
  std::string error;

  // The program computes, then writes the pages of a completed computation only.
  const backwater::Computation c = backwater::Compute(project);
  const auto& folder = fuzz::scratch::Fresh();
  if (!c.completed) {
    fuzz::Require(!(c.refusal.empty() && c.stop.empty()), "a computation ended without a reason");
    fuzz::Require(fuzz::scratch::Files().empty(), "pages written although refused");
    return;
  }
  fuzz::Require(backwater::SavePages(folder, c.pages, &error), "pages not written: " + error);
  for (const char* page : {backwater::kPage1, backwater::kPage2}) {
    const std::string bytes = fuzz::scratch::Read(page);
    if (bytes.empty()) continue;
    const auto text = common::GbkToUtf8(bytes);
    fuzz::Require(text.has_value(), std::string(page) + " is not GBK");
    fuzz::RequireCleanPage(*text, page, Names(project));
  }
  for (draw::Target t : {draw::Target::Window, draw::Target::Printer})
    fuzz::RequireFiniteDrawing(backwater::BuildProfile(c.results, t).steps, "profile");
}
