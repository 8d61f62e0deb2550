// The Compute command's core: analyse the frame and write report pages 1 and 2 into the
// program folder. No window: the caller shows the message.
#pragma once
#include <filesystem>
#include <string>

#include "frame/engine.h"
#include "frame/model.h"

namespace frame {

struct ComputeReport {
  bool ok = false;
  std::string message;  // success: the completion notice; failure: the reason (出错窗口)
  Analysis analysis;
};

inline constexpr const char* kComputeDone = "已运算完毕,可进行浏览或打印";

// Analyses `p` and saves both pages in `folder`. On failure nothing of `p` changes except
// that Rounds becomes 0 when the pages could not be written.
ComputeReport ComputeAndReport(Project& p, const std::filesystem::path& folder);

}  // namespace frame
