// Fuzz target of the culvert project file: open, save and open again to the same project,
// then compute the project opened from the saved file and write the page (no NaN or infinity;
// nothing written when refused), and build the load sketch and the result diagrams on both
// targets (every coordinate finite).
#include <filesystem>
#include <string>

#include "culvert/compute.h"
#include "culvert/drawings/diagrams.h"
#include "culvert/drawings/load_sketch.h"
#include "culvert/project_file.h"
#include "culvert/report.h"
#include "tests/fuzz/fuzz_target.h"

FUZZ_TARGET(input) {
  auto read = fuzz::OpenSaveOpen<culvert::Project>(input, culvert::OpenProject,
                                                   culvert::SaveProject,
                                                   fuzz::SameData<culvert::Project>);
  if (!read) return;
  culvert::Project& project = read->second;

  // The load sketch needs no results; a refused sheet draws nothing.
  for (draw::Target t : {draw::Target::Window, draw::Target::Printer})
    fuzz::RequireFiniteDrawing(culvert::drawings::LoadSketch(project, t).steps, "load sketch",
                               {project.ProjectName});

  const std::filesystem::path pages = fuzz::scratch::Fresh() / "pages";
  std::filesystem::create_directory(pages);
  const culvert::ComputeOutcome r = culvert::ComputeAndReport(project, pages);
  if (!r.ok) {
    fuzz::Require(!r.message.empty(), "a computation refused without a reason");
    fuzz::Require(std::filesystem::is_empty(pages), "a page written although refused");
    return;
  }
  fuzz::RequirePages(pages, {culvert::kPageFile}, {project.ProjectName});
  using culvert::drawings::Force;
  for (Force f : {Force::Moment, Force::Shear, Force::Axial})
    for (draw::Target t : {draw::Target::Window, draw::Target::Printer})
      fuzz::RequireFiniteDrawing(culvert::drawings::DiagramSheet(project, f, t).steps, "diagram",
                                 {project.ProjectName});
}

FUZZ_FOREIGN(own, other) {
  fuzz::RequireOwnOpensForeignRefused<culvert::Project>(own, other, culvert::OpenProject,
                                                        fuzz::SameData<culvert::Project>);
}
