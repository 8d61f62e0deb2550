// The data a computation needs, checked before anything is computed or written: counts,
// level tables that rise, positive roughness, areas, widths and reach lengths that are not
// negative, and a starting level below section 0 that the table can be extended to.
#pragma once
#include <string>

#include "backwater/model.h"

namespace backwater {

// The first fault found, as a message for the engineer (Chinese, naming the section, level or
// reach and the value); empty when the project can be computed.
std::string DataProblem(const Project& p);

}  // namespace backwater
