// Fuzz target of the frame project file: open, save and open again to the same project, then
// compute and write both pages (no NaN or infinity; nothing written when refused), and build
// every sheet of the drawing window on both targets (every coordinate finite).
#include <filesystem>
#include <string>

#include "frame/compute.h"
#include "frame/drawings/diagram_sheets.h"
#include "frame/drawings/load_sketch.h"
#include "frame/project_file.h"
#include "frame/report.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

void Sheets(const frame::Project& p, bool computed) {
  using frame::drawings::Force;
  for (draw::Target t : {draw::Target::Window, draw::Target::Printer}) {
    fuzz::RequireFiniteDrawing(frame::drawings::LoadSketch(p, t).steps, "load sketch",
                               {p.ProjectName});
    if (!computed) continue;
    for (Force f : {Force::Moment, Force::Shear, Force::Axial})
      fuzz::RequireFiniteDrawing(frame::drawings::DiagramSheet(p, f, t).steps, "diagram",
                                 {p.ProjectName});
  }
}

}  // namespace

FUZZ_TARGET(input) {
  auto read = fuzz::OpenSaveOpen<frame::Project>(input, frame::OpenProject, frame::SaveProject,
                                                 fuzz::SameData<frame::Project>);
  if (!read) return;
  frame::Project& project = read->second;
  Sheets(project, false);

  const std::filesystem::path pages = fuzz::scratch::Fresh() / "pages";
  std::filesystem::create_directory(pages);
  const frame::ComputeReport r = frame::ComputeAndReport(project, pages);
  if (!r.ok) {
    fuzz::Require(!r.message.empty(), "a computation refused without a reason");
    fuzz::Require(std::filesystem::is_empty(pages), "pages written although refused");
    return;
  }
  fuzz::RequirePages(pages, {frame::kPage1File, frame::kPage2File}, {project.ProjectName});
  Sheets(project, true);
}

FUZZ_FOREIGN(own, other) {
  fuzz::RequireOwnOpensForeignRefused<frame::Project>(own, other, frame::OpenProject,
                                                      fuzz::SameData<frame::Project>);
}
