// Pellisk's usage text, written to "readVo3.Txt" each time the help window opens.
#pragma once
#include <string>
#include <vector>

namespace backwater_bridges {

inline const char* const kHelpFile = "readVo3.Txt";
inline const char* const kHelpReadName = "ReadVo3.Txt";

// The whole usage text, one entry per line.
std::vector<std::string> UsageText();

}  // namespace backwater_bridges
