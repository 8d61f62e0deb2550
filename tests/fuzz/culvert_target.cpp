// Fuzz target of the culvert project file: read, save and read again to the same project,
// then compute and write the page (no NaN or infinity; nothing written when refused), and
// build the load sketch and the result diagrams on both targets (every coordinate finite).
#include <string>

#include "common/textfile.h"
#include "culvert/compute.h"
#include "culvert/drawings/diagrams.h"
#include "culvert/drawings/load_sketch.h"
#include "culvert/project_file.h"
#include "culvert/report.h"
#include "tests/fuzz/fuzz_target.h"

FUZZ_TARGET(input) {
  const auto utf8 = common::GbkToUtf8(input);
  if (!utf8) return;  // Open refuses a file that is not GBK before reading it
  culvert::Project first;
  std::string error;
  if (!culvert::ReadProjectText(*utf8, first, &error)) {
    fuzz::Require(!error.empty(), "a file refused without a reason");
    return;
  }
  const std::string saved = culvert::ProjectText(first);
  fuzz::Require(common::Utf8ToGbk(saved).has_value(), "an opened project cannot be saved in GBK");
  culvert::Project second;
  const bool reread = culvert::ReadProjectText(saved, second, &error);
  fuzz::Require(reread, "the saved file is refused: " + error);
  fuzz::Require(second.ProjectName == first.ProjectName,
                "the project name changes on saving: " + first.ProjectName);
  fuzz::Require(culvert::ProjectText(second) == saved, "the project changes on saving");

  // The load sketch needs no results; a refused sheet draws nothing.
  for (draw::Target t : {draw::Target::Window, draw::Target::Printer})
    fuzz::RequireFiniteDrawing(culvert::drawings::LoadSketch(second, t).steps, "load sketch",
                               {second.ProjectName});

  const auto& folder = fuzz::scratch::Fresh();
  const culvert::ComputeOutcome r = culvert::ComputeAndReport(second, folder);
  if (!r.ok) {
    fuzz::Require(!r.message.empty(), "a computation refused without a reason");
    fuzz::Require(fuzz::scratch::Files().empty(), "a page written although refused");
    return;
  }
  const auto text = common::GbkToUtf8(fuzz::scratch::Read(culvert::kPageFile));
  fuzz::Require(text.has_value() && !text->empty(), "the page not written");
  fuzz::RequireCleanPage(*text, culvert::kPageFile, {second.ProjectName});
  using culvert::drawings::Force;
  for (Force f : {Force::Moment, Force::Shear, Force::Axial})
    for (draw::Target t : {draw::Target::Window, draw::Target::Printer})
      fuzz::RequireFiniteDrawing(culvert::drawings::DiagramSheet(second, f, t).steps, "diagram",
                                 {second.ProjectName});
}
