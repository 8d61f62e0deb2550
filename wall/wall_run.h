// The computation menu of the wall programs: the project guard, the computation, the report
// pages written into the program folder and the run flag.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "wall/wall_data.h"

namespace wall {

// A report page: its file name and its text (UTF-8 with "\r\n" line ends).
struct WallPage {
  const char* name;
  std::string text;
};

// Refused without a project (FileOK); otherwise `compute` runs and, when it does not refuse,
// hands back the pages, which are written into `folder` in order; a page that cannot be
// written is named in the message and the pages after it are not written. RunOK ends 1 only
// when every page was written, with `done` as the message; else 0.
WallOutcome RunWall(WallData& data, const std::filesystem::path& folder,
                    const std::function<WallOutcome(std::vector<WallPage>* pages)>& compute,
                    const std::string& done);

}  // namespace wall
