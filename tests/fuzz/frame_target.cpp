// Fuzz target of the frame project file: read, save and read again to the same project,
// then compute and write both pages (no NaN or infinity; nothing written when refused).
#include <string>

#include "common/textfile.h"
#include "frame/compute.h"
#include "frame/project_file.h"
#include "frame/report.h"
#include "tests/fuzz/fuzz_target.h"

FUZZ_TARGET(input) {
  const auto utf8 = common::GbkToUtf8(input);
  if (!utf8) return;  // Open refuses a file that is not GBK before reading it
  frame::Project first;
  std::string error;
  if (!frame::ReadProjectText(*utf8, first, &error)) {
    fuzz::Require(!error.empty(), "a file refused without a reason");
    return;
  }
  const std::string saved = frame::ProjectText(first);
  fuzz::Require(common::Utf8ToGbk(saved).has_value(), "an opened project cannot be saved in GBK");
  frame::Project second;
  const bool reread = frame::ReadProjectText(saved, second, &error);
  fuzz::Require(reread, "the saved file is refused: " + error);
  fuzz::Require(second.ProjectName == first.ProjectName,
                "the project name changes on saving: " + first.ProjectName);
  fuzz::Require(frame::ProjectText(second) == saved, "the project changes on saving");

  const auto& folder = fuzz::scratch::Fresh();
  const frame::ComputeReport r = frame::ComputeAndReport(second, folder);
  if (!r.ok) {
    fuzz::Require(!r.message.empty(), "a computation refused without a reason");
    fuzz::Require(fuzz::scratch::Files().empty(), "pages written although refused");
    return;
  }
  for (const char* page : {frame::kPage1File, frame::kPage2File}) {
    const auto text = common::GbkToUtf8(fuzz::scratch::Read(page));
    fuzz::Require(text.has_value() && !text->empty(), std::string(page) + " not written");
    fuzz::RequireCleanPage(*text, page, {second.ProjectName});
  }
}
