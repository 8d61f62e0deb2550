// Number forms of the retaining-wall report pages: inputs as stored singles, results rounded
// to three decimals (halves upwards, also for negative values).
#pragma once
#include <cmath>
#include <string>

#include "common/numtext.h"

namespace wall {

// ⌊1000·v + 0.5⌋ / 1000.
inline double Round3(double v) { return std::floor(1000.0 * v + 0.5) / 1000.0; }

// An input value as the report shows it: " .5 ", " 30 ".
inline std::string In(float v) { return common::PrintNum(v, common::Prec::Single); }

// A result: rounded to three decimals, then the report-number rule.
inline std::string Out(double v) { return common::PrintNum(Round3(v), common::Prec::Double); }

}  // namespace wall
