// The computation menu's frame shared by the wall programs: guard, compute, write, flag.
#include "wall/wall_run.h"

#include "common/textfile.h"

namespace wall {

WallOutcome RunWall(WallData& data, const std::filesystem::path& folder,
                    const std::function<WallOutcome(std::vector<WallPage>* pages)>& compute,
                    const std::string& done) {
  if (data.FileOK != 1) return {false, common::kErrorTitle, common::kNotOpened};
  std::vector<WallPage> pages;
  WallOutcome computed = compute(&pages);
  if (!computed.ok) {
    data.RunOK = 0;
    return computed;
  }
  std::vector<common::FileText> files;
  for (const WallPage& page : pages) files.push_back({common::InFolder(folder, page.name), page.text});
  std::string error;
  if (!common::WriteGbkFiles(files, &error)) {  // the pages replaced together or not at all
    data.RunOK = 0;
    return {false, common::kErrorTitle, "成果文件写入出错：" + error};
  }
  data.RunOK = 1;
  return {true, "", done};
}

}  // namespace wall
