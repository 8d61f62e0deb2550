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
  const auto utf8 = common::GbkToUtf8(input);
  if (!utf8) return;  // Open refuses a file that is not GBK before reading it
  std::string error;
  const auto first = backwater::ParseProjectFile(*utf8, &error);
  if (!first) {
    fuzz::Require(!error.empty(), "a file refused without a reason");
    return;
  }
  std::string saved;
  try {
    saved = backwater::ProjectFileBytes(*first);
  } catch (const std::exception& e) {
    throw fuzz::Broken(std::string("an opened project cannot be saved: ") + e.what());
  }
  const auto second = backwater::ParseProjectFile(*common::GbkToUtf8(saved), &error);
  fuzz::Require(second.has_value(), "the saved file is refused: " + error);
  fuzz::Require(*second == *first, "the project changes on saving");

  // The program computes, then writes the pages of a completed computation only.
  const backwater::Computation c = backwater::Compute(*second);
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
    fuzz::RequireCleanPage(*text, page, Names(*second));
  }
  for (draw::Target t : {draw::Target::Window, draw::Target::Printer})
    fuzz::RequireFiniteDrawing(backwater::BuildProfile(c.results, t).steps, "profile");
}
