// The culvert's usage text, written to "箱说明.tx" by its help window.
#pragma once
#include <string>
#include <vector>

namespace culvert {

inline constexpr const char* kHelpFile = "箱说明.tx";

// The usage manual, one entry per line (37 lines), UTF-8.
const std::vector<std::string>& HelpText();

}  // namespace culvert
