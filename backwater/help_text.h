// Quarnel's usage text, written to "readVo1.Txt" each time the help window opens, and the
// worked example 1 it describes (also the example the schematic window shows).
#pragma once
#include <string>
#include <vector>

#include "backwater/model.h"

namespace backwater {

inline const char* const kHelpFile = "readVo1.Txt";
inline const char* const kHelpReadName = "ReadVo1.Txt";

// Worked example 1: four reaches, main and side channel apart, C1 = −0.33, Z0 = 34.8; the
// reach lengths 300, 400, 400, 300 from the stations of its schematic; no place names.
Project ExampleOne();

// The fifteen symbol lines of the data list, each indented by `indent` blanks; `shortC1`
// ends the C1 line after the expansion ranges (the bridge program's text).
std::vector<std::string> SymbolLines(int indent, bool shortC1);

// Items 五 (the add-a-level tool) and 六 (checking the data) of the usage text, which the
// bridge program's text repeats.
std::vector<std::string> RaiseLevelItem();
std::vector<std::string> CheckItem();

// The whole usage text, one entry per line.
std::vector<std::string> UsageText();

}  // namespace backwater
