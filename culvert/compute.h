// The culvert's Compute command without its window: analyse, then write "QX-1a.out" into
// the program folder. The caller shows the message.
#pragma once
#include <filesystem>

#include "culvert/engine.h"
#include "culvert/model.h"

namespace culvert {

// Analyses `p` and saves its page in `folder`. Success carries the completion notice,
// failure the reason for "出错窗口". A culvert that cannot be computed writes nothing; a
// page that cannot be written leaves Rounds at 0.
ComputeOutcome ComputeAndReport(Project& p, const std::filesystem::path& folder);

}  // namespace culvert
