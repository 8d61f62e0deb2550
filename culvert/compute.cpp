// The culvert's Compute command core: the analysis, then the report page.
#include "culvert/compute.h"

#include "common/textfile.h"
#include "culvert/report.h"
#include "frame/compute.h"

namespace culvert {

ComputeOutcome ComputeAndReport(Project& p, const std::filesystem::path& folder) {
  Analysis a;
  const ComputeOutcome r = Analyse(p, a);
  if (!r.ok) return r;
  std::string error;
  if (!Page(p).Save(common::InFolder(folder, kPageFile), &error)) {
    p.Rounds = 0;  // the results cannot be shown without their page
    return {false, "成果文件无法写入：" + error};
  }
  return {true, frame::kComputeDone};
}

}  // namespace culvert
