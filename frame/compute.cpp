// The Compute command's core: analysis, then both report pages saved in the program folder.
#include "frame/compute.h"

#include "common/textfile.h"
#include "frame/report.h"

namespace frame {

ComputeReport ComputeAndReport(Project& p, const std::filesystem::path& folder) {
  ComputeReport out;
  ComputeOutcome r = Analyse(p, out.analysis);
  if (!r.ok) {
    out.message = r.message;
    return out;
  }
  const common::ReportPage page1 = Page1(p, out.analysis);
  const common::ReportPage page2 = Page2(p);
  std::string error;
  if (!common::SavePages({{page1, common::InFolder(folder, kPage1File)},
                          {page2, common::InFolder(folder, kPage2File)}},
                         &error)) {
    p.Rounds = 0;  // the results cannot be shown without their pages
    out.message = "成果文件无法写入：" + error;
    return out;
  }
  out.ok = true;
  out.message = kComputeDone;
  return out;
}

}  // namespace frame
